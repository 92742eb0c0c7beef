// Lists, the mouse and the driver's dialogs on the offscreen platform: pages
// read as a person scrolls, the list's menu at a right click, focus moved by
// a click, record forms filled and saved from their pickers, a picker's keys
// typed at once into its locator, and a picker inside the work area the docks
// leave.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/ListView.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"

namespace kantova::desktop {
namespace {

// The zone picker with tags keeps its marks in this kind of the memory tags.
constexpr runtime::Long kZoneTags = 260;

class ListInteractionTest : public DesktopFixture {
protected:
  // Types into an entry as a person does, key by key, after clearing it,
  // and accepts it with Tab; the next entry is typed into once the runtime
  // moved its focus (keys typed sooner follow the runtime's focus).
  void typeInto(QWidget* view, const char* use, const QString& text) {
    auto* edit = child<QLineEdit>(view, use);
    ASSERT_NE(edit, nullptr) << use;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeKeys(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(settle([&] { return actions_.idle(); }));
    QTest::qWait(600);
  }

  // The widget the keyboard types into, named for a failure's message.
  static std::string keyboardName() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
      return "nada";
    return focus->metaObject()->className() + std::string(" ") + focus->objectName().toStdString();
  }

  // Whether the keyboard is in the widget of the control the runtime's focus
  // is on (a list's in its table).
  static bool keysInRuntimeFocus(WindowView* view) {
    QWidget* keys = QApplication::focusWidget();
    QWidget* focused = view->widgetOf(view->snapshot().focus);
    return keys && focused && (keys == focused || focused->isAncestorOf(keys));
  }

  // Whether the table's selected row is the one the runtime selects in the
  // list, both holding the cell `cell` when one is given.
  static bool showsRuntimeRow(WindowView* view, const char* list, const QString& cell = {}) {
    const runtime::ControlSnapshot* control = view->snapshot().find(list);
    auto* shown = dynamic_cast<ListView*>(control ? view->widgetOf(control->number) : nullptr);
    if (!shown || control->choice < 1 || control->choice > static_cast<int>(control->cells.size()))
      return false;
    QTableView* table = shown->table();
    const int row = control->choice - 1;
    if (table->currentIndex().row() != row || !table->selectionModel()->isRowSelected(row, {}))
      return false;
    if (cell.isEmpty())
      return true;
    bool runtimeHas = false;
    bool tableHas = false;
    for (const std::string& value : control->cells[static_cast<std::size_t>(row)])
      runtimeHas = runtimeHas || QString::fromStdString(value).trimmed() == cell;
    for (int column = 0; column < table->model()->columnCount(); ++column)
      tableHas = tableHas || table->model()->index(row, column).data().toString().trimmed() == cell;
    return runtimeHas && tableHas;
  }

  // What the runtime selects in a list and what the table shows selected,
  // for a failure's message.
  static std::string rowsSelected(WindowView* view, const char* list) {
    const runtime::ControlSnapshot* control = view->snapshot().find(list);
    auto* shown = dynamic_cast<ListView*>(control ? view->widgetOf(control->number) : nullptr);
    if (!shown)
      return "sin lista";
    std::string said = "el programa elige la fila " + std::to_string(control->choice);
    if (control->choice > 0 && control->choice <= static_cast<int>(control->cells.size()))
      for (const std::string& cell : control->cells[static_cast<std::size_t>(control->choice - 1)])
        said += " | " + cell;
    const int row = shown->table()->currentIndex().row();
    said += "; la tabla muestra la fila " + std::to_string(row + 1);
    for (int column = 0; row >= 0 && column < shown->table()->model()->columnCount(); ++column)
      said += " | " + shown->table()->model()->index(row, column).data().toString().toStdString();
    return said;
  }

