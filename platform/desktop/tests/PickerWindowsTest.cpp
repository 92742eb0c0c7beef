// Pickers as a person at a 1366×768 screen meets them: a picker opened over
// another window cascades from it, its list takes the height the window has
// to spare and shows as many rows as fit there, however the window is sized,
// its columns show the names they list, and after a change it keeps the row
// that was changed, selected and in view. Through the Qt
// widgets on the offscreen platform, with what the runtime holds read back.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

class PickerWindowsTest : public DesktopFixture {
protected:
  QMdiArea* area() const { return frame_->findChild<QMdiArea*>(); }

  static QMdiSubWindow* frameOf(WindowView* view) { return qobject_cast<QMdiSubWindow*>(view->parentWidget()); }

  // The sheet of a picker's search tabs: the outermost one of the window.
  static QTabWidget* outerSheet(WindowView* view) {
    for (auto* sheet : view->findChildren<QTabWidget*>()) {
      bool inner = false;
      for (QWidget* up = sheet->parentWidget(); up && up != view; up = up->parentWidget())
        inner = inner || qobject_cast<QTabWidget*>(up) != nullptr;
      if (!inner)
        return sheet;
    }
    return nullptr;
  }

  // Clicks row `row` (from 0) of a list as a person does, and waits for the
  // runtime to take it.
  void clickRow(WindowView* view, ListView* list, int row) {
    QTableView* table = list->table();
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(settle([&] {
      const runtime::ControlSnapshot* shown = view->snapshot().find("?BROWSE:1");
      return actions_.idle() && shown && shown->choice == row + 1;
    })) << "la lista no tomó la fila " << row + 1;
  }

  // The texts of a row of the list, column after column.
  static std::string rowText(ListView* list, int row) {
    std::string text;
    const QAbstractItemModel* model = list->table()->model();
    for (int column = 0; column < model->columnCount(); ++column)
      text += unpadded(model->index(row, column).data().toString().toStdString()) + "|";
    return text;
  }
  // The row the list shows selected, and whether it stands whole in the
  // list's view.
  static std::string selectedText(ListView* list) {
    const QModelIndex at = list->table()->currentIndex();
    if (!at.isValid() || !list->table()->selectionModel()->isRowSelected(at.row(), {}))
      return "(ninguna)";
    return rowText(list, at.row());
  }
  static bool selectedInView(ListView* list) {
    QTableView* table = list->table();
    const QModelIndex at = table->currentIndex();
    return at.isValid() && table->viewport()->rect().contains(table->visualRect(at));
  }
};

