// The shell as a person sees it on the offscreen platform: the navigation
// bars' and the ribbon's buttons and the rich-text tool bar drawn inside
// their groups, the open-windows list dropping a window as it closes, and the
// docks opening compact and as a person left them.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/runtime/window/Event.h"

namespace kantova::desktop {
namespace {

class ShellDrawingTest : public DesktopFixture {
 protected:
  void TearDown() override {
    for (const std::string& name : opened_)
      if (WindowView* view = frame_->view(name)) {
        runtime::Runtime::postToWindow(view->windowId(),
                                       runtime::Event{runtime::EventCode::CloseWindow});
        EXPECT_TRUE(settle([&] { return frame_->view(name) == nullptr; }))
            << name << " did not close";
      }
    host::closeHostFrame();
    DesktopFixture::TearDown();
  }

  // Answers whatever box a window shows with its default button, so no box
  // waits for a person the test does not play.
  void answerAnyBox() {
    auto* person = new QTimer(frame_.get());
    QObject::connect(person, &QTimer::timeout, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      QAbstractButton* answer = box->defaultButton();
      if (!answer && !box->buttons().isEmpty()) answer = box->buttons().front();
      if (answer) answer->click();
    });
    person->start(20);
  }

  // Opens a window as a menu item does, the host frame made for `program`
  // (the edition the navigation windows read their modules from).
  WindowView* open(const std::string& exportName, const std::string& name,
                   const std::string& program) {
    std::string error;
    EXPECT_TRUE(host::logInHostUser("", error)) << error;
    frame_->openFrame(program);
    EXPECT_TRUE(frame_->startExport(exportName)) << exportName;
    opened_.push_back(name);
    return waitView(name);
  }

  // A control's widget where the view shows it, the tab holding it chosen.
  static QWidget* shown(WindowView* view, const std::string& use) {
    const runtime::ControlSnapshot* control = view->snapshot().find(use);
    QWidget* widget = control ? view->widgetOf(control->number) : nullptr;
    for (QWidget* up = widget; up; up = up->parentWidget())
      if (auto* stack = qobject_cast<QStackedWidget*>(up->parentWidget()))
        if (auto* sheet = qobject_cast<QTabWidget*>(stack->parentWidget()))
          sheet->setCurrentWidget(up);
    return widget;
  }

  static QRect areaIn(QWidget* widget, QWidget* in) {
    return QRect(widget->mapTo(in, QPoint(0, 0)), widget->size());
  }

  std::vector<std::string> opened_;
};

// Every window whose buttons stand in a group draws them there: each button
// the runtime shows is a widget of a button's size, inside its group, clear
// of the window's heading; a tool bar shows its tools in its strip.
TEST_F(ShellDrawingTest, ButtonGroupsAndToolBarsAreDrawn) {
  struct Case {
    const char* exportName;
    const char* name;
    const char* program;
    const char* group;    // holds the buttons
    const char* heading;  // none: ""
    int atLeast;          // buttons that must show
  };
  const Case cases[] = {
      {"NAVBARRA:ERP@F", "NavBarra:Erp", "test_desktop", "?GROUP1", "?PROMPT1", 8},
      {"NAVEGACION:BARRA@F", "Navegacion:Barra", "QUELTOERP", "?LOC:MODULO", "?PROMPT1", 3},
      {"MENU:RIBBON@F", "Menu:Ribbon", "QUELTOERP", "?LOC:MODULO", "", 3},
      {"FORMULARIOS:FORMULADOR@FRsc", "Formularios:Formulador", "test_desktop", "?GCAB", "", 5},
  };
  answerAnyBox();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowView* view = open(c.exportName, c.name, c.program);
    ASSERT_NE(view, nullptr);
    QWidget* group = shown(view, c.group);
    ASSERT_NE(group, nullptr);
    QWidget* heading = *c.heading ? shown(view, c.heading) : nullptr;
    int drawn = 0;
    ASSERT_TRUE(settle([&] {
      drawn = 0;
      for (QAbstractButton* button : group->findChildren<QAbstractButton*>())
        drawn += button->isVisible() && button->width() >= 16 && button->height() >= 14;
      return drawn >= c.atLeast;
    })) << drawn
        << " buttons drawn of " << c.atLeast;
    for (QAbstractButton* button : group->findChildren<QAbstractButton*>()) {
      // A tool the tool bar keeps for its end is not shown in the strip.
      if (!button->isVisible()) continue;
      const QRect at = areaIn(button, group);
      EXPECT_TRUE(group->rect().contains(at))
          << button->text().toStdString() << " stands outside its group " << at.x() << "," << at.y()
          << " " << at.width() << "x" << at.height() << " in " << group->width() << "x"
          << group->height();
      if (heading) {
        EXPECT_FALSE(areaIn(button, view).intersects(areaIn(heading, view)))
            << button->text().toStdString() << " stands over the heading";
      }
    }
  }
}

