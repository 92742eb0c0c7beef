// What a person types and drags reaches the runtime as typed: every
// character typed on a list reaches its locator, the keys that move the focus
// in a record form move it as the runtime does (the highlight following), and
// a column width dragged is the one the list's saved format keeps.
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOption>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

#include "platform/desktop/ListView.h"
#include "platform/desktop/ShapeWidget.h"
#include "platform/desktop/tests/DesktopFixture.h"

namespace kantova::desktop {
namespace {

class KeysAndFocusTest : public DesktopFixture {
 protected:
  // The cells of the row the runtime selects in a list, joined by "|".
  static std::string selectedRow(WindowView* view, const char* list) {
    const runtime::ControlSnapshot* control = view->snapshot().find(list);
    if (!control || control->choice < 1 ||
        control->choice > static_cast<int>(control->cells.size()))
      return "ninguna";
    std::string row;
    for (const std::string& cell : control->cells[static_cast<std::size_t>(control->choice - 1)])
      row += unpadded(cell) + "|";
    return row;
  }

  // The number of the control the keyboard is in, as the view draws it: the
  // innermost, not the sheet or tab around it.
  static int keyboardControl(WindowView* view) {
    int inside = 0;
    for (const auto& control : view->snapshot().controls)
      if (QWidget* widget = view->widgetOf(control.number))
        if (QApplication::focusWidget() && (widget == QApplication::focusWidget() ||
                                            widget->isAncestorOf(QApplication::focusWidget())))
          if (inside == 0 || view->widgetOf(inside)->isAncestorOf(widget))
            inside = control.number;
    return inside;
  }

  // Whether the blue frame of the focus highlight stands around the widget
  // of a control, and around no other.
  static bool framedAlone(WindowView* view, int number) {
    QWidget* widget = view->widgetOf(number);
    int frames = 0;
    bool around = false;
    for (QWidget* child : view->findChildren<QWidget*>())
      if (auto* shape = dynamic_cast<ShapeWidget*>(child);
          shape && shape->isVisible() && shape->fill() == QColor(0, 128, 255)) {
        ++frames;
        around = around || (widget && shape->parentWidget() == widget->parentWidget() &&
                            shape->geometry().contains(widget->geometry()) &&
                            shape->geometry() != widget->geometry());
      }
    return frames == 1 && around;
  }

  static bool highlighted(WindowView* view, int number) {
    const runtime::ControlSnapshot* control = view->snapshot().find(number);
    return control && control->background == runtime::Rgb{192, 255, 255};
  }

  // How many blue frames of the focus highlight the view shows.
  static int frames(WindowView* view) {
    int shown = 0;
    for (QWidget* child : view->findChildren<QWidget*>())
      if (auto* shape = dynamic_cast<ShapeWidget*>(child);
          shape && shape->isVisible() && shape->fill() == QColor(0, 128, 255))
        ++shown;
    return shown;
  }

  // Whether the widget draws the keyboard's focus mark, as the style reads it.
  static bool focusMarked(QWidget* widget) {
    if (!widget)
      return false;
    QStyleOption option;
    option.initFrom(widget);
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
  }

  // Where the keyboard is, as the person sees it: the runtime's focus and
  // the toolkit's keyboard on that control; an input control in the light
  // cyan inside the only blue frame, a button or a field only shown with the
  // keyboard's focus mark and no frame anywhere.
  static bool shownAt(WindowView* view, const char* use) {
    const runtime::ControlSnapshot* control = view->snapshot().find(use);
    if (!control || view->snapshot().focus != control->number || keyboardControl(view) != control->number)
      return false;
    if (control->kind == runtime::ControlKind::Button || control->readOnly)
      return focusMarked(QApplication::focusWidget()) && frames(view) == 0;
    return highlighted(view, control->number) && framedAlone(view, control->number);
  }