  // The runtime's snapshot of a control of the view, once the view shows it.
  static const runtime::ControlSnapshot* control(WindowView* view, const char* use) {
    return view->snapshot().find(use);
  }
};

// A list shows one page of the view: the keys, the wheel and the page bar ask
// the runtime for other pages, and the table shows the page it publishes,
// never more rows than the page, with the bar where the page stands.
TEST_F(ListInteractionTest, ScrollingPagesThroughTheView) {
  fullScreen();
  for (int i = 1; i <= 30; ++i) {
    char code[8];
    char name[16];
    std::snprintf(code, sizeof code, "T%02d", i);
    std::snprintf(name, sizeof name, "Tipo %02d", i);
    execute(std::string("INSERT INTO TAB_TEL_TIPOS (ID_TIPO_TEL, DESCRIPCION) VALUES ('") + code + "', '" +
            name + "')");
  }
  ASSERT_TRUE(frame_->callExport("TAB_TEL_TIPOS:ELEGIR@F", 4));
  WindowView* view = waitView("Tab_Tel_Tipos:Elegir");
  ASSERT_NE(view, nullptr);
  auto* sheet = view->findChild<QTabWidget*>();
  ASSERT_NE(sheet, nullptr);
  sheet->setCurrentIndex(0);  // "Por Descripción": the demo's five types, then the thirty.
  auto* list = listIn(view);
  ASSERT_NE(list, nullptr);
  QTableView* table = list->table();
  QScrollBar* bar = list->pageBar();
  auto first = [&] { return table->model()->index(0, 1).data().toString().trimmed(); };
  // The window as tall as shows ten rows whole: the list's pages are of ten.
  auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  ASSERT_NE(sub, nullptr);
  ASSERT_TRUE(settle([&] { return sub->isVisible() && table->model()->rowCount() > 0; }));
  const int rowHeight = table->verticalHeader()->defaultSectionSize();
  sub->resize(sub->width(), sub->height() + 10 * rowHeight - table->viewport()->height());
  ASSERT_TRUE(settle([&] { return first() == "Celular" && table->model()->rowCount() == 10; }))
      << first().toStdString() << ", " << table->model()->rowCount() << " filas en "
      << table->viewport()->height() << " px de " << table->verticalHeader()->defaultSectionSize();

  auto wheel = [&](int notches) {
    QPoint at = table->viewport()->rect().center();
    QWheelEvent event(at, table->viewport()->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->viewport(), &event);
  };
  const struct {
    const char* what;
    std::function<void()> act;
    const char* firstRow;
    int barAt;  // 0 at the top, 100 at the bottom, 50 between
  } steps[] = {
      {"End", [&] { QTest::keyClick(table, Qt::Key_End); }, "Tipo 21", 100},
      {"Home", [&] { QTest::keyClick(table, Qt::Key_Home); }, "Celular", 0},
      {"bar: a page down", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }, "Tipo 06", 50},
      {"wheel: a notch up, three rows", [&] { wheel(1); }, "Tipo 03", 50},
      {"PgDn twice: to the page's foot, then the next page",
       [&] {
         QTest::keyClick(table, Qt::Key_PageDown);
         settle([&] { return actions_.idle() && table->currentIndex().row() == 9; });
         QTest::keyClick(table, Qt::Key_PageDown);
       },
       "Tipo 13", 50},
      {"bar: to the bottom", [&] { bar->triggerAction(QAbstractSlider::SliderToMaximum); }, "Tipo 21", 100},
      {"bar: to the top", [&] { bar->triggerAction(QAbstractSlider::SliderToMinimum); }, "Celular", 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_TRUE(settle([&] { return first() == step.firstRow && bar->value() == step.barAt; }))
        << first().toStdString() << ", barra en " << bar->value();
    EXPECT_EQ(table->model()->rowCount(), 10);
    EXPECT_TRUE(bar->isVisible());
  }
  click(view, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Tel_Tipos:Elegir") == nullptr; }));
  execute("DELETE FROM TAB_TEL_TIPOS WHERE ID_TIPO_TEL STARTING WITH 'T'");
}

// A right click on a row of the zone picker with tags opens the list's own
// menu through the front; choosing "&Marcar" marks the row under the mouse,
// and the tag column shows the marked dot instead of the empty one.
TEST_F(ListInteractionTest, ARightClickOpensTheListsMenuAndItsItemActs) {
  // No zone marked yet, as the test expects; and none left marked after it
  // (the set outlives the window, and a marked set makes the picker ask at
  // its next opening).
  data::NEWTAG_POSM(kZoneTags);
  struct Unmark {
    ~Unmark() { data::NEWTAG_POSM(kZoneTags); }
  } unmark;
  ASSERT_TRUE(frame_->callExport("TAB_ZONAS:ELEGIRCONTAG@F"));
  WindowView* view = waitView("Elegir Zona");
  ASSERT_NE(view, nullptr);
  auto* list = listIn(view);
  ASSERT_NE(list, nullptr);
  QTableView* table = list->table();
  ASSERT_TRUE(settle([&] { return table->model()->rowCount() >= 2; }));
  const runtime::ControlSnapshot* before = nullptr;
  for (const auto& c : view->snapshot().controls)
    if (!c.cellIcons.empty())
      before = &c;
  ASSERT_NE(before, nullptr) << "the tag column has no icons";
  int tagColumn = -1;
  for (std::size_t i = 0; i < before->cellIcons[1].size(); ++i)
    if (before->cellIcons[1][i] != 0)
      tagColumn = static_cast<int>(i);
  ASSERT_GE(tagColumn, 0);
  EXPECT_EQ(before->cellIcons[1][tagColumn], 2) << "unmarked";
  EXPECT_FALSE(table->model()->index(1, tagColumn).data(Qt::DecorationRole).isNull());
  const int listNumber = before->number;

  QStringList offered;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
      return;
    // Clicked again at the next turn while the menu, still opening on a busy
    // machine, has not taken the click.
    if (offered.isEmpty())
      for (QAction* action : menu->actions())
        offered << action->text();
    for (QAction* action : menu->actions())
      if (action->text().remove('&') == "Marcar")
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  });
  person.start(20);
  QRect second = table->visualRect(table->model()->index(1, 1));
  QTest::mouseClick(table->viewport(), Qt::RightButton, {}, second.center());
  auto marked = [&] {
    const auto* now = view->snapshot().find(listNumber);
    return now && now->cellIcons.size() > 1 && now->cellIcons[1][tagColumn] == 1;
  };
  EXPECT_TRUE(settle(marked)) << "menu: " << offered.join(", ").toStdString();
  EXPECT_TRUE(offered.filter("Marcar").size() > 0) << offered.join(", ").toStdString();
  EXPECT_EQ(view->snapshot().find(listNumber)->choice, 2) << "the row under the mouse";
  EXPECT_EQ(view->snapshot().find(listNumber)->cellIcons[0][tagColumn], 2) << "the first row stays unmarked";
  click(view, "C&ontinuar");
  ASSERT_TRUE(settle([&] { return frame_->view("Elegir Zona") == nullptr; }));
}

// The product picker's right-click menu offers its items as the picker
// gives them, a greyed one without its mark and not to be chosen, the
// list's own items first and the list format's after a line.
TEST_F(ListInteractionTest, APickersMenuShowsItsItemsAsTheyAreOffered) {
  ASSERT_TRUE(frame_->startExport("PRODUCTOS:ELEGIR@F"));
  WindowView* view = waitView("Productos:Elegir");
  ASSERT_NE(view, nullptr);
  auto* list = listIn(view);
  ASSERT_NE(list, nullptr);
  QTableView* table = list->table();
  ASSERT_TRUE(settle([&] { return table->model()->rowCount() >= 1; }));
  QStringList offered;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    if (offered.isEmpty())
      for (QAction* action : menu->actions())
        offered << (action->isSeparator() ? QStringLiteral("-")
                                          : action->text() + (action->isEnabled() ? "" : " (gris)"));
    menu->close();
  });
  person.start(20);
  QTest::mouseClick(table->viewport(), Qt::RightButton, {}, table->visualRect(table->model()->index(0, 1)).center());
  ASSERT_TRUE(settle([&] { return !offered.isEmpty() && !QApplication::activePopupWidget(); }));
  const std::string items = offered.join("|").toStdString();
  EXPECT_EQ(items, "&Elegir (gris)|-|Guardar formato actual|Restaurar formato original");
  runtime::Runtime::postToWindow(view->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
  EXPECT_TRUE(settle([&] { return frame_->view("Productos:Elegir") == nullptr; }));
}