// Every tool of a tool bar its strip cannot hold is reached from the strip's
// end: "»" shows the rest, the bold check among them.
TEST_F(ShellDrawingTest, EveryToolOfAToolBarCanBeReached) {
  answerAnyBox();
  WindowView* view = open("FORMULARIOS:FORMULADOR@FRsc", "Formularios:Formulador", "test_desktop");
  ASSERT_NE(view, nullptr);
  QWidget* group = shown(view, "?GCAB");
  ASSERT_NE(group, nullptr);
  group->window()->resize(500, group->window()->height());
  QCheckBox* bold = nullptr;
  for (auto* check : group->window()->findChildren<QCheckBox*>())
    if (check->text() == "Bold") bold = check;
  ASSERT_NE(bold, nullptr);
  QToolButton* more = nullptr;
  for (auto* button : group->findChildren<QToolButton*>())
    if (button->text() == QStringLiteral("»")) more = button;
  ASSERT_NE(more, nullptr);
  ASSERT_TRUE(settle([&] { return bold->isVisible() || more->isVisible(); }));
  if (!bold->isVisible()) QTest::mouseClick(more, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return bold->isVisible(); })) << "the bold check cannot be reached";
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// The navigation bar of the ERP edition, started under the edition's name,
// shows its "Módulos:" group whole inside the bar with the eight module
// buttons, captioned in the menu bar's order, its arrows and close box
// inside the bar too; a module button opens the tree of that menu of the
// menu bar, with the items the menu bar offers.
TEST_F(ShellDrawingTest, TheEditionsBarShowsItsModuleButtons) {
  WindowView* bar = open("NAVEGACION:BARRA@F", "Navegacion:Barra", "QueltoERP");
  ASSERT_NE(bar, nullptr);
  opened_.push_back("Navegacion:Ventana");
  QWidget* group = shown(bar, "?GROUP1");
  ASSERT_NE(group, nullptr);
  const QStringList expected{"Configuración", "Ventas",       "Clientes", "Compras",
                             "Tesorería",     "Contabilidad", "Stock",    "Logística"};
  QStringList captions;
  ASSERT_TRUE(settle([&] {
    captions.clear();
    for (int k = 1; k <= 8; ++k) {
      auto* button = qobject_cast<QAbstractButton*>(shown(bar, "?B" + std::to_string(k)));
      if (button && button->isVisible()) captions << button->text().remove('&');
    }
    return captions == expected;
  })) << captions.join('|').toStdString();
  ASSERT_TRUE(group->isVisible());
  EXPECT_TRUE(bar->rect().contains(areaIn(group, bar))) << "the group stands outside the bar";
  auto* title = qobject_cast<QGroupBox*>(group);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->title(), "Módulos:");
  for (const char* use : {"?PROMPT1", "?IZQUIERDA", "?DERECHA", "?CLOSE"}) {
    QWidget* widget = shown(bar, use);
    ASSERT_NE(widget, nullptr) << use;
    EXPECT_TRUE(widget->isVisible()) << use;
    EXPECT_TRUE(bar->rect().contains(areaIn(widget, bar))) << use << " stands outside the bar";
    EXPECT_FALSE(areaIn(widget, bar).intersects(areaIn(shown(bar, "?B1"), bar))) << use << " covers B1";
  }
  for (int k = 1; k <= 8; ++k) {
    QWidget* button = shown(bar, "?B" + std::to_string(k));
    EXPECT_TRUE(group->rect().contains(areaIn(button, group))) << "B" << k << " stands outside its group";
  }
  // "Compras" opens its module's tree.
  WindowView* module = waitView("Navegacion:Ventana");
  ASSERT_NE(module, nullptr);
  // A person clicks the button's caption (a radio takes a click on its
  // mark and caption only).
  QWidget* compras = shown(bar, "?B4");
  ASSERT_NE(compras, nullptr);
  QTest::mouseClick(compras, Qt::LeftButton, {}, QPoint(8, compras->height() / 2));
  auto treeRows = [&] {
    WindowView* now = frame_->view("Navegacion:Ventana");
    const runtime::ControlSnapshot* tree = now ? now->snapshot().find("?ARBOL") : nullptr;
    std::string rows;
    if (tree)
      for (const auto& row : tree->cells) rows += (row.empty() ? std::string() : unpadded(row[0])) + "|";
    return rows;
  };
  EXPECT_TRUE(settle([&] {
    return treeRows().starts_with("Compras|Proveedores|Tipos de proveedor|-") &&
           treeRows().ends_with("|Retenciones|Tipos de retención|");
  })) << "the tree of Compras never showed: " << [&] {
    WindowView* now = frame_->view("Navegacion:Ventana");
    const runtime::ControlSnapshot* tree = now ? now->snapshot().find("?ARBOL") : nullptr;
    std::string rows;
    if (tree)
      for (const auto& row : tree->cells) rows += (row.empty() ? std::string() : row[0]) + "|";
    return (now ? "" : "no module window; ") + rows;
  }();
  // The module buttons are buttons, the chosen module's down while its
  // window is open, none once it closes.
  auto down = [&] {
    QStringList pressed;
    for (int k = 1; k <= 8; ++k) {
      auto* button = qobject_cast<QPushButton*>(shown(bar, "?B" + std::to_string(k)));
      if (!button) return QStringLiteral("B%1 is no button").arg(k);
      if (button->isChecked()) pressed << button->text().remove('&');
    }
    return pressed.join('|');
  };
  EXPECT_TRUE(settle([&] { return down() == "Compras"; })) << down().toStdString();
  WindowView* open = frame_->view("Navegacion:Ventana");
  ASSERT_NE(open, nullptr);
  runtime::Runtime::postToWindow(open->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
  EXPECT_TRUE(settle([&] { return frame_->view("Navegacion:Ventana") == nullptr && down().isEmpty(); }))
      << down().toStdString();
}

