// The front desk's forms as a person works them with the mouse and the
// keyboard, on the offscreen platform: a contract's items added in place and
// finished by each key that finishes them or by a click on another item,
// with the totals the form shows at once and the items read back once the
// contract is saved; "Borrar" right after such a click; the tabs a form
// hides.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

class FormRowsTest : public DesktopFixture {
protected:
  // Types into an entry after a click on it, and leaves it with Tab.
  static void typeInto(WindowView* view, const char* use, const QString& text) {
    auto* edit = child<QLineEdit>(view, use);
    ASSERT_NE(edit, nullptr) << use;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    ASSERT_TRUE(settle([&] { return edit->hasFocus(); })) << use;
    edit->selectAll();
    typeKeys(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  // What a control of the view shows.
  static QString shows(WindowView* view, const char* use) {
    for (QWidget* widget : view->findChildren<QWidget*>()) {
      if (widget->objectName().compare(use, Qt::CaseInsensitive) != 0)
        continue;
      if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().trimmed();
      if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().trimmed();
    }
    return "(no está)";
  }
  static QString heading(const QTabBar* bar, int index) { return bar->tabText(index).remove('&').trimmed(); }
  // The sheet that holds a tab with that heading, shown or not.
  static QTabBar* sheetWith(WindowView* view, const QString& some) {
    for (auto* sheet : view->findChildren<QTabWidget*>())
      for (int i = 0; i < sheet->count(); ++i)
        if (heading(sheet->tabBar(), i) == some)
          return sheet->tabBar();
    return nullptr;
  }
  // The headings of that sheet a person sees.
  static QStringList visibleTabs(WindowView* view, const QString& some) {
    QStringList shown;
    if (QTabBar* bar = sheetWith(view, some))
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
          shown << heading(bar, i);
    return shown;
  }
  static bool clickTab(WindowView* view, const QString& wanted) {
    QTabBar* bar = sheetWith(view, wanted);
    if (!bar)
      return false;
    for (int i = 0; i < bar->count(); ++i)
      if (heading(bar, i) == wanted && bar->isTabVisible(i)) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        return true;
      }
    return false;
  }
  static ListView* listNamed(WindowView* view, const char* use) {
    for (QWidget* widget : view->findChildren<QWidget*>())
      if (auto* list = dynamic_cast<ListView*>(widget); list && widget->objectName().compare(use, Qt::CaseInsensitive) == 0)
        return list;
    return nullptr;
  }
  // Client 101's contract list and over it, in its record form, a new
  // contract of the gym's free pass on its products tab.
  void openNewGymContract(WindowView*& contracts, WindowView*& form) {
    start("CONTRATOS:CLI@Fl", {"101"});
    contracts = waitView("Contratos:Cli");
    ASSERT_NE(contracts, nullptr);
    click(contracts, "Agregar");
    form = waitView("Ficha del Contrato");
    ASSERT_NE(form, nullptr);
    typeInto(form, "?CONT:Id_Tipo_Con", "4");
    ASSERT_TRUE(settle([&] { return shows(form, "?CONTIP:Descripcion") == "Pase Libre Gimnasio"; }));
    ASSERT_TRUE(settle([&] { return clickTab(form, "2) Productos"); }));
  }

  static QString focusedUse() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("(nada)");
  }
};