  static std::string whereShown(WindowView* view) {
    const runtime::ControlSnapshot* focus = view->snapshot().find(view->snapshot().focus);
    const runtime::ControlSnapshot* keyboard = view->snapshot().find(keyboardControl(view));
    return std::string("el foco está en ") + (focus ? focus->use : "ninguno") + ", el teclado en " +
           (keyboard ? keyboard->use : "ninguno") + ", marcos azules: " + std::to_string(frames(view)) +
           ", marca de foco: " + (focusMarked(QApplication::focusWidget()) ? "sí" : "no");
  }

  // The menu bar's item at the end of a path of captions.
  QAction* menuItem(const QStringList& path) {
    QList<QAction*> actions = frame_->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
      found = nullptr;
      for (QAction* action : actions)
        if (QString(action->text()).remove('&') == caption)
          found = action;
      if (!found)
        return nullptr;
      if (found->menu())
        actions = found->menu()->actions();
    }
    return found;
  }

  void choose(const QStringList& path) {
    QAction* item = menuItem(path);
    ASSERT_NE(item, nullptr) << path.join(" > ").toStdString();
    item->trigger();
  }

  // Chooses a client in "Elegir un Cliente" as a person does: the name
  // typed into the locator, then "Elegir".
  void chooseClient(const QString& name) {
    WindowView* picker = waitView("Elegir un Cliente");
    ASSERT_NE(picker, nullptr);
    QLineEdit* locator = nullptr;
    ASSERT_TRUE(settle([&] {
      return (locator = child<QLineEdit>(picker, "?CLI:RAZON_SOCIAL")) != nullptr && locator->isVisible();
    }));
    QTest::mouseClick(locator, Qt::LeftButton, {}, QPoint(4, locator->height() / 2));
    ASSERT_TRUE(settle([&] { return locator->hasFocus(); }));
    locator->selectAll();
    typeKeys(locator, name);
    ASSERT_TRUE(settle([&] { return actions_.idle(); }));
    click(picker, "Elegir");
    ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; })) << "Elegir no eligió";
  }
};

// Accented letters, ñ, the blank, the comma and the hyphen are typed on a
// list as on any other key: its locator shows them, and the list stands on
// the row they begin (the client "Gómez Ricardo", not "Gómez Laura" for
// "gómez r"; "Núñez, Valeria", whose name was given with a comma).
TEST_F(KeysAndFocusTest, EveryCharacterTypedOnAListReachesItsLocator) {
  const struct {
    const char* call;
    const char* window;
    const char* locator;  // The entry that shows what the locator took.
    QString typed;
    const char* shown;
    const char* row;  // A cell of the row the list then stands on.
  } cases[] = {
      {"CLIENTES:ELEGIR@F", "Elegir un Cliente", "?CLI:RAZON_SOCIAL", QString::fromUtf8("gómez r"),
       "GÓMEZ R", "Gómez Ricardo"},
      {"CLIENTES:ELEGIR@F", "Elegir un Cliente", "?CLI:RAZON_SOCIAL", QString::fromUtf8("núñez, v"),
       "NÚÑEZ, V", "Núñez, Valeria"},
      {"CBTES_LOTES:ELEGIR@F", "Cbtes_Lotes:Elegir", "?CBTL:LOTE", "fac-2026-11", "FAC-2026-11",
       "FAC-2026-11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    ASSERT_TRUE(frame_->callExport(c.call, 4));
    WindowView* picker = waitView(c.window);
    ASSERT_NE(picker, nullptr);
    ListView* list = listIn(picker);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0; }));
    typeKeys(list->table(), c.typed);
    EXPECT_TRUE(settle([&] {
      const runtime::ControlSnapshot* shown = picker->snapshot().find(c.locator);
      return actions_.idle() && shown && shown->contents == c.shown &&
             selectedRow(picker, "?BROWSE:1").find(std::string(c.row) + "|") != std::string::npos;
    })) << "el localizador muestra \""
        << picker->snapshot().find(c.locator)->contents << "\", la lista está en "
        << selectedRow(picker, "?BROWSE:1");
    QTest::keyClick(list->table(), Qt::Key_Escape);
    ASSERT_TRUE(settle([&] { return frame_->view(c.window) == nullptr; }));
  }
}