// A click that puts the focus in another control moves the runtime's focus
// there too, as the Tab key would.
TEST_F(ListInteractionTest, AClickMovesTheFocus) {
  ASSERT_TRUE(frame_->callExport("TAB_TEL_TIPOS:ELEGIR@F", 4));
  WindowView* view = waitView("Tab_Tel_Tipos:Elegir");
  ASSERT_NE(view, nullptr);
  auto* sheet = view->findChild<QTabWidget*>();
  sheet->setCurrentIndex(0);
  auto* list = listIn(view);
  ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0; }));
  const struct {
    const char* use;
    std::function<QWidget*()> target;
  } clicks[] = {
      {"?TTEL:DESCRIPCION", [&]() -> QWidget* { return child<QLineEdit>(view, "?TTEL:DESCRIPCION"); }},
      {"?BROWSE:1", [&]() -> QWidget* { return list->table()->viewport(); }},
      {"?TTEL:DESCRIPCION", [&]() -> QWidget* { return child<QLineEdit>(view, "?TTEL:DESCRIPCION"); }},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.use);
    QWidget* target = click.target();
    ASSERT_NE(target, nullptr);
    view->activateWindow();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(10, 10));
    int wanted = view->snapshot().find(click.use)->number;
    EXPECT_TRUE(settle([&] { return view->snapshot().focus == wanted; }))
        << "foco en " << view->snapshot().focus;
  }
  click(view, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Tel_Tipos:Elegir") == nullptr; }));
}