// The edition's bar, opened at the edge where the ERP bar stands, docks
// beside it, not under it: each is as long as the edge, and the edition's
// module buttons all show without scrolling.
TEST_F(ShellDrawingTest, TwoBarsAtOneEdgeStandSideBySide) {
  frame_->resize(1366, 768);
  auto dockOf = [](QWidget* view) {
    for (QWidget* up = view; up; up = up->parentWidget())
      if (auto* dock = qobject_cast<QDockWidget*>(up)) return dock;
    return static_cast<QDockWidget*>(nullptr);
  };
  WindowView* erp = open("NAVBARRA:ERP@F", "NavBarra:Erp", "QueltoERP");
  ASSERT_NE(erp, nullptr);
  QDockWidget* first = dockOf(erp);
  ASSERT_NE(first, nullptr);
  // Its width alone is the one it takes once it has its first size.
  ASSERT_TRUE(settle([&] { return first->isVisible() && first->property(kDockFittedProperty).toBool(); }));
  // The ERP bar is not narrowed by the one beside it.
  const int alone = first->width();
  ASSERT_TRUE(frame_->startExport("NAVEGACION:BARRA@F"));
  opened_.push_back("Navegacion:Ventana");
  opened_.push_back("Navegacion:Barra");
  WindowView* edition = waitView("Navegacion:Barra");
  ASSERT_NE(edition, nullptr);
  QDockWidget* second = dockOf(edition);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(settle([&] {
    return first->isVisible() && second->isVisible() && second->property(kDockFittedProperty).toBool();
  }));
  EXPECT_EQ(frame_->dockWidgetArea(second), frame_->dockWidgetArea(first));
  EXPECT_FALSE(first->geometry().intersects(second->geometry()));
  EXPECT_EQ(first->geometry().top(), second->geometry().top()) << "the bars stand one under the other";
  EXPECT_EQ(first->height(), second->height());
  EXPECT_TRUE(settle([&] { return first->width() >= alone; })) << first->width() << " wide, alone " << alone;
  auto* scroll = qobject_cast<QScrollArea*>(second->widget());
  ASSERT_NE(scroll, nullptr);
  QWidget* port = scroll->viewport();
  std::string hidden;
  EXPECT_TRUE(settle([&] {
    hidden.clear();
    for (int k = 1; k <= 8; ++k) {
      QWidget* button = shown(edition, "?B" + std::to_string(k));
      if (!button || !button->isVisible() || !port->rect().contains(areaIn(button, port)))
        hidden += " B" + std::to_string(k);
    }
    return hidden.empty();
  })) << "out of sight:" << hidden << "; the bar " << port->width() << "x" << port->height() << " shows "
      << edition->width() << "x" << edition->height() << "; the ERP bar " << first->width() << ", frame " << frame_->width();
}

