// What a person gives the windows with the mouse and the keyboard, through
// the Qt widgets on the offscreen platform: rows added in place and finished
// by each key that finishes them, entries over numbers typed after a click,
// headings and tabs clicked. Each case checks what the runtime saw, what the
// window shows and the rows in the database.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "platform/data/lib/Globals.h"
#include "platform/data/lib/HelpServices.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

class PersonInputTest : public DesktopFixture {
protected:
  // The widget drawing an in-place editor, once the view shows it.
  static QLineEdit* editor(WindowView* view, const char* use) {
    QLineEdit* found = nullptr;
    settle([&] { return (found = child<QLineEdit>(view, use)) != nullptr && found->isVisible(); });
    return found;
  }
};

// The countries list edits its rows in place. After "&Agregar" a new empty
// row shows at the foot of the list with the two editors over its cells and
// the focus in the first; what is typed at once is kept, and each key that
// finishes the row stores it, while a row left empty is never written.
TEST_F(PersonInputTest, ARowAddedInPlaceIsTypedOverItsCellsAndFinishedByAnyKey) {
  struct Case {
    const char* how;
    const char* code;  // Empty: nothing is typed.
    const char* name;
    std::function<void(QTableView*, QLineEdit*)> finish;
    bool thenDelete = false;  // "&Borrar" right after removes the row shown selected.
  };
  const Case cases[] = {
      {"Enter", "MX1", "México Uno", [](QTableView*, QLineEdit* last) { QTest::keyClick(last, Qt::Key_Return); }},
      {"Tab past the last column", "MX2", "México Dos",
       [](QTableView*, QLineEdit* last) { QTest::keyClick(last, Qt::Key_Tab); }},
      {"Down", "MX3", "México Tres", [](QTableView*, QLineEdit* last) { QTest::keyClick(last, Qt::Key_Down); }},
      {"a click on another row", "MX4", "México Cuatro",
       [](QTableView* table, QLineEdit*) {
         QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                           table->visualRect(table->model()->index(0, 1)).center());
       },
       true},
      {"Enter on a row left empty", "", "", [](QTableView*, QLineEdit* last) { QTest::keyClick(last, Qt::Key_Return); }},
  };
  const std::string before = query("SELECT COUNT(*) FROM TAB_PAISES");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(frame_->callExport("TAB_PAISES:ELEGIR@F", 4));
    WindowView* view = waitView("Tab_Paises:Elegir");
    ASSERT_NE(view, nullptr);
    QTableView* table = listIn(view)->table();
    ASSERT_TRUE(settle([&] { return table->model()->rowCount() > 1; }));
    const int rows = table->model()->rowCount();
    click(view, "&Agregar");
    QLineEdit* code = editor(view, "?EIP_1");
    QLineEdit* name = editor(view, "?EIP_2");
    ASSERT_NE(code, nullptr);
    ASSERT_NE(name, nullptr);

    // The new row shows below the others, selected, with each editor over its cell.
    EXPECT_EQ(table->model()->rowCount(), rows + 1);
    EXPECT_EQ(table->currentIndex().row(), rows);
    EXPECT_EQ(code->parentWidget(), table->viewport());
    for (auto [column, edit] : {std::pair{0, code}, std::pair{1, name}}) {
      QRect cell = table->visualRect(table->model()->index(rows, column));
      EXPECT_EQ(edit->geometry().top(), cell.top()) << "column " << column;
      EXPECT_EQ(edit->geometry().left(), cell.left()) << "column " << column;
    }
    // The first editor takes the keys at once.
    ASSERT_TRUE(settle([&] { return code->hasFocus(); }));
    EXPECT_EQ(view->snapshot().focus, view->snapshot().find("?EIP_1")->number);

    typeKeys(code, c.code);
    // Tab goes to the next cell, where the runtime puts the focus.
    QTest::keyClick(code, Qt::Key_Tab);
    ASSERT_TRUE(settle([&] { return name->hasFocus(); }));
    EXPECT_EQ(view->snapshot().find("?EIP_1")->contents, c.code);
    typeKeys(name, QString::fromUtf8(c.name));
    c.finish(table, name);

    // The row is stored: the editors close, or stand over a row of the list
    // where the list goes on editing the next row (Down).
    auto added = [&] {
      const runtime::ControlSnapshot* open = view->snapshot().find("?EIP_1");
      return actions_.idle() && (!open || open->choice > 0);
    };
    ASSERT_TRUE(settle(added)) << "the row is still being added";
    if (view->snapshot().find("?EIP_1")) {
      QTest::keyClick(editor(view, "?EIP_1"), Qt::Key_Escape);
      ASSERT_TRUE(settle([&] { return actions_.idle() && view->snapshot().find("?EIP_1") == nullptr; }));
    }
    ASSERT_TRUE(settle([&] { return child<QLineEdit>(view, "?EIP_1") == nullptr; }));
    // The table selects the row the runtime selected once the edit ended,
    // by a key or by a click on another row: what shows selected is the row
    // "Borrar" removes.
    auto runtimeRow = [&] {
      for (const auto& control : view->snapshot().controls)
        if (control.kind == runtime::ControlKind::List)
          return control.choice;
      return -1;
    };
    EXPECT_TRUE(settle([&] { return table->currentIndex().row() == runtimeRow() - 1; }))
        << "selected " << table->currentIndex().row() + 1 << ", the runtime's " << runtimeRow();
    if (*c.code) {
      bool listed = false;
      ASSERT_TRUE(settle([&] {
        for (int r = 0; r < table->model()->rowCount(); ++r)
          listed = listed || table->model()->index(r, 1).data().toString().trimmed() == QString::fromUtf8(c.name);
        return listed;
      }));
    }
    std::string removed, kept;
    if (c.thenDelete) {
      removed = table->model()->index(table->currentIndex().row(), 0).data().toString().trimmed().toStdString();
      kept = table->model()->index(0, 0).data().toString().trimmed().toStdString();
      click(view, "&Borrar");
      // The row leaves the list; a row from below may take its place.
      ASSERT_TRUE(settle([&] {
        if (!actions_.idle())
          return false;
        for (int r = 0; r < table->model()->rowCount(); ++r)
          if (table->model()->index(r, 0).data().toString().trimmed().toStdString() == removed)
            return false;
        return true;
      })) << removed << " sigue en la lista";
    }
    click(view, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view("Tab_Paises:Elegir") == nullptr; }));
    if (c.thenDelete) {
      EXPECT_EQ(query("SELECT COUNT(*) FROM TAB_PAISES WHERE Id_Pais = '" + removed + "'"), "0") << removed;
      EXPECT_EQ(query("SELECT COUNT(*) FROM TAB_PAISES WHERE Id_Pais = '" + kept + "'"), "1") << kept;
    } else if (*c.code)
      EXPECT_EQ(query(std::string("SELECT Descripcion FROM TAB_PAISES WHERE Id_Pais = '") + c.code + "'"), c.name);
    else
      EXPECT_EQ(query("SELECT COUNT(*) FROM TAB_PAISES WHERE TRIM(Id_Pais) = ''"), "0");
  }
  execute("DELETE FROM TAB_PAISES WHERE Id_Pais STARTING WITH 'MX'");
  EXPECT_EQ(query("SELECT COUNT(*) FROM TAB_PAISES"), before);
}