// A contract of the gym's free pass takes its items in place on its
// products tab. Each way of finishing a new item stores it, and the form's
// totals count it at once, with no other click; a click on another item
// while one is added stores the added one and selects the clicked one, so
// "Borrar" removes the clicked item; an item left empty is never kept. The
// saved contract holds the items the list showed.
TEST_F(FormRowsTest, ContractItemsFinishedByEachKeyOrAClickCountAtOnce) {
  const std::string before = query("SELECT COALESCE(MAX(Id_Contrato), 0) FROM CONTRATOS");
  WindowView* contracts = nullptr;
  WindowView* form = nullptr;
  openNewGymContract(contracts, form);
  ASSERT_FALSE(HasFatalFailure());
  ListView* items = listNamed(form, "?ItemsList");
  ASSERT_NE(items, nullptr);
  QTableView* table = items->table();
  const int list = form->snapshot().find("?ItemsList")->number;
  auto runtimeRow = [&] { return form->snapshot().find(list)->choice; };

  struct Case {
    const char* how;
    const char* price;  // Empty: nothing is typed in the row.
    std::function<void(QWidget* editor)> finish;
    const char* total;  // "Total C/Iva:" once the row is finished.
    int rows;
    bool thenDelete = false;
  };
  const Case cases[] = {
      {"Enter", "100", [](QWidget* editor) { QTest::keyClick(editor, Qt::Key_Return); }, "121.00", 1},
      {"Tab past the last column", "10", [](QWidget* editor) { QTest::keyClick(editor, Qt::Key_Tab); }, "133.10", 2},
      {"Down", "20", [](QWidget* editor) { QTest::keyClick(editor, Qt::Key_Down); }, "157.30", 3},
      {"a click on the first item", "50",
       [&](QWidget*) {
         QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                           table->visualRect(table->model()->index(0, 2)).center());
       },
       "217.80", 4, true},
      {"Enter on an item left empty", "", [](QWidget* editor) { QTest::keyClick(editor, Qt::Key_Return); },
       "96.80", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    click(form, "Agregar");
    ASSERT_TRUE(settle([&] { return focusedUse() == "?EIP_1"; })) << focusedUse().toStdString();
    if (*c.price) {
      typeKeys(QApplication::focusWidget(), "GIM-MES");
      // Tab goes from cell to cell up to the typed price, the last one.
      for (int step = 0; step < 10 && focusedUse() != "?EIP_10"; ++step) {
        const QString from = focusedUse();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle([&] { return actions_.idle() && focusedUse() != from; });
      }
      ASSERT_EQ(focusedUse(), "?EIP_10");
      typeKeys(QApplication::focusWidget(), c.price);
    }
    c.finish(QApplication::focusWidget());
    // The row is finished and the totals count it, with nothing else done.
    EXPECT_TRUE(settle([&] {
      return actions_.idle() && form->snapshot().find("?EIP_1") == nullptr &&
             shows(form, "?LOC:TOTALCONIVA") == c.total && table->model()->rowCount() == c.rows;
    })) << "total " << shows(form, "?LOC:TOTALCONIVA").toStdString() << ", " << table->model()->rowCount()
        << " filas, editor abierto: " << (form->snapshot().find("?EIP_1") != nullptr);
    // What shows selected is the runtime's row: the one "Borrar" removes.
    EXPECT_TRUE(settle([&] { return table->currentIndex().row() == runtimeRow() - 1; }))
        << "selected " << table->currentIndex().row() + 1 << ", the runtime's " << runtimeRow();
    if (c.thenDelete) {
      EXPECT_EQ(runtimeRow(), 1) << "the clicked item";
      click(form, "&Borrar");
      ASSERT_TRUE(settle([&] { return actions_.idle() && table->model()->rowCount() == c.rows - 1; }));
      EXPECT_EQ(shows(form, "?LOC:TOTALCONIVA"), "96.80") << "the first item, 121.00, is gone";
    }
  }

  const std::string saved = acceptNewContractOf101(form, contracts, before);
  ASSERT_FALSE(saved.empty());
  std::string stored;
  for (int item = 1; item <= 4; ++item)
    stored += query("SELECT TRIM(Id_Producto) || ':' || CAST(Precio AS NUMERIC(18,2)) FROM CONTRATOS_PROD "
                    "WHERE Id_Contrato = " + saved + " AND Item = " + std::to_string(item)) +
              ";";
  EXPECT_EQ(stored, "GIM-MES:10.00;GIM-MES:20.00;GIM-MES:50.00;;");
  removeContract(saved);
}

