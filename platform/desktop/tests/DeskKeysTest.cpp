// The keys of a record form as a person uses them, on the town form: Enter
// presses the button the keyboard is on, and a lookup entry cleared at a
// person's pace is checked only once it is accepted; on the client form:
// Ctrl+A selects a whole entry or note, Enter breaks a note's line, and a
// date that does not exist is refused where it is typed.
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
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

// The client form of client 103 as the person opens it to change it.
class ClientKeysTest : public DeskKeysTest {
protected:
  WindowView* openClient() {
    start("CLIENTES:CAMBIAR@Fsb", {"103"});
    WindowView* form = waitView("Clientes:Ficha");
    if (form)
      settle([&] {
        auto* nickname = child<QLineEdit>(form, "?CLI:NOMBRE_FANTASIA");
        return nickname && nickname->isVisible() && actions_.idle();
      });
    return form;
  }
  // Leaves the form without saving whatever it asks.
  void leave(WindowView* form) {
    answerBoxes("Si");
    click(form, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; }));
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
  static bool showTab(WindowView* view, const QString& wanted) {
    for (auto* sheet : view->findChildren<QTabWidget*>())
      for (int i = 0; i < sheet->count(); ++i)
        if (sheet->tabBar()->tabText(i).remove('&').trimmed() == wanted) {
          QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(i).center());
          return true;
        }
    return false;
  }
};

// Ctrl+A selects all of what an entry or a note holds and Ctrl+Shift+Left
// the word before the caret, as every editor does; Enter in the note starts
// a new line there, the form left open, and the runtime gets both lines.
// Before, these keys went to the window: Ctrl+A and Ctrl+Shift+Left did
// nothing and Enter pressed the form's button.
TEST_F(ClientKeysTest, CtrlKeysSelectAndEnterBreaksANotesLine) {
  WindowView* form = openClient();
  ASSERT_NE(form, nullptr);
  auto* nickname = child<QLineEdit>(form, "?CLI:NOMBRE_FANTASIA");
  ASSERT_NE(nickname, nullptr);
  QTest::mouseClick(nickname, Qt::LeftButton, {}, QPoint(4, nickname->height() / 2));
  ASSERT_TRUE(settle([&] { return nickname->hasFocus() && actions_.idle(); }));
  nickname->setCursorPosition(0);
  QTest::keyClicks(nickname, "Lu");
  ASSERT_FALSE(nickname->hasSelectedText());
  QTest::keyClick(nickname, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(nickname->selectedText(), nickname->text());
  EXPECT_TRUE(nickname->text().startsWith("Lu"));
  nickname->setText("Lu Pochi");
  nickname->end(false);
  QTest::keyClick(nickname, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(nickname->selectedText(), "Pochi");

  ASSERT_TRUE(showTab(form, "9 - Observaciones"));
  auto* note = child<QPlainTextEdit>(form, "?CLI:OBSERVACION");
  ASSERT_NE(note, nullptr);
  ASSERT_TRUE(settle([&] { return note->isVisible(); }));
  QTest::mouseClick(note->viewport(), Qt::LeftButton, {}, QPoint(4, 6));
  ASSERT_TRUE(settle([&] { return note->hasFocus() && actions_.idle(); }));
  note->selectAll();
  QTest::keyClicks(note, "uno", Qt::NoModifier, 50);
  QTest::keyClick(note, Qt::Key_Return);
  QTest::keyClicks(note, "dos", Qt::NoModifier, 50);
  EXPECT_EQ(note->toPlainText(), "uno\ndos");
  QTest::keyClick(note, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(note->textCursor().selectedText(), "dos");
  QTest::keyClick(note, Qt::Key_Right, Qt::ControlModifier);
  QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(note->textCursor().selectedText().size(), QString("uno\ndos").size());
  EXPECT_TRUE(settle([&] {
    const runtime::ControlSnapshot* shown = form->snapshot().find("?CLI:OBSERVACION");
    return actions_.idle() && shown && shown->contents == "uno\ndos";
  })) << "la nota no llegó con sus dos líneas";
  EXPECT_EQ(frame_->view("Clientes:Ficha"), form) << "Enter cerró la ficha";
  leave(form);
}

// "31/04/2000" typed into the birth date, then "Aceptar": the date is
// refused there (the entry keeps the keyboard and the text, selected, for
// the person to correct) and the press goes no further: the form stays open.
// A date that exists is then saved. Before, the form saved the date it kept
// and closed, the typed one still on the screen.
TEST_F(ClientKeysTest, ADateThatDoesNotExistIsRefusedWhereItIsTyped) {
  const std::string before = query("SELECT Fecha_Nac FROM CLIENTES WHERE Id_Cliente = 103");
  WindowView* form = openClient();
  ASSERT_NE(form, nullptr);
  auto* date = child<QLineEdit>(form, "?CLI:FECHA_NAC_D");
  ASSERT_NE(date, nullptr);
  QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
  ASSERT_TRUE(settle([&] { return date->hasFocus() && actions_.idle(); }));
  date->selectAll();
  QTest::keyClicks(date, "31/04/2000", Qt::NoModifier, 20);
  click(form, "Aceptar");
  const int number = form->snapshot().find("?CLI:FECHA_NAC_D")->number;
  ASSERT_TRUE(settle([&] {
    return actions_.idle() && form->snapshot().find(number)->refused == "31/04/2000" && date->hasFocus();
  })) << "la fecha no se rechazó donde se escribió";
  EXPECT_EQ(date->text(), "31/04/2000");
  EXPECT_EQ(date->selectedText(), "31/04/2000");
  EXPECT_EQ(form->snapshot().focus, number);
  EXPECT_EQ(frame_->view("Clientes:Ficha"), form) << "la ficha se guardó y cerró";

  QTest::keyClicks(date, "30/04/2000", Qt::NoModifier, 20);
  click(form, "Aceptar");
  ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; })) << "la fecha buena no se guardó";
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(query("SELECT CAST(Fecha_Nac AS DATE) FROM CLIENTES WHERE Id_Cliente = 103"), "2000-04-30");
  execute("UPDATE CLIENTES SET Fecha_Nac = " + (before.empty() ? std::string("NULL") : "'" + before + "'") +
          " WHERE Id_Cliente = 103");
}

}  // namespace
}  // namespace kantova::desktop