// An entry over a number shows its text selected when it takes the focus,
// so what is typed replaces it; a decimal comma is read as one; letters
// never enter it; a refused value shows what the runtime kept. The province
// form stores what showed.
TEST_F(PersonInputTest, ANumberTypedAfterAClickReplacesTheShownOne) {
  ASSERT_TRUE(frame_->callExport("TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb"));
  WindowView* picker = waitView("Tab_Provincias:ElegirConPais");
  ASSERT_NE(picker, nullptr);
  click(picker, "&Agregar");
  WindowView* form = waitView("Tab_Provincias:Ficha");
  ASSERT_NE(form, nullptr);
  QLineEdit* rate = nullptr;
  ASSERT_TRUE(settle([&] { return (rate = child<QLineEdit>(form, "?PROV:PORC_IB")) != nullptr; }));
  for (auto [use, typed] : {std::pair{"?PROV:ID_PROVINCIA", "NQ1"}, std::pair{"?PROV:DESCRIPCION", "Neuquina"},
                            std::pair{"?PROV:ID_PAIS", "ARG"}}) {
    auto* edit = child<QLineEdit>(form, use);
    ASSERT_NE(edit, nullptr) << use;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    typeKeys(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  const auto shown = [&] {
    const runtime::ControlSnapshot* control = form->snapshot().find("?PROV:PORC_IB");
    return control ? control->contents : std::string("(no está)");
  };
  ASSERT_TRUE(settle([&] { return actions_.idle() && shown() == "0.00"; })) << shown();

  const struct {
    const char* what;
    const char* typed;
    const char* onScreen;  // What the entry shows before it is left.
    const char* kept;      // What the runtime shows once it is left; empty: whatever
                           // it shows of a text it refused, the entry the same.
  } steps[] = {
      {"digits after a click replace the shown number", "2.5", "2.5", "2.50"},
      {"a decimal comma, as an Argentine person types it", "3,75", "3,75", "3.75"},
      {"letters are refused as they are typed", "1a2b", "12", "12.00"},
      {"a value the picture cannot hold is refused", "1000", "1000", ""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // The caret lands at the end of the text, where a click would leave it
    // behind the shown digits.
    QTest::mouseClick(rate, Qt::LeftButton, {}, QPoint(rate->width() - 4, rate->height() / 2));
    ASSERT_TRUE(settle([&] { return rate->hasFocus() && rate->selectedText() == rate->text(); }))
        << "selected: " << rate->selectedText().toStdString();
    typeKeys(rate, step.typed);
    EXPECT_EQ(rate->text().toStdString(), step.onScreen);
    // Left with a click on another entry.
    auto* other = child<QLineEdit>(form, "?PROV:DESCRIPCION");
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(4, other->height() / 2));
    if (*step.kept) {
      // The runtime took the value and the keyboard went where the click
      // sent it, in the runtime as on the screen: the next click on the
      // rate must not meet a focus change still on its way.
      const int description = form->snapshot().find("?PROV:DESCRIPCION")->number;
      EXPECT_TRUE(settle([&] {
        return actions_.idle() && shown() == step.kept && other->hasFocus() && form->snapshot().focus == description;
      })) << shown();
    }
    EXPECT_TRUE(settle([&] { return actions_.idle() && rate->text().trimmed().toStdString() == shown(); }))
        << rate->text().toStdString() << " / " << shown();
  }
  click(form, "Aceptar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Provincias:Ficha") == nullptr; }));
  click(picker, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Provincias:ElegirConPais") == nullptr; }));
  EXPECT_EQ(query("SELECT Porc_IB FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQ1'"), "12.00");
  execute("DELETE FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQ1'");
}