// A click on another open window makes it the runtime's current window, as
// the window system's activation does; a click back returns it. The two
// pickers run on threads of their own, as pickers opened from a menu do.
TEST_F(ListInteractionTest, AClickOnAnotherWindowMakesItTheCurrentOne) {
  ASSERT_TRUE(frame_->callExport("TAB_TEL_TIPOS:ELEGIR@F", 4));
  WindowView* phones = waitView("Tab_Tel_Tipos:Elegir");
  ASSERT_NE(phones, nullptr);
  auto countries = exports_->find("TAB_PAISES:ELEGIR@F")->function;
  runtime::Threads::start([countries](const std::vector<std::string>&) {
    data::GLO.set("GlobalRequest", runtime::Value(4));
    countries({});
  });
  WindowView* other = waitView("Tab_Paises:Elegir");
  ASSERT_NE(other, nullptr);
  auto current = [] {
    auto window = runtime::Runtime::currentWindow();
    return window ? window->procedure : std::string();
  };
  // The frame has brought the new current window to the front: a click
  // before that would land on a window the frame still takes as current.
  const auto inFront = [](WindowView* view) {
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    return sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  };
  ASSERT_TRUE(settle([&] { return current() == "Tab_Paises:Elegir" && inFront(other); }));
  // Each click lands on the window's list, which every picker shows whatever
  // tab it remembered.
  for (WindowView* view : {phones, other, phones}) {
    std::string procedure = view->snapshot().procedure;
    SCOPED_TRACE(procedure);
    QTableView* table = listIn(view)->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(settle([&] { return current() == procedure && inFront(view); })) << "actual: " << current();
    // The choice holds: the frame does not bring the other window back.
    QTest::qWait(100);
    EXPECT_EQ(current(), procedure);
  }
  click(other, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Paises:Elegir") == nullptr; }));
  click(phones, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Tel_Tipos:Elegir") == nullptr; }));
}

// The towns picker opened from the menu adds a town through its record form:
// the values typed with the keyboard are saved in one row, the list is read
// again and a double click on the new town chooses it, leaving the globals and
// buffers a scenario checks.
TEST_F(ListInteractionTest, ATownIsAddedThroughItsRecordForm) {
  ASSERT_TRUE(frame_->callExport("TAB_LOCALIDADES:ELEGIR@F", 4));
  WindowView* picker = waitView("Tab_Localidades:Elegir");
  ASSERT_NE(picker, nullptr);
  click(picker, "&Agregar");
  WindowView* form = waitView("Tab_Localidades:Ficha");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QString("Ficha de Localidades"));
  ASSERT_TRUE(settle([&] { return child<QLineEdit>(form, "?LOC:ID_PAIS") != nullptr; }));
  const std::pair<const char*, const char*> typed[] = {
      {"?LOC:ID_PAIS", "ARG"}, {"?LOC:ID_PROVINCIA", "SF"}, {"?LOC:DESCRIPCION", "Venado Tuerto"}};
  for (const auto& [use, text] : typed)
    typeInto(form, use, text);
  ASSERT_TRUE(settle([&] {
    const auto* province = control(form, "?PROV:DESCRIPCION");
    return province && province->contents == "Santa Fe";
  })) << "the province's name follows its code";
  click(form, "Aceptar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Localidades:Ficha") == nullptr; }));

  auto* table = listIn(picker)->table();
  int row = -1;
  ASSERT_TRUE(settle([&] {
    for (int r = 0; r < table->model()->rowCount(); ++r)
      for (int c = 0; c < table->model()->columnCount(); ++c)
        if (table->model()->index(r, c).data().toString().trimmed() == "Venado Tuerto")
          row = r;
    return row >= 0;
  })) << "the list is read again with the new town";
  QRect cell = table->visualRect(table->model()->index(row, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Localidades:Elegir") == nullptr; }));

  EXPECT_EQ(query("SELECT Id_Provincia FROM TAB_LOCALIDADES WHERE Descripcion = 'Venado Tuerto'"), "SF");
  EXPECT_EQ(onHost([] { return data::GLO.get("GlobalResponse").toText(); }), "1");
  EXPECT_EQ(onHost([] { return unpadded(data::FileRegistry::findField("LOC:Descripcion")->text()); }),
            "Venado Tuerto");
  EXPECT_EQ(onHost([] { return unpadded(data::FileRegistry::findField("LOC:Id_Provincia")->text()); }), "SF");
  execute("DELETE FROM TAB_LOCALIDADES WHERE Descripcion = 'Venado Tuerto'");
}

// The province form opened from its picker refuses, at typing, a rate its
// picture cannot hold: the rate stays what it was, and the saved row has it.
TEST_F(ListInteractionTest, TheProvinceFormRefusesARateItsPictureCannotHold) {
  ASSERT_TRUE(frame_->callExport("TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb"));
  WindowView* picker = waitView("Tab_Provincias:ElegirConPais");
  ASSERT_NE(picker, nullptr);
  click(picker, "&Agregar");
  WindowView* form = waitView("Tab_Provincias:Ficha");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(settle([&] { return child<QLineEdit>(form, "?PROV:PORC_IB") != nullptr; }));
  const std::pair<const char*, const char*> typed[] = {{"?PROV:ID_PROVINCIA", "NQN"},
                                                       {"?PROV:DESCRIPCION", "Neuquén"},
                                                       {"?PROV:ID_PAIS", "ARG"},
                                                       {"?PROV:PORC_IB", "2.5"}};
  for (const auto& [use, text] : typed)
    typeInto(form, use, text);
  ASSERT_TRUE(settle([&] {
    const auto* rate = control(form, "?PROV:PORC_IB");
    return actions_.idle() && rate && rate->contents == "2.50";
  }));
  typeInto(form, "?PROV:PORC_IB", "1000");
  click(form, "Aceptar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Provincias:Ficha") == nullptr; }));
  // Thread 1 runs the picker until it closes; the database is read after.
  click(picker, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Provincias:ElegirConPais") == nullptr; }));
  EXPECT_EQ(query("SELECT Porc_IB FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQN'"), "2.50");
  EXPECT_EQ(query("SELECT Descripcion FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQN'"),
            "Neuquén");
  execute("DELETE FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQN'");
}


