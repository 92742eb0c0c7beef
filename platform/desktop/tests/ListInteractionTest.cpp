// Lists, the mouse and the driver's dialogs on the offscreen platform: pages
// read as a person scrolls, the list's menu at a right click, focus moved by
// a click, record forms filled and saved from their pickers.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/ListView.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/runtime/window/Services.h"

namespace kantova::desktop {
namespace {

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class ListInteractionTest : public DesktopFixture {
protected:
  std::string query(const std::string& sql) {
    return onHost([sql] {
      return trimmed(db::ThreadConnection::get().queryValue(sql).value_or(""));
    });
  }
  void execute(const std::string& sql) {
    onHost([sql] {
      db::ThreadConnection::get().execute(sql);
      return std::string();
    });
  }

  // The button with that caption (its "&" aside) once the view shows it enabled.
  static QPushButton* button(QWidget* view, QString caption) {
    caption.remove('&');
    QPushButton* found = nullptr;
    settle([&] {
      for (auto* b : view->findChildren<QPushButton*>())
        if (b->text().remove('&') == caption && b->isVisibleTo(view) && b->isEnabled())
          found = b;
      return found != nullptr;
    });
    if (!found) {
      QStringList shown;
      for (auto* b : view->findChildren<QPushButton*>())
        shown << b->text() + (b->isVisibleTo(view) ? "" : " (oculto)") + (b->isEnabled() ? "" : " (deshabilitado)");
      ADD_FAILURE() << "no button " << caption.toStdString() << " among " << shown.join(", ").toStdString();
    }
    return found;
  }
  static void click(QWidget* view, const char* caption) {
    if (QPushButton* b = button(view, caption))
      QTest::mouseClick(b, Qt::LeftButton);
  }

  // Types into an entry as a person does, key by key, after clearing it.
  static void typeInto(QWidget* view, const char* use, const QString& text) {
    auto* edit = child<QLineEdit>(view, use);
    ASSERT_NE(edit, nullptr) << use;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Letters beyond ASCII arrive as the keyboard sends them: as text.
    for (QChar c : text) {
      if (c.unicode() < 128)
        QTest::keyClick(edit, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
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
  ASSERT_TRUE(settle([&] { return first() == "Celular" && table->model()->rowCount() == 10; }))
      << first().toStdString();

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
    person.stop();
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
  ASSERT_TRUE(settle([&] { return current() == "Tab_Paises:Elegir"; }));
  // Each click lands on the window's list, which every picker shows whatever
  // tab it remembered.
  for (WindowView* view : {phones, other, phones}) {
    std::string procedure = view->snapshot().procedure;
    SCOPED_TRACE(procedure);
    QTableView* table = listIn(view)->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(settle([&] { return current() == procedure; })) << "actual: " << current();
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
  EXPECT_EQ(onHost([] { return trimmed(data::FileRegistry::findField("LOC:Descripcion")->text()); }),
            "Venado Tuerto");
  EXPECT_EQ(onHost([] { return trimmed(data::FileRegistry::findField("LOC:Id_Provincia")->text()); }), "SF");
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