// A contract opened with "Ver" shows that it only shows: every field it
// holds is read-only and drawn on the window's colour, not an entry's.
TEST_F(FormRowsTest, AContractOpenedToViewLooksReadOnly) {
  start("CONTRATOS:CLI@Fl", {"101"});
  WindowView* contracts = waitView("Contratos:Cli");
  ASSERT_NE(contracts, nullptr);
  ListView* list = listIn(contracts);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0 && actions_.idle(); }));
  click(contracts, "Ver");
  WindowView* form = waitView("Ficha del Contrato");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(settle([&] { return actions_.idle(); }));
  int fields = 0;
  for (auto* edit : form->findChildren<QLineEdit*>()) {
    if (!edit->isVisibleTo(form) || !edit->isEnabled())
      continue;
    ++fields;
    EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
    EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window))
        << edit->objectName().toStdString();
  }
  EXPECT_GT(fields, 5);
  click(form, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Ficha del Contrato") == nullptr; }));
  click(contracts, "Salir");
  ASSERT_TRUE(settle([&] { return frame_->view("Contratos:Cli") == nullptr; }));
}

// A tab the procedure hides is not shown: a stored contract of a
// single-product type opens on "2) Productos", a new one shows neither
// "2) Productos" nor "6) Programación" once its type is typed, and the type
// typed turns them; a client's record shows only the sub-tab of its kind of
// person.
TEST_F(FormRowsTest, TheTabsAFormHidesAreNotShown) {
  answerBoxes("Si");
  start("CONTRATOS:CLI@Fl", {"101"});
  WindowView* contracts = waitView("Contratos:Cli");
  ASSERT_NE(contracts, nullptr);
  const QStringList single{"1) General", "3) Producto", "4) Observaciones", "5) Débito Automático"};
  const QStringList several{"1) General", "2) Productos", "4) Observaciones", "5) Débito Automático"};
  // Contract 4101 is the client's membership, of a single-product type: it
  // opens on its item list.
  click(contracts, "Cambiar");
  WindowView* form = waitView("Ficha del Contrato");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(settle([&] { return visibleTabs(form, "1) General") == several; }))
      << visibleTabs(form, "1) General").join(", ").toStdString();
  click(form, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Ficha del Contrato") == nullptr; }));

  click(contracts, "Agregar");
  form = waitView("Ficha del Contrato");
  ASSERT_NE(form, nullptr);
  const struct {
    const char* type;
    const QStringList& tabs;
  } types[] = {{"1", single}, {"4", several}, {"7", single}};
  for (const auto& step : types) {
    SCOPED_TRACE(step.type);
    typeInto(form, "?CONT:Id_Tipo_Con", step.type);
    EXPECT_TRUE(settle([&] { return actions_.idle() && visibleTabs(form, "1) General") == step.tabs; }))
        << visibleTabs(form, "1) General").join(", ").toStdString();
  }
  click(form, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Ficha del Contrato") == nullptr; }));
  click(contracts, "Salir");
  ASSERT_TRUE(settle([&] { return frame_->view("Contratos:Cli") == nullptr; }));
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));

  const struct {
    const char* client;
    QString tab;
  } clients[] = {{"101", "Datos de Persona"}, {"129", "Datos de Empresa"}, {"231", "Datos de la Embarcacion"}};
  for (const auto& c : clients) {
    SCOPED_TRACE(c.client);
    start("CLIENTES:CAMBIAR@Fsb", {c.client});
    WindowView* record = waitView("Clientes:Ficha");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(settle([&] { return visibleTabs(record, "Datos de Persona") == QStringList{c.tab}; }))
        << visibleTabs(record, "Datos de Persona").join(", ").toStdString();
    click(record, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; }));
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
}

// The error sounds the runtime and the front ask for, counted; each still
// sounds as the desktop's beep.
class BeepCounter : public DesktopDriver {
public:
  using DesktopDriver::DesktopDriver;
  void sound(const std::string& name) override {
    if (name == "error")
      ++beeps;
    DesktopDriver::sound(name);
  }
  std::atomic<int> beeps{0};
};