// The client picker's headings show whole ("Activo", "Nombre Fantasía"),
// the list scrolling sideways for what does not fit.
TEST_F(ListInteractionTest, TheClientPickersHeadingsAreNotCut) {
  ASSERT_TRUE(frame_->startExport("MENU:CLIENTES_FICHA@F"));
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  QTableView* table = listIn(picker)->table();
  ASSERT_TRUE(settle([&] { return table->model()->rowCount() > 0 && actions_.idle(); }));
  QHeaderView* header = table->horizontalHeader();
  const int columns = table->model()->columnCount();
  ASSERT_GT(columns, 2);
  for (int i = 0; i + 1 < columns; ++i) {
    if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
      continue;
    EXPECT_GE(header->sectionSize(i), header->sectionSizeHint(i))
        << table->model()->headerData(i, Qt::Horizontal).toString().toStdString();
  }
  click(picker, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
}

// The client picker, opened from the menu while a dock holds the keyboard,
// takes the keys at once in the control the runtime focused: its list, whose
// locator shows what is typed and positions the list. Each record chosen
// closes, by "Cancelar" or "Aceptar", and the picker is back showing the row
// the runtime selects, with the keyboard in it: the letters typed at once
// reach the locator again.
TEST_F(ListInteractionTest, TheClientPickerTakesTheKeysAtOnceAndAfterTheRecordCloses) {
  openDocks();
  ASSERT_TRUE(frame_->startExport("MENU:CLIENTES_FICHA@F"));
  const struct {
    const char* typed;
    const char* located;
    const char* client;  // The first client whose name begins with what was typed.
    const char* closeBy;
  } cases[] = {
      {"Cab", "CAB", "103", "Cancelar"},
      {"gom", "GOM", "4", "Aceptar"},
      {"Ben", "BEN", "130", "Cancelar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    WindowView* picker = waitView("Elegir un Cliente");
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(settle([&] { return showsRuntimeRow(picker, "?BROWSE:1"); })) << rowsSelected(picker, "?BROWSE:1");
    // Typed as soon as the picker shows, into whatever has the keyboard.
    ASSERT_TRUE(keysInRuntimeFocus(picker)) << "el teclado está en " << keyboardName() << ", el foco en "
                                            << picker->snapshot().find(picker->snapshot().focus)->use;
    typeKeys(QApplication::focusWidget(), c.typed);
    EXPECT_TRUE(settle([&] {
      return actions_.idle() && picker->snapshot().find("?CLI:RAZON_SOCIAL")->contents == c.located &&
             showsRuntimeRow(picker, "?BROWSE:1", c.client);
    })) << "el localizador muestra \"" << picker->snapshot().find("?CLI:RAZON_SOCIAL")->contents << "\"; "
        << rowsSelected(picker, "?BROWSE:1");
    click(picker, "&Elegir");
    WindowView* record = waitView("Clientes:Ficha");
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(settle([&] { return control(record, "?CLI:ID_CLIENTE")->contents == c.client; }))
        << control(record, "?CLI:ID_CLIENTE")->contents;
    click(record, c.closeBy);
    ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; }));
  }
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(settle([&] { return keysInRuntimeFocus(picker); })) << keyboardName();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
  closeDocks();
}