// A click on a heading of the lots picker sorts its list by that column, a
// second click on it reverses the order; a click on another tab goes back to
// that tab's own order. The table shows the runtime's rows each time.
TEST_F(PersonInputTest, AHeadingClickSortsAndASecondOneReverses) {
  auto lots = exports_->find("CBTES_LOTES3:ELEGIRCONFILTRO@FOsb")->function;
  host_->call([lots] {
    data::GLO.set("GlobalRequest", runtime::Value(4));
    lots({"A.Id_Lote_Tipo <> 2"});
  });
  WindowView* view = waitView("Cbtes_Lotes3:ElegirConFiltro");
  ASSERT_NE(view, nullptr);
  QTableView* table = listIn(view)->table();
  ASSERT_TRUE(settle([&] { return table->model()->rowCount() >= 3; }));
  auto firstOf = [&](runtime::ControlKind kind) {
    for (const auto& control : view->snapshot().controls)
      if (control.kind == kind)
        return control.number;
    return 0;
  };
  const int list = firstOf(runtime::ControlKind::List);
  const int sheet = firstOf(runtime::ControlKind::Sheet);
  auto runtimeColumn = [&](int column) {
    std::vector<std::string> values;
    for (const auto& row : view->snapshot().find(list)->cells)
      values.push_back(unpadded(row[static_cast<std::size_t>(column)]));
    return values;
  };
  auto shownColumn = [&](int column) {
    std::vector<std::string> values;
    for (int r = 0; r < table->model()->rowCount(); ++r)
      values.push_back(table->model()->index(r, column).data().toString().trimmed().toStdString());
    return values;
  };
  // The description column (the third) sorts by its own text.
  constexpr int kDescription = 2;
  std::vector<std::string> ascending = runtimeColumn(kDescription);
  std::sort(ascending.begin(), ascending.end());
  const std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
  ASSERT_NE(runtimeColumn(kDescription), ascending) << "the tab's own order already sorts by it";
  const std::vector<std::string> tabOrder = runtimeColumn(kDescription);

  QHeaderView* header = table->horizontalHeader();
  auto clickHeading = [&](int column) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
  };
  const struct {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> order;
  } steps[] = {
      {"a click on the heading", [&] { clickHeading(kDescription); }, ascending},
      {"a second click reverses it", [&] { clickHeading(kDescription); }, descending},
      {"a click on the second tab, then back on the first",
       [&] {
         auto* bar = view->findChild<QTabWidget*>()->tabBar();
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         settle([&] { return actions_.idle() && view->snapshot().find(sheet)->choice == 2; });
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
       },
       tabOrder},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_TRUE(settle([&] { return actions_.idle() && runtimeColumn(kDescription) == step.order; }));
    EXPECT_TRUE(settle([&] { return shownColumn(kDescription) == step.order; }));
  }
  click(view, "&Salir");
  ASSERT_TRUE(settle([&] { return frame_->view("Cbtes_Lotes3:ElegirConFiltro") == nullptr; }));
}

