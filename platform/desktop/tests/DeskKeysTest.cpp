// The keys of a record form as a person uses them, on the town form: Enter
// presses the button the keyboard is on, and a lookup entry cleared at a
// person's pace is checked only once it is accepted.
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

class DeskKeysTest : public DesktopFixture {
protected:
  // Opens the towns picker and its form to add a town.
  WindowView* openTownForm() {
    if (!frame_->callExport("TAB_LOCALIDADES:ELEGIR@F", 4))
      return nullptr;
    picker_ = waitView("Tab_Localidades:Elegir");
    if (!picker_)
      return nullptr;
    click(picker_, "&Agregar");
    WindowView* form = waitView("Tab_Localidades:Ficha");
    if (form)
      settle([&] { return child<QLineEdit>(form, "?LOC:ID_PAIS") != nullptr && actions_.idle(); });
    return form;
  }
  void closePicker() {
    click(picker_, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view("Tab_Localidades:Elegir") == nullptr; }));
  }
  // Types into an entry clicked first, at `pace` ms a key, and leaves it with Tab.
  static void typeInto(WindowView* form, const char* use, const QString& text, int pace = 0) {
    auto* edit = child<QLineEdit>(form, use);
    ASSERT_NE(edit, nullptr) << use;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    ASSERT_TRUE(settle([&] { return edit->hasFocus(); })) << use;
    edit->selectAll();
    QTest::keyClicks(edit, text, Qt::NoModifier, pace);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  static QString shown(WindowView* form, const char* use) {
    auto* label = child<QLabel>(form, use);
    return label ? label->text().trimmed() : QString("(no está)");
  }

  WindowView* picker_ = nullptr;
};

// Tab takes the keyboard to the form's buttons; Enter there presses the one
// it is on: "Aceptar" saves the town, "Cancelar" closes the form with
// nothing saved.
TEST_F(DeskKeysTest, EnterPressesTheButtonTheKeyboardIsOn) {
  const struct {
    const char* button;
    const char* saved;  // towns named "Enterlandia" once the form closed
  } cases[] = {{"Cancelar", "0"}, {"Aceptar", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    WindowView* form = openTownForm();
    ASSERT_NE(form, nullptr);
    typeInto(form, "?LOC:ID_PAIS", "ARG");
    typeInto(form, "?LOC:ID_PROVINCIA", "SF");
    typeInto(form, "?LOC:DESCRIPCION", "Enterlandia");
    auto onButton = [&] {
      auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
      return button && button->text().remove('&') == c.button;
    };
    for (int step = 0; step < 20 && !onButton(); ++step) {
      QWidget* from = QApplication::focusWidget();
      ASSERT_NE(from, nullptr);
      QTest::keyClick(from, Qt::Key_Tab);
      // Keys after one that moves the focus wait for the move: a person
      // reads where the keyboard went before the next Tab.
      settle([&] { return actions_.idle() && QApplication::focusWidget() != from; });
      QTest::qWait(600);
    }
    ASSERT_TRUE(onButton()) << "Tab no llegó al botón";
    const int button = form->snapshot().find(c.button == std::string("Aceptar") ? "?OK" : "?CANCEL")->number;
    ASSERT_TRUE(settle([&] { return actions_.idle() && form->snapshot().focus == button; }));
    QTest::qWait(600);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(settle([&] { return frame_->view("Tab_Localidades:Ficha") == nullptr; }))
        << "Enter no pulsó " << c.button;
    closePicker();
    EXPECT_EQ(query("SELECT COUNT(*) FROM TAB_LOCALIDADES WHERE Descripcion = 'Enterlandia'"), c.saved);
  }
  execute("DELETE FROM TAB_LOCALIDADES WHERE Descripcion = 'Enterlandia'");
}

// The province's code cleared with Backspace at a person's pace asks
// nothing while it is empty: the next keys land in the entry, and the
// province is looked up once the code is accepted.
TEST_F(DeskKeysTest, ALookupClearedKeyByKeyIsCheckedOnlyWhenAccepted) {
  WindowView* form = openTownForm();
  ASSERT_NE(form, nullptr);
  typeInto(form, "?LOC:ID_PAIS", "ARG");
  typeInto(form, "?LOC:ID_PROVINCIA", "SF");
  ASSERT_TRUE(settle([&] { return shown(form, "?PROV:DESCRIPCION") == "Santa Fe"; }));
  auto* code = child<QLineEdit>(form, "?LOC:ID_PROVINCIA");
  ASSERT_NE(code, nullptr);
  QTest::mouseClick(code, Qt::LeftButton, {}, QPoint(code->width() - 4, code->height() / 2));
  ASSERT_TRUE(settle([&] { return code->hasFocus() && actions_.idle(); }));
  code->end(false);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(code, Qt::Key_Backspace, Qt::NoModifier, 600);
  QTest::qWait(800);
  EXPECT_EQ(openQuestion(), QString()) << "el código vacío se revisó antes de aceptarlo";
  EXPECT_TRUE(code->hasFocus());
  QTest::keyClicks(code, "BA", Qt::NoModifier, 600);
  EXPECT_EQ(code->text(), "BA");
  QTest::keyClick(code, Qt::Key_Tab);
  EXPECT_TRUE(settle([&] { return shown(form, "?PROV:DESCRIPCION") == "Buenos Aires"; }))
      << shown(form, "?PROV:DESCRIPCION").toStdString();
  click(form, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Localidades:Ficha") == nullptr; }));
  closePicker();
}

}  // namespace
}  // namespace kantova::desktop