// Esc in the toolbar's menu search, typed into and not yet searched, gives
// the search up: no list of the menu's items shows, the entry empties and
// the toolbar stays.
TEST_F(ShellDrawingTest, EscInTheMenuSearchGivesUpTheSearchOnly) {
  WindowView* toolbar = open("BARRAHERR@F", "Accesos Rápidos", "test_desktop");
  ASSERT_NE(toolbar, nullptr);
  int popups = 0;
  auto* person = new QTimer(frame_.get());
  QObject::connect(person, &QTimer::timeout, [&popups] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      ++popups;
      popup->close();
    }
  });
  person->start(20);
  auto* search = qobject_cast<QLineEdit*>(shown(toolbar, "?LOC:BUSCAR"));
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(settle([&] { return search->isVisible(); }));
  search->setFocus();
  QTest::keyClicks(search, "cli");
  QTest::keyClick(search, Qt::Key_Escape);
  EXPECT_TRUE(settle([&] {
    const runtime::ControlSnapshot* entry = toolbar->snapshot().find("?LOC:BUSCAR");
    return entry && entry->contents.empty() && search->text().isEmpty();
  })) << search->text().toStdString();
  EXPECT_EQ(frame_->view("Accesos Rápidos"), toolbar);
  EXPECT_EQ(popups, 0) << "Esc ran the search";
}