// A person clicks the search entry, types a name and presses Enter: the
// keyboard goes to the list, on the client found, and the next Enter opens
// that client.
TEST_F(ListInteractionTest, EnterAfterASearchGoesToTheListAndTheNextEnterOpensTheClient) {
  ASSERT_TRUE(frame_->startExport("MENU:CLIENTES_FICHA@F"));
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(settle([&] { return showsRuntimeRow(picker, "?BROWSE:1"); })) << rowsSelected(picker, "?BROWSE:1");
  QLineEdit* search = child<QLineEdit>(picker, "?CLI:RAZON_SOCIAL");
  ASSERT_NE(search, nullptr);
  QTest::mouseClick(search, Qt::LeftButton);
  typeKeys(search, "gomez r");
  QTest::keyClick(search, Qt::Key_Return);
  const int list = picker->snapshot().find("?BROWSE:1")->number;
  EXPECT_TRUE(settle([&] {
    return actions_.idle() && picker->snapshot().focus == list && showsRuntimeRow(picker, "?BROWSE:1", "3") &&
           keysInRuntimeFocus(picker);
  })) << "el foco está en " << picker->snapshot().find(picker->snapshot().focus)->use << ", el teclado en "
      << keyboardName() << "; " << rowsSelected(picker, "?BROWSE:1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  WindowView* record = waitView("Clientes:Ficha");
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(settle([&] { return control(record, "?CLI:ID_CLIENTE")->contents == "3"; }))
      << control(record, "?CLI:ID_CLIENTE")->contents;
  click(record, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; }));
  picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(settle([&] { return keysInRuntimeFocus(picker); })) << keyboardName();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
}

