// What a person types stays as typed until the entry is accepted, whatever
// the pace: a clerk reading a paper form leaves most of a second between
// keys, long after the front handed the runtime what was typed so far. A
// contract is typed at several paces, into a decimal, a date and a text
// entry and into the whole-number, decimal and price cells of an item (each
// cell scrolled into view as it is edited), and the rows are read back once
// "Aceptar" saved it.
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

// Each pace is a case of its own: a fault at one pace leaves the others
// tried, and the slowest, more than a minute of waiting, can run apart.
class CalmTypingTest : public DesktopFixture, public ::testing::WithParamInterface<int> {
protected:
  static QString focusedUse() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("(nada)");
  }
  // Types at `pace` milliseconds a key into an entry clicked first, and
  // checks the entry still shows what was typed before Tab leaves it.
  static void typeInto(WindowView* view, const char* use, const QString& text, int pace) {
    auto* edit = child<QLineEdit>(view, use);
    ASSERT_NE(edit, nullptr) << use;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    ASSERT_TRUE(settle([&] { return edit->hasFocus(); })) << use;
    edit->selectAll();
    QTest::keyClicks(edit, text, Qt::NoModifier, pace);
    // The pause after the last key is longer than the front waits before it
    // hands the text over: the entry still shows it as typed.
    QTest::qWait(std::max(pace, 400));
    EXPECT_EQ(edit->text().trimmed(), text) << use;
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  // Types into the cell editor that has the focus, then Tab.
  static void typeInCell(const QString& text, int pace) {
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    const std::string use = editor->objectName().toStdString();
    // The cell edited shows, the list scrolled to it.
    if (QWidget* viewport = editor->parentWidget()) {
      EXPECT_TRUE(editor->isVisible()) << use;
      EXPECT_TRUE(viewport->rect().contains(editor->geometry())) << use;
    }
    QTest::keyClicks(editor, text, Qt::NoModifier, pace);
    QTest::qWait(std::max(pace, 400));
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      EXPECT_EQ(edit->text().trimmed(), text) << use;
    }
  }
  bool tabTo(const char* use) {
    for (int step = 0; step < 12 && focusedUse() != use; ++step) {
      const QString from = focusedUse();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      settle([&] { return actions_.idle() && focusedUse() != from; });
    }
    return focusedUse() == use;
  }
};

TEST_P(CalmTypingTest, WhatIsTypedAtAnyPaceIsWhatIsSaved) {
  const int pace = GetParam();
  const std::string before = query("SELECT COALESCE(MAX(Id_Contrato), 0) FROM CONTRATOS");
  start("CONTRATOS:CLI@Fl", {"101"});
  WindowView* contracts = waitView("Contratos:Cli");
  ASSERT_NE(contracts, nullptr);
  click(contracts, "Agregar");
  WindowView* form = waitView("Ficha del Contrato");
  ASSERT_NE(form, nullptr);
  typeInto(form, "?CONT:Id_Tipo_Con", "4", pace);
  ASSERT_TRUE(settle([&] {
    auto* shown = child<QLabel>(form, "?CONTIP:Descripcion");
    return shown && shown->text().trimmed() == "Pase Libre Gimnasio";
  }));
  typeInto(form, "?CONT:Porc_Bonif", "15", pace);
  // A date that does not exist is refused once accepted: the text stays
  // for the person to correct, with the keyboard in it.
  if (auto* date = child<QLineEdit>(form, "?CONT:Fecha_Precio_Fijo_Hasta_D")) {
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
    ASSERT_TRUE(settle([&] { return date->hasFocus(); }));
    date->selectAll();
    QTest::keyClicks(date, "31/02/1990", Qt::NoModifier, pace);
    QTest::keyClick(date, Qt::Key_Tab);
    const int number = form->snapshot().find("?CONT:Fecha_Precio_Fijo_Hasta_D")->number;
    EXPECT_TRUE(settle([&] {
      return actions_.idle() && form->snapshot().find(number)->refused == "31/02/1990";
    }));
    EXPECT_EQ(date->text(), "31/02/1990");
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(form->snapshot().focus, number);
  } else {
    ADD_FAILURE() << "no date entry";
  }
  typeInto(form, "?CONT:Fecha_Precio_Fijo_Hasta_D", "20/04/1991", pace);
  typeInto(form, "?CONT:Nota1", "Cuota de marzo", pace);

  // An item: whole number of instalments, decimal quantity, typed price.
  ASSERT_TRUE(settle([&] { return clickTab(form, "2) Productos"); }));
  click(form, "Agregar");
  ASSERT_TRUE(settle([&] { return focusedUse() == "?EIP_1"; })) << focusedUse().toStdString();
  typeInCell("GIM-MES", pace);
  ASSERT_TRUE(tabTo("?EIP_6")) << focusedUse().toStdString();
  typeInCell("3", pace);
  ASSERT_TRUE(tabTo("?EIP_7")) << focusedUse().toStdString();
  typeInCell("125", pace);
  ASSERT_TRUE(tabTo("?EIP_10")) << focusedUse().toStdString();
  typeInCell("100", pace);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(settle([&] { return actions_.idle() && form->snapshot().find("?EIP_1") == nullptr; }));

  const std::string saved = acceptNewContractOf101(form, contracts, before);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(query("SELECT CAST(Porc_Bonif AS NUMERIC(9,2)) || ';' || CAST(Fecha_Precio_Fijo_Hasta AS DATE) || ';' || "
                  "TRIM(Nota1) FROM CONTRATOS WHERE Id_Contrato = " + saved),
            "15.00;1991-04-20;Cuota de marzo");
  EXPECT_EQ(query("SELECT TRIM(Id_Producto) || ';' || Cant_Cuotas || ';' || CAST(Cantidad AS NUMERIC(18,4)) || "
                  "';' || CAST(Precio AS NUMERIC(18,2)) FROM CONTRATOS_PROD WHERE Id_Contrato = " + saved),
            "GIM-MES;3;125.0000;100.00");
  removeContract(saved);
}

// Milliseconds between keys: none, a typist's, a clerk reading a paper form.
INSTANTIATE_TEST_SUITE_P(Paces, CalmTypingTest, ::testing::Values(0, 300, 800),
                         [](const ::testing::TestParamInfo<int>& pace) { return std::to_string(pace.param) + "ms"; });

}  // namespace
}  // namespace kantova::desktop