// The desktop takes the host's options, and its own.
TEST(DesktopOptionsTest, TheDesktopTakesTheHostsOptions) {
  struct Case {
    std::vector<std::string> line;
    host::OptionsFor program;
    bool understood;
    std::string edition;
    bool development;
  };
  const Case cases[] = {
      {{"--edicion", "QueltoERP", "--usuario", "3", "--empresa", "1", "--sucursal", "2"},
       host::OptionsFor::Desktop, true, "QueltoERP", false},
      {{"--desarrollo"}, host::OptionsFor::Desktop, true, "", true},
      {{"--scenario", "x.scn", "--screenshots", "shots"}, host::OptionsFor::Desktop, true, "", false},
      {{"--screenshots", "shots"}, host::OptionsFor::Desktop, false, "", false},
      {{"--call", "AYUDA@F"}, host::OptionsFor::Desktop, false, "", false},
      {{"--desarrollo"}, host::OptionsFor::Host, false, "", false},
      {{"--edicion", "QueltoERP", "--list"}, host::OptionsFor::Host, true, "QueltoERP", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words{"program"};
    words.insert(words.end(), c.line.begin(), c.line.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    host::HostOptions options;
    std::string error;
    SCOPED_TRACE(words.back());
    EXPECT_EQ(host::parseHostOptions(static_cast<int>(argv.size()), argv.data(), options, error, c.program),
              c.understood)
        << error;
    if (!c.understood) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(options.edition, c.edition);
    EXPECT_EQ(options.development, c.development);
  }
}

// A closed window leaves "Ventanas Abiertas" at once, though no other window
// took the focus since.
// The about box shows the logo shipped beside the program, as a picture:
// no label or button of it reads as a picture's file name.
TEST_F(ShellDrawingTest, TheAboutBoxShowsTheLogoNotItsFileName) {
  WindowView* about = open("ACERCADE@F", "AcercaDe", "test_desktop");
  ASSERT_NE(about, nullptr);
  QWidget* logo = shown(about, "?IMAGE2");
  ASSERT_NE(logo, nullptr);
  EXPECT_TRUE(settle([&] { return logo->property("kantovaImage").toBool(); })) << "el logo no se leyó";
  for (auto* label : about->findChildren<QLabel*>())
    EXPECT_FALSE(label->text().contains(".png", Qt::CaseInsensitive)) << label->text().toStdString();
  for (auto* button : about->findChildren<QAbstractButton*>())
    EXPECT_FALSE(button->text().contains(".png", Qt::CaseInsensitive)) << button->text().toStdString();
}

TEST_F(ShellDrawingTest, TheOpenWindowsListDropsAWindowAsItCloses) {
  WindowView* bar = open("NAVBARRA:ERP@F", "NavBarra:Erp", "test_desktop");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(frame_->startExport("TAB_PAISES:ELEGIR@F"));
  WindowView* picker = waitView("Tab_Paises:Elegir");
  ASSERT_NE(picker, nullptr);
  auto rows = [&] {
    const runtime::ControlSnapshot* list =
        frame_->view("NavBarra:Erp")->snapshot().find("?VENTANAS");
    std::vector<std::string> names;
    for (const auto& row : list->cells)
      names.push_back(row.empty() ? std::string() : unpadded(row.front()));
    return names;
  };
  auto lists = [&](const char* caption) {
    for (const std::string& name : rows())
      if (name == caption) return true;
    return false;
  };
  const std::string caption = picker->snapshot().caption;
  ASSERT_TRUE(settle([&] { return lists(caption.c_str()); })) << caption << " never listed";
  runtime::Runtime::postToWindow(picker->windowId(),
                                 runtime::Event{runtime::EventCode::CloseWindow});
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Paises:Elegir") == nullptr; }));
  EXPECT_TRUE(settle([&] { return !lists(caption.c_str()); }))
      << caption << " still listed after it closed";
}

// "Ventanas Abiertas" names a window by its present caption: the client
// form, which names its client once it has read him, is listed by that name.
TEST_F(ShellDrawingTest, TheOpenWindowsListNamesAWindowByItsPresentCaption) {
  WindowView* bar = open("NAVBARRA:ERP@F", "NavBarra:Erp", "test_desktop");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(frame_->startExport("MENU:CLIENTES_FICHA@F"));
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(settle([&] {
    const auto* list = picker->snapshot().find("?BROWSE:1");
    return list && !list->cells.empty() && list->choice >= 1;
  }));
  click(picker, "&Elegir");
  WindowView* record = waitView("Clientes:Ficha");
  ASSERT_NE(record, nullptr);
  std::string caption;
  ASSERT_TRUE(settle([&] {
    caption = record->snapshot().caption;
    return caption.rfind("Ficha de Cliente ", 0) == 0 && caption.size() > 17;
  })) << caption;
  std::vector<std::string> names;
  EXPECT_TRUE(settle([&] {
    names.clear();
    const runtime::ControlSnapshot* list = frame_->view("NavBarra:Erp")->snapshot().find("?VENTANAS");
    for (const auto& row : list->cells) names.push_back(row.empty() ? std::string() : unpadded(row.front()));
    return std::find(names.begin(), names.end(), unpadded(caption)) != names.end();
  })) << unpadded(caption) << " not among " << ::testing::PrintToString(names);
  click(record, "Cancelar");
  ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; }));
  WindowView* again = waitView("Elegir un Cliente");
  ASSERT_NE(again, nullptr);
  runtime::Runtime::postToWindow(again->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
  ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; }));
}