// In a picker whose keys move as in a record form, Enter after a search
// moves once, to the field after the search entry, as Tab does, and as the
// same keys do with no screen.
TEST_F(ListInteractionTest, EnterAfterASearchInAPickerWithKeyNavigationMovesOnceAsTab) {
  ASSERT_TRUE(frame_->callExport("PROD_FAMILIAS:ELEGIR@F", 4));
  WindowView* picker = waitView("Prod_Familias:Elegir");
  ASSERT_NE(picker, nullptr);
  QLineEdit* search = nullptr;
  ASSERT_TRUE(settle([&] { return (search = child<QLineEdit>(picker, "?PROFAM:Descripcion")) != nullptr; }));
  QTest::mouseClick(search, Qt::LeftButton);
  typeKeys(search, "a");
  QTest::keyClick(search, Qt::Key_Return);
  const int next = picker->snapshot().find("?Close")->number;
  EXPECT_TRUE(settle([&] { return actions_.idle() && picker->snapshot().focus == next && keysInRuntimeFocus(picker); }))
      << "el foco está en " << picker->snapshot().find(picker->snapshot().focus)->use << ", el teclado en "
      << keyboardName();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return frame_->view("Prod_Familias:Elegir") == nullptr; }));
}

// With the docks at their default size, the client picker opens inside the
// work area they leave, its buttons clear of its list, and its locator shown
// without a scroll: the list gives up rows to make room.
TEST_F(ListInteractionTest, APickerFitsTheWorkAreaTheDocksLeave) {
  openDocks();
  ASSERT_TRUE(frame_->startExport("MENU:CLIENTES_FICHA@F"));
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(picker->parentWidget());
  ASSERT_NE(sub, nullptr);
  ASSERT_TRUE(settle([&] { return showsRuntimeRow(picker, "?BROWSE:1"); }));
  const QRect room = frame_->findChild<QMdiArea*>()->viewport()->rect();
  EXPECT_TRUE(room.contains(sub->geometry())) << "área " << room.width() << "x" << room.height() << ", ventana "
                                              << sub->width() << "x" << sub->height();
  auto at = [&](QWidget* widget) { return QRect(widget->mapTo(sub, QPoint(0, 0)), widget->size()); };
  const QRect list = at(listIn(picker));
  for (const char* caption : {"&Elegir", "Cancelar"}) {
    QPushButton* pressed = button(picker, caption);
    ASSERT_NE(pressed, nullptr);
    const QRect where = at(pressed);
    EXPECT_FALSE(where.intersects(list)) << caption << " en " << where.y() << ".." << where.bottom()
                                         << ", la lista en " << list.y() << ".." << list.bottom();
    EXPECT_TRUE(sub->rect().contains(where)) << caption << " fuera de la ventana";
  }
  QLineEdit* locator = child<QLineEdit>(picker, "?CLI:RAZON_SOCIAL");
  ASSERT_NE(locator, nullptr);
  EXPECT_TRUE(sub->rect().contains(at(locator))) << "el localizador en " << at(locator).y() << ".."
                                                 << at(locator).bottom() << ", la ventana hasta " << sub->height();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : picker, Qt::Key_Escape);
  ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
  closeDocks();
}