// A picker opened from another window (the client type's picker from the
// client picker's filters) opens a title bar's step down and to the right
// of it, so the window underneath still shows its title, even when that
// window fills the work area; where the window underneath stands at the
// area's far corner, the new one still opens inside the area and not over
// its corner.
TEST_F(PickerWindowsTest, AWindowOpenedOverAnotherCascadesFromIt) {
  fullScreen();
  struct Case {
    const char* name;
    bool atCorner;
  } cases[] = {{"llenando el área", false}, {"en la esquina del área", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(frame_->callExport("CLIENTES:ELEGIR@F", 0));
    WindowView* clients = waitView("Elegir un Cliente");
    ASSERT_NE(clients, nullptr);
    QMdiSubWindow* under = frameOf(clients);
    ASSERT_NE(under, nullptr);
    ASSERT_TRUE(settle([&] { return under->isVisible(); }));
    const QRect room = area()->viewport()->rect();
    // As large as the work area, where no place is free of it; or smaller,
    // at the area's far corner.
    if (c.atCorner) {
      under->resize(room.size() * 3 / 4);
      under->move(room.bottomRight() - QPoint(under->width() - 1, under->height() - 1));
    } else {
      under->setGeometry(room);
    }
    const QRect before = under->geometry();
    ASSERT_TRUE(settle([&] { return clickTab(clients, "2) Filtros"); }));
    QAbstractButton* chooseType = button(clients, "Elegir Tipo");
    ASSERT_NE(chooseType, nullptr);
    ASSERT_TRUE(settle([&] { return chooseType->isVisible(); }));
    clickOn(chooseType);
    WindowView* types = waitView("Clientes_Tipos:Elegir");
    ASSERT_NE(types, nullptr);
    QMdiSubWindow* over = frameOf(types);
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(settle([&] { return over->isVisible() && area()->activeSubWindow() == over; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(under->geometry(), before) << "la ventana de abajo se movió";
    EXPECT_TRUE(room.contains(over->geometry())) << "el selector sale del área de trabajo";
    EXPECT_NE(over->geometry().topLeft(), before.topLeft()) << "el selector se abrió justo encima del otro";
    if (!c.atCorner) {
      const int step = over->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, over);
      EXPECT_GE(over->x() - before.x(), step);
      EXPECT_GE(over->y() - before.y(), step) << "el título de la ventana de abajo queda tapado";
    }
    QAbstractButton* cancel = button(types, "Cancelar");
    ASSERT_NE(cancel, nullptr);
    clickOn(cancel);
    ASSERT_TRUE(settle([&] { return frame_->view("Clientes_Tipos:Elegir") == nullptr; }));
    QAbstractButton* closeClients = button(clients, "Cancelar");
    ASSERT_NE(closeClients, nullptr);
    clickOn(closeClients);
    ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
}

// A picker's list takes the height its window has beyond what the search
// tabs need, and follows the window's height: the sheet under it shows no
// empty pane under its entries and keeps its height as the window grows or
// shrinks. The same for the code-table pickers and the client picker.
TEST_F(PickerWindowsTest, AListTakesTheWindowsFreeHeight) {
  fullScreen();
  struct Case {
    const char* exported;
    const char* window;
  } cases[] = {{"TAB_TEL_TIPOS:ELEGIR@F", "Tab_Tel_Tipos:Elegir"},
               {"CLIENTES_TIPOS:ELEGIR@F", "Clientes_Tipos:Elegir"},
               {"CLIENTES:ELEGIR@F", "Elegir un Cliente"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(frame_->callExport(c.exported, 0));
    WindowView* picker = waitView(c.window);
    ASSERT_NE(picker, nullptr);
    QMdiSubWindow* sub = frameOf(picker);
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(settle([&] { return sub->isVisible(); }));
    grabWhole(sub);
    ListView* list = listIn(picker);
    QTabWidget* sheet = outerSheet(picker);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(sheet, nullptr);
    EXPECT_LE(sheet->height(), sheet->sizeHint().height() + 2)
        << "la hoja muestra " << sheet->height() - sheet->sizeHint().height() << " px vacíos";
    const int listBefore = list->height();
    const int sheetBefore = sheet->height();
    // Taller where the work area has room below the window, else shorter.
    const QRect room = area()->viewport()->rect();
    const int change = sub->geometry().bottom() + 120 <= room.bottom() ? 100 : -100;
    sub->resize(sub->width(), sub->height() + change);
    grabWhole(sub);
    EXPECT_NEAR(list->height() - listBefore, change, 3) << "la lista no sigue la altura de la ventana";
    EXPECT_EQ(sheet->height(), sheetBefore);
    QAbstractButton* close = button(picker, "Cancelar");
    ASSERT_NE(close, nullptr);
    clickOn(close);
    ASSERT_TRUE(settle([&] { return frame_->view(c.window) == nullptr; }));
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
}

// A picker's list shows as many rows as fit in it, filled from the table
// down to its bottom, whatever the window's size: on opening, made shorter,
// or maximised. The selected row stays selected and in view, and PgDn on
// the last row shows the rows after it, as many as the list shows. The phone
// types' picker describes ten rows; the test adds 150 types after the demo's.
TEST_F(PickerWindowsTest, AResizedPickerShowsAsManyRowsAsFit) {
  fullScreen();
  constexpr int kAdded = 150;
  const auto added = [](int n) { return QString("Zona %1").arg(n, 3, 10, QChar('0')).toStdString(); };
  struct AddedTypes {
    explicit AddedTypes(const std::function<std::string(int)>& name) {
      db::Connection& connection = db::ThreadConnection::get();
      connection.begin();
      for (int n = 1; n <= kAdded; ++n)
        connection.execute("INSERT INTO TAB_TEL_TIPOS (ID_TIPO_TEL, DESCRIPCION) VALUES (?, ?)",
                           {db::SqlValue::text("QF" + std::to_string(1000 + n)), db::SqlValue::text(name(n))});
      connection.commit();
    }
    ~AddedTypes() { db::ThreadConnection::get().execute("DELETE FROM TAB_TEL_TIPOS WHERE ID_TIPO_TEL STARTING WITH 'QF'"); }
    AddedTypes(const AddedTypes&) = delete;
    AddedTypes& operator=(const AddedTypes&) = delete;
  } addedTypes(added);

  const auto description = [](ListView* list, int row) {
    return unpadded(list->table()->model()->index(row, 1).data().toString().toStdString());
  };
  const auto whole = [](ListView* list) {
    QTableView* table = list->table();
    const int row = table->verticalHeader()->defaultSectionSize();
    return row > 0 ? table->viewport()->height() / row : 0;
  };
  // Every row that shows whole has a row of the table, and no more rows
  // are held than show.
  const auto filled = [&](ListView* list) {
    const int rows = whole(list);
    return actions_.idle() && rows > 0 && list->table()->model()->rowCount() == rows &&
           !description(list, rows - 1).empty();
  };
  struct Case {
    const char* name;
    std::function<void(QMdiSubWindow*)> size;
    bool taller;
  } cases[] = {
      {"más baja", [](QMdiSubWindow* sub) { sub->resize(sub->width(), sub->height() - 100); }, false},
      {"maximizada", [](QMdiSubWindow* sub) { sub->showMaximized(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(frame_->callExport("TAB_TEL_TIPOS:ELEGIR@F", 0));
    WindowView* picker = waitView("Tab_Tel_Tipos:Elegir");
    ASSERT_NE(picker, nullptr);
    QMdiSubWindow* sub = frameOf(picker);
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(settle([&] { return sub->isVisible(); }));
    ListView* list = listIn(picker);
    ASSERT_NE(list, nullptr);
    grabWhole(sub);
    ASSERT_TRUE(settle([&] { return filled(list); })) << "la lista abierta muestra filas vacías";
    // The rows in the picker's order: the demo's, then the ones added.
    std::vector<std::string> order;
    for (int row = 0; row < list->table()->model()->rowCount() && description(list, row) != added(1); ++row)
      order.push_back(description(list, row));
    ASSERT_LT(static_cast<int>(order.size()), list->table()->model()->rowCount()) << "no se ven las filas agregadas";
    for (int n = 1; n <= kAdded; ++n)
      order.push_back(added(n));
    const int before = whole(list);
    ASSERT_NO_FATAL_FAILURE(clickRow(picker, list, 2));
    const std::string chosen = selectedText(list);
    c.size(sub);
    grabWhole(sub);
    ASSERT_TRUE(settle([&] { return filled(list) && whole(list) != before; }))
        << "la lista muestra " << list->table()->model()->rowCount() << " filas donde caben " << whole(list);
    EXPECT_EQ(whole(list) > before, c.taller);
    EXPECT_EQ(description(list, 0), order[0]) << "la lista no sigue desde su primera fila";
    EXPECT_EQ(selectedText(list), chosen);
    EXPECT_TRUE(selectedInView(list)) << "la fila elegida no está a la vista";
    // PgDn on the last row shows the rows after it, a list's worth.
    const int rows = whole(list);
    ASSERT_NO_FATAL_FAILURE(clickRow(picker, list, rows - 1));
    const auto last = std::find(order.begin(), order.end(), description(list, rows - 1));
    ASSERT_NE(last, order.end());
    const auto at = static_cast<std::size_t>(last - order.begin());
    ASSERT_LT(at + static_cast<std::size_t>(rows), order.size());
    QTest::keyClick(list->table(), Qt::Key_PageDown);
    EXPECT_TRUE(settle([&] { return actions_.idle() && description(list, 0) == order[at + 1]; }))
        << "la primera fila tras AvPág es " << description(list, 0) << " y no " << order[at + 1];
    grabWhole(sub);
    EXPECT_TRUE(filled(list));
    EXPECT_EQ(selectedText(list).substr(selectedText(list).find('|') + 1),
              order[at + static_cast<std::size_t>(rows)] + "|");
    EXPECT_TRUE(selectedInView(list));
    QAbstractButton* close = button(picker, "Cancelar");
    ASSERT_NE(close, nullptr);
    clickOn(close);
    ASSERT_TRUE(settle([&] { return frame_->view("Tab_Tel_Tipos:Elegir") == nullptr; }));
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
}

// The formula editor's field list shows each field's name whole: its
// second column shows nothing for fields, and the names take its room (the
// list scrolling sideways for a name longer than the list), for whichever
// table is chosen. The function list, whose two columns both show, keeps
// its columns as its format gives them.
TEST_F(PickerWindowsTest, AColumnShowsTheNamesItListsWhole) {
  fullScreen();
  ASSERT_TRUE(frame_->startExport("PRECIO:FORMULADOR@FRsc"));
  WindowView* editor = waitView("Precio:Formulador");
  ASSERT_NE(editor, nullptr);
  grabWhole(editor);
  auto listOf = [&](const char* use) -> ListView* {
    QWidget* widget = editor->widgetOf(editor->snapshot().find(use) ? editor->snapshot().find(use)->number : 0);
    return dynamic_cast<ListView*>(widget);
  };
  ListView* tables = listOf("?TABLAS");
  ListView* fields = listOf("?CAMPOS");
  ASSERT_NE(tables, nullptr);
  ASSERT_NE(fields, nullptr);
  for (int row : {0, 1}) {
    SCOPED_TRACE("tabla " + std::to_string(row + 1));
    QTableView* table = tables->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    ASSERT_TRUE(settle([&] {
      const runtime::ControlSnapshot* shown = editor->snapshot().find("?TABLAS");
      return actions_.idle() && shown && shown->choice == row + 1;
    }));
    grabWhole(editor);
    QTableView* names = fields->table();
    ASSERT_GT(names->model()->rowCount(), 3);
    const QFontMetrics metrics(names->font());
    int cut = 0;
    std::string example;
    for (int r = 0; r < names->model()->rowCount(); ++r) {
      const QString name = names->model()->index(r, 0).data().toString().trimmed();
      if (metrics.horizontalAdvance(name) + 6 > names->columnWidth(0)) {
        ++cut;
        example = name.toStdString();
      }
    }
    EXPECT_EQ(cut, 0) << "nombres cortados, como " << example << ", en " << names->columnWidth(0) << " px";
  }
  QAbstractButton* cancel = button(editor, "Cancelar");
  ASSERT_NE(cancel, nullptr);
  clickOn(cancel);
  ASSERT_TRUE(settle([&] { return frame_->view("Precio:Formulador") == nullptr; }));
}

// After a change a picker keeps the row that was changed, selected and in
// view: a town changed through the town picker's "&Cambiar" and its form's
// "Aceptar", and a client chosen in the menu's client picker and saved in
// his form, after which the picker comes back on him, not on the first
// client.
TEST_F(PickerWindowsTest, AfterAChangeThePickerKeepsTheRowChanged) {
  fullScreen();
  QString said;
  answerBoxes("&Aceptar", &said);
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* picker;
    const char* form;
    const char* choose;  ///< The picker's button that opens the form.
  } cases[] = {
      {"Cambiar en el selector de localidades", [&] { frame_->callExport("TAB_LOCALIDADES:ELEGIR@F", 0); },
       "Elegir una Localidad", "Tab_Localidades:Ficha", "&Cambiar"},
      {"Clientes del menú", [&] { start("MENU:CLIENTES_FICHA@F", {}); }, "Elegir un Cliente", "Clientes:Ficha",
       "Elegir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    WindowView* picker = waitView(c.picker);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(settle([&] { return frameOf(picker) && frameOf(picker)->isVisible(); }));
    grabWhole(picker);
    ListView* list = listIn(picker);
    ASSERT_NE(list, nullptr);
    // The last row the list shows whole, well below the first.
    QTableView* table = list->table();
    int row = table->rowAt(table->viewport()->height() - 1);
    if (row < 0) row = table->model()->rowCount();
    row -= 1;
    ASSERT_GE(row, 4) << "la lista muestra muy pocas filas";
    ASSERT_NO_FATAL_FAILURE(clickRow(picker, list, row));
    const std::string chosen = selectedText(list);
    ASSERT_NE(chosen, rowText(list, 0));
    QAbstractButton* open = button(picker, c.choose);
    ASSERT_NE(open, nullptr);
    clickOn(open);
    WindowView* form = waitView(c.form);
    ASSERT_NE(form, nullptr) << said.toStdString();
    QAbstractButton* accept = button(form, "Aceptar");
    ASSERT_NE(accept, nullptr);
    clickOn(accept);
    ASSERT_TRUE(settle([&] { return frame_->view(c.form) == nullptr; })) << said.toStdString();
    picker = waitView(c.picker);
    ASSERT_NE(picker, nullptr);
    list = listIn(picker);
    ASSERT_NE(list, nullptr);
    grabWhole(picker);
    EXPECT_EQ(selectedText(list), chosen);
    EXPECT_TRUE(selectedInView(list)) << "la fila cambiada no está a la vista";
    QAbstractButton* close = button(picker, "Cancelar");
    ASSERT_NE(close, nullptr);
    clickOn(close);
    ASSERT_TRUE(settle([&] { return frame_->view(c.picker) == nullptr; }));
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
}

}  // namespace
}  // namespace kantova::desktop