// The quick-access toolbar opens no taller than its tools need; a dock a
// person narrowed opens as narrow at the next run.
TEST_F(ShellDrawingTest, TheDocksOpenCompactAndAsAPersonLeftThem) {
  const QString file =
      QString::fromStdString((std::filesystem::temp_directory_path() /
                              ("kantova-docks-" + std::to_string(::getpid()) + ".ini"))
                                 .string());
  QFile::remove(file);
  frame_->setLayoutFile(file);
  frame_->resize(1366, 768);
  ASSERT_NE(open("NAVBARRA:ERP@F", "NavBarra:Erp", "test_desktop"), nullptr);
  ASSERT_TRUE(frame_->startExport("BARRAHERR@F"));
  opened_.push_back("Accesos Rápidos");
  ASSERT_NE(waitView("Accesos Rápidos"), nullptr);
  auto dockOf = [&](const char* name) {
    for (QWidget* up = frame_->view(name); up; up = up->parentWidget())
      if (auto* dock = qobject_cast<QDockWidget*>(up)) return dock;
    return static_cast<QDockWidget*>(nullptr);
  };
  QDockWidget* toolbar = dockOf("Accesos Rápidos");
  QDockWidget* bar = dockOf("NavBarra:Erp");
  ASSERT_TRUE(toolbar && bar);
  ASSERT_TRUE(settle([&] {
    return toolbar->isVisible() && bar->isVisible() && toolbar->property(kDockFittedProperty).toBool() &&
           bar->property(kDockFittedProperty).toBool();
  }));
  EXPECT_LE(toolbar->height(), 160) << "a sixth of a 768-pixel screen at most";
  // Narrowed into the room the bar keeps beyond its buttons.
  const int narrowed = bar->width() - 30;
  frame_->resizeDocks({bar}, {narrowed}, Qt::Horizontal);
  ASSERT_TRUE(settle([&] { return bar->width() == narrowed; }));
  frame_->close();

  // The next run: a new frame reading the same file.
  for (const std::string& name : opened_)
    if (WindowView* view = frame_->view(name)) {
      runtime::Runtime::postToWindow(view->windowId(),
                                     runtime::Event{runtime::EventCode::CloseWindow});
      ASSERT_TRUE(settle([&] { return frame_->view(name) == nullptr; }));
    }
  opened_.clear();
  runtime::Runtime::setDriver(previous_);
  frame_ = std::make_unique<MainFrame>(*exports_, host_.get(), actions_);
  runtime::Runtime::setDriver(std::make_shared<DesktopDriver>(frame_.get()));
  frame_->setLayoutFile(file);
  frame_->resize(1366, 768);
  frame_->show();
  ASSERT_NE(open("NAVBARRA:ERP@F", "NavBarra:Erp", "test_desktop"), nullptr);
  bar = dockOf("NavBarra:Erp");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(settle([&] { return bar->isVisible() && bar->width() == narrowed; }))
      << bar->width() << " wide, left " << narrowed;
  QFile::remove(file);
}

// Ctrl+0 shows the ERP bar's menu tree as a pane a person can use: at least
// half the dock's height, whole in the dock's sight, its rows the menu's.
TEST_F(ShellDrawingTest, TheBarsMenuTreeShowsAsAPane) {
  frame_->resize(1366, 768);
  WindowView* bar = open("NAVBARRA:ERP@F", "NavBarra:Erp", "test_desktop");
  ASSERT_NE(bar, nullptr);
  QDockWidget* dock = nullptr;
  for (QWidget* up = bar; up && !dock; up = up->parentWidget()) dock = qobject_cast<QDockWidget*>(up);
  ASSERT_NE(dock, nullptr);
  ASSERT_TRUE(settle([&] { return dock->isVisible() && dock->property(kDockFittedProperty).toBool(); }));
  auto* scroll = qobject_cast<QScrollArea*>(dock->widget());
  ASSERT_NE(scroll, nullptr);
  const runtime::ControlSnapshot* tree = bar->snapshot().find("?ARBOL");
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(tree->visible);
  // The keyboard in the bar, as after a click on it.
  QWidget* heading = shown(bar, "?PROMPT1");
  ASSERT_NE(heading, nullptr);
  bar->activateWindow();
  bar->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : bar, Qt::Key_0, Qt::ControlModifier);
  QWidget* pane = nullptr;
  auto state = [&] {
    const QRect at = pane ? areaIn(pane, scroll->viewport()) : QRect();
    return std::to_string(at.y()) + "+" + std::to_string(at.height()) + " in " +
           std::to_string(scroll->viewport()->height()) + ", scrolled " +
           std::to_string(scroll->verticalScrollBar()->value()) + " of " +
           std::to_string(scroll->verticalScrollBar()->maximum());
  };
  EXPECT_TRUE(settle([&] {
    const runtime::ControlSnapshot* now = frame_->view("NavBarra:Erp")->snapshot().find("?ARBOL");
    pane = now && now->visible ? frame_->view("NavBarra:Erp")->widgetOf(now->number) : nullptr;
    if (!pane || !pane->isVisible()) return false;
    const QRect at = areaIn(pane, scroll->viewport());
    return scroll->viewport()->rect().contains(at) && at.height() >= scroll->viewport()->height() / 2 - 2;
  })) << "the tree stands at " << state();
  const runtime::ControlSnapshot* rows = frame_->view("NavBarra:Erp")->snapshot().find("?ARBOL");
  ASSERT_NE(rows, nullptr);
  EXPECT_GT(rows->cells.size(), 10u);
}