// "Texto" opened beside the navigation dock on a 1366x768 screen fits the
// work area the docks leave, its tool bar on rows that the room holds,
// nothing of it behind a scroll.
TEST_F(ListInteractionTest, TheTextEditorFitsTheWorkAreaTheDocksLeave) {
  frame_->resize(1366, 740);
  QCoreApplication::processEvents();
  openDocks();
  ASSERT_TRUE(frame_->startExport("TEXTO:RTF@Fsb"));
  WindowView* view = waitView("Texto:Rtf");
  ASSERT_NE(view, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  ASSERT_NE(sub, nullptr);
  QCoreApplication::processEvents();
  const QRect room = frame_->findChild<QMdiArea*>()->viewport()->rect();
  EXPECT_TRUE(room.contains(sub->geometry())) << "área " << room.width() << "x" << room.height() << ", ventana "
                                              << sub->width() << "x" << sub->height();
  for (QScrollBar* bar : view->findChildren<QScrollBar*>()) {
    // The editor's own scroll bars scroll its text, not the window.
    bool ownScroll = false;
    for (QWidget* up = bar->parentWidget(); up && up != view; up = up->parentWidget())
      ownScroll = ownScroll || up->inherits("QTextEdit");
    EXPECT_TRUE(ownScroll || !bar->isVisible()) << "the window scrolls: " << bar->maximum();
  }
  runtime::Runtime::postToWindow(view->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
  EXPECT_TRUE(settle([&] { return frame_->view("Texto:Rtf") == nullptr; }));
  closeDocks();
}

// The printer dialog shows through Qt while the asking thread waits. It
// offers the "PDF" printer first (CUPS printers follow when `lpstat` lists
// any); a person who cancels it leaves the procedure without a printer.
TEST_F(ListInteractionTest, ThePrinterDialogOffersThePdfPrinter) {
  struct Case {
    bool accept;
    std::optional<std::string> chosen;
  };
  for (const Case& c : {Case{false, std::nullopt}, Case{true, std::string("PDF")}}) {
    std::optional<std::string> printer = "sin respuesta";
    host_->call([&] { printer = runtime::printerDialog("PDF"); });
    bool shown = false;
    QString title;
    QStringList items;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!dialog)
        return;
      person.stop();
      shown = true;
      title = dialog->windowTitle();
      items = dialog->comboBoxItems();
      if (c.accept)
        dialog->accept();
      else
        dialog->reject();
    });
    person.start(20);
    ASSERT_TRUE(settle([&] { return !host_->busy(); }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(title.toStdString(), "Elegir Impresora");
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front().toStdString(), "PDF");
    EXPECT_EQ(printer, c.chosen) << "accepted: " << c.accept;
  }
}

}  // namespace
}  // namespace kantova::desktop