// In an entry of a record form Down and Enter move to the next field and Up
// back, as Tab and Shift+Tab do; the runtime moves its focus, the keyboard
// follows, and the light cyan and the blue frame leave the field left for the
// field reached.
TEST_F(KeysAndFocusTest, KeysMoveTheFocusInARecordFormAsTheRuntimeDoes) {
  ASSERT_TRUE(frame_->callExport("TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb"));
  WindowView* picker = waitView("Tab_Provincias:ElegirConPais");
  ASSERT_NE(picker, nullptr);
  click(picker, "&Agregar");
  WindowView* form = waitView("Tab_Provincias:Ficha");
  ASSERT_NE(form, nullptr);
  QLineEdit* name = nullptr;
  ASSERT_TRUE(settle([&] { return (name = child<QLineEdit>(form, "?PROV:DESCRIPCION")) != nullptr; }));
  const int first = form->snapshot().find("?PROV:DESCRIPCION")->number;

  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* reached;
  } cases[] = {
      {Qt::Key_Down, Qt::NoModifier, "?PROV:ID_PAIS"},
      {Qt::Key_Return, Qt::NoModifier, "?PROV:ID_PAIS"},
      {Qt::Key_Tab, Qt::NoModifier, "?PROV:ID_PAIS"},
      {Qt::Key_Up, Qt::NoModifier, "?PROV:ID_PROVINCIA"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "?PROV:ID_PROVINCIA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reached);
    SCOPED_TRACE(QTest::toString(QKeySequence(c.key)));
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(settle([&] {
      return actions_.idle() && form->snapshot().focus == first && highlighted(form, first) &&
             framedAlone(form, first);
    }));
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    const int reached = form->snapshot().find(c.reached)->number;
    EXPECT_TRUE(settle([&] {
      return actions_.idle() && form->snapshot().focus == reached && keyboardControl(form) == reached;
    })) << "el foco está en " << form->snapshot().find(form->snapshot().focus)->use << ", el teclado en "
        << keyboardControl(form);
    EXPECT_TRUE(highlighted(form, reached)) << "el campo con el cursor no está resaltado";
    EXPECT_TRUE(framedAlone(form, reached)) << "el marco azul no rodea solo al campo con el cursor";
    EXPECT_FALSE(highlighted(form, first)) << "el campo que se dejó sigue resaltado";
  }
  // What is typed at once after such a key goes to the field reached, not
  // to the one left, however soon the runtime answers.
  QTest::mouseClick(name, Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return actions_.idle() && form->snapshot().focus == first; }));
  QTest::keyClick(name, Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClicks(name, "ZZ");
  EXPECT_TRUE(settle([&] {
    return actions_.idle() && form->snapshot().find("?PROV:ID_PROVINCIA")->contents == "ZZ";
  })) << form->snapshot().find("?PROV:ID_PROVINCIA")->contents;
  EXPECT_EQ(form->snapshot().find("?PROV:DESCRIPCION")->contents, "");
  EXPECT_EQ(name->text(), "");
  answerBoxes("No");
  click(form, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Provincias:Ficha") == nullptr; }));
  click(picker, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Provincias:ElegirConPais") == nullptr; }));
}

// Each sort tab keeps its own widths: a column dragged wider on one tab
// shows at the format's width on another, and wide again back on the first.
TEST_F(KeysAndFocusTest, EachSortTabShowsItsOwnWidths) {
  execute("DELETE FROM XLISTAS_FORMATOS WHERE PROCEDIMIENTO = 'Tab_Paises:Elegir'");
  ASSERT_TRUE(frame_->callExport("TAB_PAISES:ELEGIR@F", 4));
  WindowView* picker = waitView("Tab_Paises:Elegir");
  ASSERT_NE(picker, nullptr);
  ListView* list = listIn(picker);
  ASSERT_NE(list, nullptr);
  QTableView* table = list->table();
  ASSERT_TRUE(settle([&] { return table->model()->rowCount() > 0 && actions_.idle(); }));
  const int designed = picker->snapshot().find("?BROWSE:1")->widths[0];
  const int average = QFontMetrics(table->font()).averageCharWidth();
  table->horizontalHeader()->resizeSection(0, designed * 2 * average / 4);
  ASSERT_TRUE(settle([&] { return actions_.idle() && picker->snapshot().find("?BROWSE:1")->widths[0] == designed * 2; }));
  const int wide = table->columnWidth(0);
  QTabWidget* sheet = picker->findChild<QTabWidget*>();
  ASSERT_NE(sheet, nullptr);
  const int first = sheet->currentIndex();
  const int other = first == 0 ? 1 : 0;
  sheet->setCurrentIndex(other);
  ASSERT_TRUE(settle([&] { return actions_.idle() && picker->snapshot().find("?BROWSE:1")->widths[0] == designed; }))
      << "la otra pestaña tiene el ancho " << picker->snapshot().find("?BROWSE:1")->widths[0];
  EXPECT_TRUE(settle([&] { return table->columnWidth(0) < wide; })) << table->columnWidth(0);
  sheet->setCurrentIndex(first);
  ASSERT_TRUE(settle([&] { return actions_.idle() && picker->snapshot().find("?BROWSE:1")->widths[0] == designed * 2; }));
  EXPECT_TRUE(settle([&] { return table->columnWidth(0) >= wide - 2; })) << table->columnWidth(0) << " / " << wide;
  QTest::keyClick(table, Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Paises:Elegir") == nullptr; }));
  execute("DELETE FROM XLISTAS_FORMATOS WHERE PROCEDIMIENTO = 'Tab_Paises:Elegir'");
}

// A column a person drags wider is that wide in the list's format: the
// format stored as the window closes keeps the width dragged, not the one
// the window was designed with, and the picker opened again shows it.
TEST_F(KeysAndFocusTest, TheFormatStoredAtCloseKeepsTheWidthDragged) {
  // The product picker has a tab without a sort of its own after the
  // others: its first tab's layout was neither loaded at the opening nor
  // stored at the close.
  const struct {
    const char* open;
    const char* procedure;
    const char* list;
  } cases[] = {{"TAB_PAISES:ELEGIR@F", "Tab_Paises:Elegir", "?BROWSE:1"},
               {"PRODUCTOS:ELEGIR@F", "Productos:Elegir", "?Browse:1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procedure);
    const std::string forget = std::string("DELETE FROM XLISTAS_FORMATOS WHERE PROCEDIMIENTO = '") + c.procedure + "'";
    execute(forget);
    ASSERT_TRUE(frame_->callExport(c.open, 4));
    WindowView* picker = waitView(c.procedure);
    ASSERT_NE(picker, nullptr);
    ListView* list = listIn(picker);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0; }));
    const runtime::ControlSnapshot* before = picker->snapshot().find(c.list);
    ASSERT_NE(before, nullptr);
    ASSERT_GE(before->widths.size(), 2u);
    const int designed = before->widths[0];
    // Dragged to twice the width its heading had, in the list's own font.
    const int average = QFontMetrics(list->table()->font()).averageCharWidth();
    list->table()->horizontalHeader()->resizeSection(0, designed * 2 * average / 4);
    ASSERT_TRUE(settle([&] {
      const runtime::ControlSnapshot* now = picker->snapshot().find(c.list);
      return actions_.idle() && now && now->widths[0] == designed * 2;
    })) << "el programa tiene el ancho "
        << picker->snapshot().find(c.list)->widths[0] << ", se arrastró a " << designed * 2;
    QTest::keyClick(list->table(), Qt::Key_Escape);
    ASSERT_TRUE(settle([&] { return frame_->view(c.procedure) == nullptr; }));
    // The format of the sort tab the picker opened on (it remembers the last
    // one): the only row, the table emptied above.
    std::string stored = query(std::string("SELECT FORMATO FROM XLISTAS_FORMATOS WHERE PROCEDIMIENTO = '") +
                               c.procedure + "'");
    // The first column's width, after the group of columns it may open.
    EXPECT_EQ(stored.substr(stored.find_first_not_of('[')).rfind(std::to_string(designed * 2), 0), 0u) << stored;

    // Opened again, the picker shows the width kept.
    ASSERT_TRUE(frame_->callExport(c.open, 4));
    picker = waitView(c.procedure);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(settle([&] {
      const runtime::ControlSnapshot* now = picker->snapshot().find(c.list);
      return now && !now->widths.empty() && now->widths[0] == designed * 2;
    })) << "abierto otra vez, el ancho es " << picker->snapshot().find(c.list)->widths[0];
    QTest::keyClick(listIn(picker)->table(), Qt::Key_Escape);
    ASSERT_TRUE(settle([&] { return frame_->view(c.procedure) == nullptr; }));
    execute(forget);
  }
}

// The blue frame follows the focus from the client form's number, above its
// tabs, to the surname inside the first tab: one frame, around the field with
// the caret.
TEST_F(KeysAndFocusTest, TheFrameFollowsTheFocusIntoATab) {
  ASSERT_TRUE(frame_->startExport("MENU:CLIENTES_FICHA@F"));
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(settle([&] { return listIn(picker)->table()->model()->rowCount() > 0; }));
  click(picker, "&Elegir");
  WindowView* record = waitView("Clientes:Ficha");
  ASSERT_NE(record, nullptr);
  const int number = record->snapshot().find("?CLI:ID_CLIENTE")->number;
  EXPECT_TRUE(
      settle([&] { return record->snapshot().focus == number && framedAlone(record, number); }));
  QLineEdit* surname = nullptr;
  for (auto* edit : record->findChildren<QLineEdit*>())
    if (edit->objectName().startsWith("?CLI:APELLIDO") && edit->isVisible()) surname = edit;
  ASSERT_NE(surname, nullptr);
  const int reached = record->snapshot().find(surname->objectName().toStdString())->number;
  QTest::mouseClick(surname, Qt::LeftButton);
  EXPECT_TRUE(settle([&] {
    return actions_.idle() && record->snapshot().focus == reached && framedAlone(record, reached);
  })) << "el marco azul no rodea solo al apellido";
  click(record, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; }));
  picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  QTest::keyClick(listIn(picker)->table(), Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
}