// A list whose format puts headings over groups of its columns draws them in
// a row above the columns' own headings ("Stock" over the quantities); a
// list without groups keeps a single row of headings.
TEST_F(PersonInputTest, GroupHeadingsStandAboveTheirColumns) {
  struct Case {
    const char* exportName;
    const char* view;
    std::vector<std::string> groups;
  };
  const Case cases[] = {
      {"PRODUCTOS:ELEGIR@F", "Productos:Elegir", {"Producto", "Stock", "Ubicación Depósito", "Familia Producto", "Cuenta Contable"}},
      {"TAB_PAISES:ELEGIR@F", "Tab_Paises:Elegir", {}},
  };
  int rowHeight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exportName);
    ASSERT_TRUE(frame_->callExport(c.exportName, 4));
    WindowView* view = waitView(c.view);
    ASSERT_NE(view, nullptr);
    QTableView* table = listIn(view)->table();
    ASSERT_TRUE(settle([&] { return table->model()->rowCount() > 0; }));
    std::vector<std::string> groups;
    for (const auto& control : view->snapshot().controls)
      if (control.kind == runtime::ControlKind::List)
        for (const auto& group : control.headerGroups)
          groups.push_back(group.heading);
    EXPECT_EQ(groups, c.groups);
    if (rowHeight == 0)
      rowHeight = table->horizontalHeader()->height() / 2;
    else
      EXPECT_LT(table->horizontalHeader()->height(), rowHeight * 2) << "a single row of headings";
    // Two rows of headings: the groups' above the columns'.
    if (!c.groups.empty()) {
      EXPECT_GE(table->horizontalHeader()->height(), 2 * QFontMetrics(table->font()).height());
    }
    click(view, "Cancelar");
    ASSERT_TRUE(settle([&] { return frame_->view(c.view) == nullptr; }));
  }
}

// An HTML notification shows as the page it is, its markup drawn, never
// written out for the person to read.
TEST_F(PersonInputTest, AnHtmlNotificationShowsRendered) {
  // The box runs its own loop: the person reads it from a timer there.
  QString title;
  Qt::TextFormat format = Qt::PlainText;
  bool answered = false;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || answered) return;
    title = box->windowTitle();
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text().contains("Cuota")) format = label->textFormat();
    for (auto* button : box->findChildren<QPushButton*>())
      if (button->text().remove('&') == "Aceptar") {
        answered = true;
        button->click();
      }
  });
  person.start(20);
  host_->call([] {
    data::MENSAJE_HTML("<!DOCTYPE HTML><html><body><b>Cuota</b> vencida</body></html>", 0);
  });
  ASSERT_TRUE(settle([&] { return answered; }));
  EXPECT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(title, QString::fromUtf8("Notificación"));
  EXPECT_EQ(format, Qt::RichText) << "the page's markup is written out";
}

}  // namespace
}  // namespace kantova::desktop