// A stored layout never opens the ERP bar cutting its buttons: a width a
// person left narrower than the buttons reach opens as wide as they reach,
// and a layout an earlier version wrote is not read at all (the bar opens
// fitted to its window).
TEST_F(ShellDrawingTest, AStoredLayoutNeverCutsTheBarsButtons) {
  // A file of each case's own: the toolkit keeps a settings file it read,
  // and a file of the same name written again at once may be taken for it.
  QString file;
  auto fileOf = [](int index) {
    return QString::fromStdString((std::filesystem::temp_directory_path() /
                                   ("kantova-docks-cut-" + std::to_string(::getpid()) + "-" +
                                    std::to_string(index) + ".ini"))
                                      .string());
  };
  auto dockOf = [&](const char* name) {
    for (QWidget* up = frame_->view(name); up; up = up->parentWidget())
      if (auto* dock = qobject_cast<QDockWidget*>(up)) return dock;
    return static_cast<QDockWidget*>(nullptr);
  };
  // The bar open in a frame reading `file`, fitted or put back.
  auto openBar = [&]() -> QDockWidget* {
    frame_->setLayoutFile(file);
    frame_->resize(1366, 768);
    frame_->show();
    if (!open("NAVBARRA:ERP@F", "NavBarra:Erp", "test_desktop")) return nullptr;
    QDockWidget* bar = dockOf("NavBarra:Erp");
    if (bar && !settle([&] { return bar->isVisible() && bar->property(kDockFittedProperty).toBool(); }))
      return nullptr;
    return bar;
  };
  // The next run: a new frame.
  auto nextRun = [&] {
    for (const std::string& name : opened_)
      if (WindowView* view = frame_->view(name)) {
        runtime::Runtime::postToWindow(view->windowId(), runtime::Event{runtime::EventCode::CloseWindow});
        EXPECT_TRUE(settle([&] { return frame_->view(name) == nullptr; }));
      }
    opened_.clear();
    runtime::Runtime::setDriver(previous_);
    frame_ = std::make_unique<MainFrame>(*exports_, host_.get(), actions_);
    runtime::Runtime::setDriver(std::make_shared<DesktopDriver>(frame_.get()));
  };
  // The buttons of the bar a dock cuts, by caption.
  auto cut = [&](QDockWidget* bar) {
    auto* scroll = qobject_cast<QScrollArea*>(bar->widget());
    QStringList cutOff;
    if (!scroll) return QStringLiteral("no scroll");
    for (QAbstractButton* button : scroll->widget()->findChildren<QAbstractButton*>()) {
      if (!button->isVisible()) continue;
      const QRect at = areaIn(button, scroll->viewport());
      if (at.left() < 0 || at.right() >= scroll->viewport()->width())
        cutOff << (button->text().isEmpty() ? button->objectName() : button->text());
    }
    return cutOff.join('|');
  };
  struct Case {
    const char* what;
    int version;  // the layout's version; 0: the one this frame writes
  };
  const Case cases[] = {{"narrower than the buttons", 0}, {"written by an earlier version", 1}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    file = fileOf(index++);
    QFile::remove(file);
    QDockWidget* bar = openBar();
    ASSERT_NE(bar, nullptr);
    // The width its window takes: the dock itself may have been fitted
    // with a scroll bar a busy start showed for a moment, before the frame
    // took its whole height, and kept that width.
    auto* scroll = qobject_cast<QScrollArea*>(bar->widget());
    ASSERT_NE(scroll, nullptr);
    const int fitted = scroll->widget()->width();
    ASSERT_TRUE(cut(bar).isEmpty()) << cut(bar).toStdString();
    frame_->resizeDocks({bar}, {fitted / 2}, Qt::Horizontal);
    ASSERT_TRUE(settle([&] { return bar->width() < fitted * 3 / 4 && !cut(bar).isEmpty(); })) << bar->width();
    if (c.version == 0) {
      frame_->saveLayout();
    } else {
      QSettings settings(file, QSettings::IniFormat);
      settings.setValue(QStringLiteral("ventana/docks"), frame_->saveState(c.version));
    }
    nextRun();
    bar = openBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(settle([&] { return cut(bar).isEmpty(); }))
        << "cut: " << cut(bar).toStdString() << "; " << bar->width() << " wide, fitted " << fitted;
    // Not read: the bar opens fitted, its whole window showing.
    if (c.version != 0) {
      EXPECT_GE(bar->width(), fitted);
    }
    nextRun();
    QFile::remove(file);
  }
}

}  // namespace
}  // namespace kantova::desktop