// Three windows opened as a person opens them: where the keyboard is shows
// at once, and Tab and Shift+Tab take the runtime's focus and the keyboard
// together through the controls a person can change, in the window's order
// (the date entries of the lower tab in front included), the light cyan and
// the blue frame on the entry reached, the focus mark on a button reached.
// What is typed then goes to the control shown, and Enter on a button
// presses it.
TEST_F(KeysAndFocusTest, TheKeyboardShowsWhereTheRuntimeHasTheFocus) {
  struct Step {
    Qt::Key key;
    const char* reached;
  };
  const struct {
    const char* window;
    std::function<void()> open;
    const char* opening;
    std::vector<Step> steps;
    // What is typed once the steps are done, where it must show, and where
    // the Tab that accepts it takes the keyboard.
    const char* typed;
    const char* typedInto;
    const char* typedThen;
    std::function<void(WindowView*)> close;
  } cases[] = {
      {"Contrato:Facturar",
       [&] {
         choose({"Ventas", "Facturar un contrato"});
         chooseClient(QString::fromUtf8("Acuña"));
       },
       "?Loc:Id_Tipo_Cbte2",
       {{Qt::Key_Tab, "?Loc:FechaCbte"},
        {Qt::Key_Tab, "?Calendar"},
        {Qt::Key_Tab, "?Loc:FechaItems"},
        {Qt::Key_Backtab, "?Calendar"},
        {Qt::Key_Backtab, "?Loc:FechaCbte"}},
       "05/12/2026",
       "?Loc:FechaCbte",
       "?Calendar",
       [&](WindowView* billing) {
         // Shift+Tab back over the type's entry and its lookup button wraps
         // to "&Cancelar", the last control; Enter presses it.
         for (const char* back : {"?Loc:FechaCbte", "?Loc:Id_Tipo_Cbte2", "?LookupTipo", "?Cancelar"}) {
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
           ASSERT_TRUE(settle([&] { return actions_.idle() && shownAt(billing, back); }))
               << back << ": " << whereShown(billing);
         }
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
       }},
      {"Cbte:CambiarEstado",
       [&] { choose({"Ventas", "Comprobantes", "Cambiar el estado de un comprobante"}); },
       "?LOC:ID_TRANS",
       {{Qt::Key_Tab, "?LOC:ID_ESTADO_CBTE"},
        {Qt::Key_Tab, "?BuscarEstado"},
        {Qt::Key_Tab, "?LOC:ID_MOTIVO_ESTADO"},
        {Qt::Key_Backtab, "?BuscarEstado"},
        {Qt::Key_Backtab, "?LOC:ID_ESTADO_CBTE"}},
       "2",
       "?LOC:ID_ESTADO_CBTE",
       "?BuscarEstado",
       [&](WindowView* state) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
      {"Ficha del Contrato",
       [&] {
         choose({"Clientes", "Contratos de un cliente"});
         chooseClient(QString::fromUtf8("Acuña"));
         WindowView* contracts = waitView("Contratos:Cli");
         ASSERT_NE(contracts, nullptr);
         ASSERT_TRUE(settle([&] { return listIn(contracts)->table()->model()->rowCount() > 0 && actions_.idle(); }));
         click(contracts, "Ver");
       },
       // Only shown: it opens on its first field, read-only, with the
       // keyboard's mark; Tab goes from button to button.
       "?CONT:Id_Tipo_Con",
       {{Qt::Key_Tab, "?CallLookupTipo"}, {Qt::Key_Tab, "?CalendarDesde"}, {Qt::Key_Backtab, "?CallLookupTipo"}},
       nullptr,
       nullptr,
       nullptr,
       [&](WindowView* form) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
      // The same form opened to change the contract, right after: it opens
      // where its own runtime says, not where the one only shown did.
      {"Ficha del Contrato",
       [&] { click(waitView("Contratos:Cli"), "Cambiar"); },
       "?CONT:Activo",
       {{Qt::Key_Tab, "?CONT:Flag_Renov_Auto"}, {Qt::Key_Backtab, "?CONT:Activo"}},
       nullptr,
       nullptr,
       nullptr,
       [&](WindowView* form) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    c.open();
    if (HasFatalFailure())
      return;
    WindowView* view = waitView(c.window);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(settle([&] { return actions_.idle() && shownAt(view, c.opening); })) << whereShown(view);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.reached);
      QWidget* keyboard = QApplication::focusWidget();
      ASSERT_NE(keyboard, nullptr);
      QTest::keyClick(keyboard, step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      EXPECT_TRUE(settle([&] { return actions_.idle() && shownAt(view, step.reached); })) << whereShown(view);
    }
    if (c.typed) {
      // Typed at once, a key each 50 ms, into the control shown; Tab accepts it.
      auto* entry = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(entry, nullptr) << whereShown(view);
      entry->selectAll();
      QTest::keyClicks(entry, c.typed, Qt::NoModifier, 50);
      QTest::keyClick(entry, Qt::Key_Tab);
      // The keyboard has moved on too: a key pressed while the Tab is on its
      // way would start from the entry.
      EXPECT_TRUE(settle([&] {
        return actions_.idle() &&
               QString::fromStdString(view->snapshot().find(c.typedInto)->contents).trimmed() == c.typed &&
               shownAt(view, c.typedThen);
      })) << view->snapshot().find(c.typedInto)->contents << "; " << whereShown(view);
    }
    c.close(view);
    EXPECT_TRUE(settle([&] { return frame_->view(c.window) == nullptr; })) << whereShown(view);
  }
  WindowView* contracts = waitView("Contratos:Cli");
  ASSERT_NE(contracts, nullptr);
  click(contracts, "Salir");
  ASSERT_TRUE(settle([&] { return frame_->view("Contratos:Cli") == nullptr; }));
}

}  // namespace
}  // namespace kantova::desktop