// More digits than an item's quantity or price cell shows are refused with
// the beep, as an entry refuses them, whichever key accepts them (Tab, Down,
// Enter): the cell keeps the text typed, with the keyboard, for the person to
// correct, and the item keeps its value. The corrected values are the ones
// the saved contract holds, the item otherwise as it was.
TEST_F(FormRowsTest, ACellRefusesDigitsBeyondItsPictureWithTheBeep) {
  auto beeps = std::make_shared<BeepCounter>(frame_.get());
  runtime::Runtime::setDriver(beeps);
  const std::string before = query("SELECT COALESCE(MAX(Id_Contrato), 0) FROM CONTRATOS");
  WindowView* contracts = nullptr;
  WindowView* form = nullptr;
  openNewGymContract(contracts, form);
  ASSERT_FALSE(HasFatalFailure());
  click(form, "Agregar");
  ASSERT_TRUE(settle([&] { return focusedUse() == "?EIP_1"; })) << focusedUse().toStdString();
  typeKeys(QApplication::focusWidget(), "GIM-MES");
  const struct {
    const char* cell;
    const char* typed;
    Qt::Key accept;  // The key that would leave the cell.
    int beeps;       // Each key the entry has no room for beeps, and so does the text refused.
    const char* corrected;
  } cases[] = {
      {"?EIP_7", "1234567890123", Qt::Key_Tab, 1, "125"},
      {"?EIP_8", "99999999999999", Qt::Key_Down, 1, "2"},
      {"?EIP_10", "12345678901234567", Qt::Key_Return, 2, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    for (int step = 0; step < 10 && focusedUse() != c.cell; ++step) {
      const QString from = focusedUse();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      settle([&] { return actions_.idle() && focusedUse() != from; });
    }
    ASSERT_EQ(focusedUse(), c.cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    const int number = form->snapshot().find(c.cell)->number;
    const std::string kept = form->snapshot().find(number)->contents;
    const int heard = beeps->beeps;
    editor->selectAll();
    QTest::keyClicks(editor, c.typed);
    const QString shown = editor->text();
    QTest::keyClick(editor, c.accept);
    // Refused: the beep, the text as typed in the cell with the keyboard,
    // the item's value as it was.
    EXPECT_TRUE(settle([&] {
      return actions_.idle() && beeps->beeps - heard == c.beeps && !form->snapshot().find(number)->refused.empty();
    })) << "pitidos " << beeps->beeps - heard << ", foco en " << focusedUse().toStdString();
    EXPECT_EQ(form->snapshot().focus, number);
    EXPECT_EQ(focusedUse().toStdString(), c.cell);
    EXPECT_EQ(editor->text().toStdString(), shown.toStdString());
    EXPECT_EQ(form->snapshot().find(number)->contents, kept);
    // Tab, the text not corrected: still there.
    QTest::keyClick(editor, Qt::Key_Tab);
    settle([&] { return actions_.idle(); });
    EXPECT_EQ(focusedUse().toStdString(), c.cell);
    EXPECT_NE(form->snapshot().find("?EIP_1"), nullptr) << "the item was finished";
    editor->selectAll();
    QTest::keyClicks(editor, c.corrected);
    if (c.accept == Qt::Key_Return)
      QTest::keyClick(editor, Qt::Key_Return);
  }
  ASSERT_TRUE(settle([&] { return actions_.idle() && form->snapshot().find("?EIP_1") == nullptr; }));
  const std::string saved = acceptNewContractOf101(form, contracts, before);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(query("SELECT TRIM(Id_Producto) || ';' || Item || ';' || Cant_Cuotas || ';' || "
                  "CAST(Cantidad AS NUMERIC(18,4)) || ';' || CAST(Cant_Includ AS NUMERIC(18,4)) || ';' || "
                  "CAST(Precio AS NUMERIC(18,2)) FROM CONTRATOS_PROD WHERE Id_Contrato = " + saved),
            "GIM-MES;1;0;125.0000;2.0000;100.00");
  removeContract(saved);
}

}  // namespace
}  // namespace kantova::desktop
