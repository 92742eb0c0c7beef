// The desktop front on the offscreen platform: what a person does with the
// mouse and keyboard reaches the windows, and the windows' changes reach the
// screen, with the same effects on globals and record buffers as a scenario.
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/desktop/MainFrame.h"
#include "platform/desktop/WindowView.h"
#include "platform/host/HostDatabase.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::desktop {
namespace {

using DesktopFrontTest = DesktopFixture;

// The procedures panel lists every export and its search field narrows it.
TEST_F(DesktopFrontTest, TheProceduresPanelFindsAnExport) {
  QTreeWidget* tree = frame_->procedureTree();
  int listed = 0;
  for (int g = 0; g < tree->topLevelItemCount(); ++g)
    listed += tree->topLevelItem(g)->childCount();
  EXPECT_EQ(listed, static_cast<int>(exports_->entries().size()));

  QTest::keyClicks(frame_->searchField(), "tab_paises:");
  int shown = 0;
  for (int g = 0; g < tree->topLevelItemCount(); ++g)
    for (int i = 0; i < tree->topLevelItem(g)->childCount(); ++i)
      shown += !tree->topLevelItem(g)->child(i)->isHidden();
  EXPECT_EQ(shown, 1);
}

// A country chosen as a person does: the tab changed with the mouse, the code
// typed into the locator moves the list, a double click on the row chooses it.
TEST_F(DesktopFrontTest, ACountryIsChosenWithTheMouseAndKeyboard) {
  ASSERT_TRUE(frame_->callExport("TAB_PAISES:ELEGIR@F", 4));
  WindowView* view = waitView("Tab_Paises:Elegir");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->windowTitle(), QString("Elegir un Pais"));

  auto* sheet = view->findChild<QTabWidget*>();
  ASSERT_NE(sheet, nullptr);
  int byCode = -1;
  for (int i = 0; i < sheet->count(); ++i)
    if (sheet->tabText(i).remove('&') == "Por Código")
      byCode = i;
  ASSERT_GE(byCode, 0);
  sheet->setCurrentIndex(byCode);
  ASSERT_TRUE(settle([&] {
    const auto* control = view->snapshot().find("?PAI:ID_PAIS");
    return control && control->visible;
  }));

  auto* locator = child<QLineEdit>(view, "?PAI:ID_PAIS");
  ASSERT_NE(locator, nullptr);
  auto* list = view->findChild<QTableView*>();
  ASSERT_NE(list, nullptr);
  locator->setFocus();
  QTest::keyClicks(locator, "URU");
  auto currentCode = [&] {
    QModelIndex index = list->currentIndex();
    return index.isValid() ? index.siblingAtColumn(0).data().toString().trimmed() : QString();
  };
  ASSERT_TRUE(settle([&] { return currentCode() == "URU"; }))
      << "fila elegida: " << currentCode().toStdString();

  QRect cell = list->visualRect(list->currentIndex());
  // A double click as the window system delivers it: a click, then the
  // second press arriving as a double click.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Paises:Elegir") == nullptr; }));

  EXPECT_EQ(onHost([] { return data::GLO.get("GlobalResponse").toText(); }), "1");
  EXPECT_EQ(onHost([] { return data::FileRegistry::findField("PAI:Id_Pais")->text(); }), "URU");
}

// Closes an open window as its close button does and waits until the area
// lists no window and shows no frame.
void closeAndSettle(ActionQueue& actions, MainFrame& frame, QMdiArea* area, WindowView* view) {
  int id = view->windowId();
  std::string procedure = view->snapshot().procedure;
  actions.run([id] { runtime::Runtime::postToWindow(id, runtime::Event{runtime::EventCode::CloseWindow}); });
  ASSERT_TRUE(settle([&] { return frame.view(procedure) == nullptr; }));
  ASSERT_TRUE(settle([&] {
    int shown = 0;
    for (auto* sub : area->findChildren<QMdiSubWindow*>())
      shown += sub->isVisible();
    return area->subWindowList().isEmpty() && shown == 0;
  }));
}

// A window shows as soon as its opening has filled it, while the rest of the
// opening waits (its commit waits for the disk): its values show, a button a
// person presses meanwhile reaches it once it waits for input, and what its
// procedure changed meanwhile shows then. Nothing headless sees it earlier.
TEST_F(DesktopFrontTest, AWindowShowsWhileItsOpeningCommitsAndLosesNothingPressedMeanwhile) {
  std::promise<void> drawn;
  std::shared_future<void> committed = drawn.get_future().share();
  std::atomic<int> pressed{0};
  host_->call([&pressed, committed] {
    runtime::Window window(runtime::WindowDescription{
        .caption = "Abriendo",
        .procedure = "Prueba:Adelantada",
        .mdi = true,
        .at = {.width = 160, .height = 60},
        .controls = {{.kind = runtime::ControlKind::Entry, .use = "?Nombre", .picture = "@s20", .at = {8, 8, 100, 12}},
                     {.kind = runtime::ControlKind::Button, .use = "?Aceptar", .text = "&Aceptar", .at = {8, 30, 50, 14}}}});
    window.control(1).setContents("Pérez Ana");
    window.showAhead();
    // The opening's commit, which the test lets end once the window shows.
    committed.wait_for(runtime::kExpectedWait);
    window.setCaption("Abierta");
    window.run([&](const runtime::Event& event) {
      if (event.code == runtime::EventCode::Accepted && event.control == 2)
        ++pressed;
    });
  });
  WindowView* view = waitView("Prueba:Adelantada");
  ASSERT_NE(view, nullptr) << "the window does not show before its opening ends";
  EXPECT_TRUE(runtime::Runtime::openWindows().empty());
  auto* entry = child<QLineEdit>(view, "?Nombre");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text().trimmed(), QString("Pérez Ana"));
  EXPECT_EQ(view->windowTitle(), QString("Abriendo"));
  auto* button = child<QPushButton>(view, "?Aceptar");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  drawn.set_value();
  ASSERT_TRUE(settle([&] { return pressed.load() == 1; })) << "the press made while the window opened was lost";
  ASSERT_TRUE(settle([&] {
    WindowView* shown = frame_->view("Prueba:Adelantada");
    return shown == view && view->windowTitle() == "Abierta";
  }));
  EXPECT_EQ(runtime::Runtime::openWindows().size(), 1u);
  closeAndSettle(actions_, *frame_, frame_->findChild<QMdiArea*>(), view);
  EXPECT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(pressed.load(), 1);
}

// Each MDI window sits in a frame of its own that the area lists, shown with
// the window, and its list is its own, shown with it. The frame goes with the
// window; its widgets wait, hidden, for the next opening of the same window,
// which draws with them in a new frame; the widgets kept stay few however
// many windows closed.
TEST_F(DesktopFrontTest, EachMdiWindowHasAFrameAndListOfItsOwnThatGoWithIt) {
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  auto shownFrames = [&] {
    int shown = 0;
    for (auto* sub : area->findChildren<QMdiSubWindow*>())
      shown += sub->isVisible();
    return shown;
  };
  EXPECT_EQ(shownFrames(), 0);
  QPointer<QMdiSubWindow> first;
  QPointer<ListView> previousList;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(frame_->callExport("TAB_PAISES:ELEGIR@F", 4));
    WindowView* view = waitView("Tab_Paises:Elegir");
    ASSERT_NE(view, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->widget(), view);
    EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{sub});
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(sub->windowTitle(), view->windowTitle());
    ListView* list = listIn(view);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0; }));
    if (round == 1) {
      EXPECT_TRUE(first.isNull()) << "el marco de la ventana cerrada sigue vivo";
      EXPECT_EQ(list, previousList.data()) << "la ventana no se dibujó con la lista de la cerrada";
    }
    previousList = list;
    // Once the Qt thread is idle the next frame waits, hidden and unlisted.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownFrames(), 1);
    int shownLists = 0;
    for (QWidget* widget : frame_->findChildren<QWidget*>())
      if (auto* any = dynamic_cast<ListView*>(widget))
        shownLists += any->isVisible();
    EXPECT_EQ(shownLists, 1);
    first = sub;
    closeAndSettle(actions_, *frame_, area, view);
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }

  // Two windows alike open at once each have a frame and a list of their own.
  ASSERT_TRUE(frame_->startExport("TAB_PAISES:ELEGIR@F"));
  ASSERT_TRUE(frame_->startExport("TAB_PAISES:ELEGIR@F"));
  ASSERT_TRUE(settle([&] { return area->subWindowList().size() == 2; }));
  QList<QMdiSubWindow*> both = area->subWindowList();
  ASSERT_NE(both[0], both[1]);
  auto* one = static_cast<WindowView*>(both[0]->widget());
  auto* other = static_cast<WindowView*>(both[1]->widget());
  ASSERT_NE(listIn(one), nullptr);
  EXPECT_NE(listIn(one), listIn(other));
  EXPECT_NE(one->windowId(), other->windowId());
  for (WindowView* view : {one, other}) {
    int id = view->windowId();
    actions_.run([id] { runtime::Runtime::postToWindow(id, runtime::Event{runtime::EventCode::CloseWindow}); });
  }
  ASSERT_TRUE(settle([&] { return area->subWindowList().isEmpty() && shownFrames() == 0; }));

  // Many different windows closed one after another leave a few frames.
  for (const char* picker : {"TAB_TEL_TIPOS:ELEGIR@F", "TAB_EMAILS_TIPOS:ELEGIR@F", "TAB_PROVINCIAS:ELEGIR@F",
                             "TAB_ZONAS:ELEGIR@F", "TAB_MOTIVOS_EST:ELEGIR@F", "TAB_UNI_TIEMPO:ELEGIR@F"}) {
    SCOPED_TRACE(picker);
    ASSERT_TRUE(frame_->callExport(picker, 4));
    ASSERT_TRUE(settle([&] { return area->subWindowList().size() == 1; }));
    auto* view = static_cast<WindowView*>(area->subWindowList().front()->widget());
    closeAndSettle(actions_, *frame_, area, view);
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int views = 0;
  for (QWidget* widget : frame_->findChildren<QWidget*>())
    views += dynamic_cast<WindowView*>(widget) != nullptr;
  EXPECT_LE(views, 4);
  // Each waits in a frame of its own, beside the frame made for the next window.
  EXPECT_LE(area->findChildren<QMdiSubWindow*>().size(), views + 1);
}

// A window opened again draws with the closed one's widgets, and shows what
// the runtime says and what a new window shows, never what a person left in
// the closed one: the tab, the text typed, the row, a column widened, the
// window's size and the focus.
TEST_F(DesktopFrontTest, AWindowOpenedAgainShowsNothingAPersonLeftInTheClosedOne) {
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  struct Shown {
    WindowView* view = nullptr;
    QMdiSubWindow* sub = nullptr;
    QSize size;
    int columnWidth = 0;
    QString focus;
  };
  auto open = [&](Shown& shown) -> WindowView* {
    if (!frame_->callExport("TAB_PAISES:ELEGIR@F", 4))
      return nullptr;
    WindowView* view = waitView("Tab_Paises:Elegir");
    if (!view)
      return nullptr;
    ListView* list = listIn(view);
    if (!list || !settle([&] { return list->table()->model()->rowCount() > 0; }))
      return nullptr;
    QCoreApplication::processEvents();
    shown.view = view;
    shown.sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    shown.size = shown.sub ? shown.sub->size() : QSize();
    shown.columnWidth = list->table()->columnWidth(0);
    // Where the focus is, by the control's name or, inside a list, the list's.
    QWidget* focus = QApplication::focusWidget();
    while (focus && focus != view && focus->objectName().isEmpty())
      focus = focus->parentWidget();
    shown.focus = focus ? focus->objectName() : QString();
    return view;
  };

  Shown before;
  WindowView* view = open(before);
  ASSERT_NE(view, nullptr);
  auto* sheet = view->findChild<QTabWidget*>();
  ASSERT_NE(sheet, nullptr);
  int byCode = -1;
  for (int i = 0; i < sheet->count(); ++i)
    if (sheet->tabText(i).remove('&') == "Por Código")
      byCode = i;
  ASSERT_GE(byCode, 0);
  // Another tab than the one the window opened on.
  const int otherTab = sheet->currentIndex() == byCode ? (byCode + 1) % sheet->count() : byCode;
  sheet->setCurrentIndex(otherTab);
  ASSERT_TRUE(settle([&] {
    const auto* control = view->snapshot().find("?PAI:ID_PAIS");
    return control && control->visible == (otherTab == byCode);
  }));
  auto* locator = child<QLineEdit>(view, "?PAI:ID_PAIS");
  ASSERT_NE(locator, nullptr);
  auto* table = listIn(view)->table();
  locator->setFocus();
  // Typed, but closed before the runtime took it.
  QTest::keyClicks(locator, "URU");
  table->setColumnWidth(0, before.columnWidth + 40);
  before.sub->resize(before.size + QSize(60, 40));
  closeAndSettle(actions_, *frame_, area, view);
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));

  Shown after;
  view = open(after);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(after.view, before.view) << "la ventana no se dibujó con los controles de la cerrada";
  const auto& snapshot = view->snapshot();
  auto ofKind = [&](runtime::ControlKind kind) -> const runtime::ControlSnapshot* {
    for (const auto& control : snapshot.controls)
      if (control.kind == kind)
        return &control;
    return nullptr;
  };
  const auto* tabs = ofKind(runtime::ControlKind::Sheet);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(sheet->currentIndex(), tabs->choice > 0 ? tabs->choice - 1 : 0);
  locator = child<QLineEdit>(view, "?PAI:ID_PAIS");
  ASSERT_NE(locator, nullptr);
  EXPECT_EQ(locator->text().toStdString(), snapshot.find("?PAI:ID_PAIS")->contents);
  table = listIn(view)->table();
  const auto* rows = ofKind(runtime::ControlKind::List);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(table->currentIndex().row(), rows->choice - 1);
  EXPECT_EQ(table->columnWidth(0), before.columnWidth);
  EXPECT_EQ(after.size, before.size);
  EXPECT_EQ(after.focus, before.focus);
  closeAndSettle(actions_, *frame_, area, view);
}

// A window opened again looks as it did when it first opened, to the pixel,
// once the Qt thread has laid it out, whether drawn with the closed one's
// widgets or made anew.
TEST_F(DesktopFrontTest, AWindowOpenedAgainLooksAsTheFirstTime) {
  // The zone picker opens without asking: no zone is marked (kind 260 of the
  // memory tags holds its marks).
  data::NEWTAG_POSM(260);
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  // Pickers, whose list takes the focus, and a record form, whose first
  // control takes it as the runtime gives it, draw again with the same
  // widgets.
  const struct {
    const char* name;
    int request;
    bool sameWidgets;
  } windows[] = {{"TAB_ZONAS:ELEGIRCONTAG@F", 4, true},
                 {"TAB_PROVINCIAS:ELEGIR@F", 4, true},
                 {"TAB_TEL_TIPOS:ELEGIR@F", 4, true},
                 {"TAB_LOCALIDADES:FICHA@F", 1, true}};
  for (const auto& window : windows) {
    const char* picker = window.name;
    SCOPED_TRACE(picker);
    QImage first;
    WindowView* firstView = nullptr;
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(frame_->callExport(picker, window.request));
      ASSERT_TRUE(settle([&] { return area->subWindowList().size() == 1; }));
      QMdiSubWindow* sub = area->subWindowList().front();
      auto* view = static_cast<WindowView*>(sub->widget());
      // The list shows the rows the runtime published (none, where the
      // window remembered a choice that leaves it empty).
      ListView* list = listIn(view);
      ASSERT_TRUE(!list || settle([&] {
        for (const auto& control : view->snapshot().controls)
          if (control.kind == runtime::ControlKind::List)
            return list->table()->model()->rowCount() == static_cast<int>(control.cells.size());
        return false;
      }));
      const QImage shown = grabWhole(sub);
      if (round == 0) {
        first = shown;
        firstView = view;
      } else {
        EXPECT_EQ(view == firstView, window.sameWidgets);
        EXPECT_EQ(shown.size(), first.size());
        EXPECT_TRUE(shown == first) << "la ventana abierta otra vez no se ve como la primera";
      }
      closeAndSettle(actions_, *frame_, area, view);
      ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
    }
  }
}

// A message box asked on thread 1 shows through Qt with the runtime's buttons
// in order and "|" as a line break; the button a person clicks is the answer.
TEST_F(DesktopFrontTest, AMessageBoxIsAnsweredWithTheMouse) {
  int answer = 0;
  host_->call([&] {
    answer = runtime::message("¿Guardar los cambios?|Se perdería lo escrito", "Clientes",
                              runtime::MessageIcon::Question, "&Si|&No|&Cancelar", 1);
  });
  // The box runs its own loop on the Qt thread; a timer there plays the person.
  QString text;
  QString preferred;
  int buttons = 0;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    person.stop();
    text = box->text();
    buttons = static_cast<int>(box->buttons().size());
    preferred = box->defaultButton() ? box->defaultButton()->text() : QString();
    for (auto* button : box->findChildren<QPushButton*>())
      if (button->text() == "&No")
        QTest::mouseClick(button, Qt::LeftButton);
  });
  person.start(20);
  ASSERT_TRUE(settle([&] { return !host_->busy(); }));
  EXPECT_EQ(text, QString("¿Guardar los cambios?\nSe perdería lo escrito"));
  EXPECT_EQ(buttons, 3);
  EXPECT_EQ(preferred, QString("&Si"));
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(answer, 2);
}

// The captions of a menu's entries without their "&" marks, a separator as
// "-", joined by "|".
std::string captionsOf(const QList<QAction*>& actions) {
  QStringList captions;
  for (QAction* action : actions)
    captions << (action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove('&'));
  return captions.join('|').toStdString();
}

QAction* entryOf(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* action : actions)
    if (QString(action->text()).remove('&') == caption)
      return action;
  return nullptr;
}

// The frame's menu bar holds the suite's menus: the areas of the menu table in
// its order, each with its items, separators and submenus, then the
// developer's procedures and the help. The procedures panel waits closed
// until its menu entry opens it. An item chosen runs the procedure the menu
// table names for it, in a window of its own over the table's rows.
TEST_F(DesktopFrontTest, TheMenuBarHoldsTheMenuTableAreas) {
  const QList<QAction*> bar = frame_->menuBar()->actions();
  EXPECT_EQ(captionsOf(bar),
            "Archivo|Configuración|Ventas|Clientes|Compras|Tesorería|Contabilidad|Stock|Logística|Ver|"
            "Procedimientos|Ayuda")
      << "la barra de estado: " << [&] {
           QStringList texts;
           for (auto* label : frame_->statusBar()->findChildren<QLabel*>())
             texts << label->text();
           return texts.join(' ').toStdString();
         }();

  QAction* clients = entryOf(bar, "Clientes");
  ASSERT_NE(clients, nullptr);
  ASSERT_NE(clients->menu(), nullptr);
  const QList<QAction*> items = clients->menu()->actions();
  EXPECT_EQ(captionsOf(items),
            "Clientes|Nuevo cliente|Contratos de un cliente|Facturar un contrato|"
            "Seleccionador de clientes y contratos|Ficha reducida de un cliente|Ficha anterior de "
            "un cliente|-|Tipos de documento|Motivos de estado|Estados de clientes|Tipos de clientes|-|"
            "Geografía");
  QAction* geography = entryOf(items, "Geografía");
  ASSERT_NE(geography, nullptr);
  ASSERT_NE(geography->menu(), nullptr);
  EXPECT_EQ(captionsOf(geography->menu()->actions()), "Países|Provincias|Localidades|Zonas");

  ASSERT_NE(frame_->proceduresPanel(), nullptr);
  EXPECT_FALSE(frame_->proceduresPanel()->isVisible());
  QAction* procedures = entryOf(bar, "Procedimientos");
  ASSERT_NE(procedures, nullptr);
  QAction* panel = entryOf(procedures->menu()->actions(), "Panel de procedimientos");
  ASSERT_NE(panel, nullptr);
  panel->trigger();
  EXPECT_TRUE(settle([&] { return frame_->proceduresPanel()->isVisible(); }));

  // The menu's item opens the document types' picker with the table's six rows.
  entryOf(items, "Tipos de documento")->trigger();
  WindowView* picker = waitView("Documentos_Tipos:Elegir");
  ASSERT_NE(picker, nullptr);
  auto* list = picker->findChild<QTableView*>();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(settle([&] { return list->model() && list->model()->rowCount() == 6; }))
      << (list->model() ? list->model()->rowCount() : -1) << " filas";
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_TRUE(settle([&] { return frame_->view("Documentos_Tipos:Elegir") == nullptr; }));
}

QDockWidget* dockOf(QWidget* view) {
  for (QWidget* w = view->parentWidget(); w; w = w->parentWidget())
    if (auto* dock = qobject_cast<QDockWidget*>(w))
      return dock;
  return nullptr;
}

// A window that opens and closes repaints what it covers and uncovers, never
// the menu bar, in which nothing changed. A maximized window keeps a title
// bar of its own, with the buttons that restore and close it.
TEST_F(DesktopFrontTest, WindowsOpeningAndClosingLeaveTheMenuBarUnpainted) {
  auto* area = frame_->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } menuBar;
  frame_->menuBar()->installEventFilter(&menuBar);
  ASSERT_TRUE(settle([&] { return menuBar.paints > 0; })) << "la barra de menús no se pintó al mostrarse";
  int listPaints = 0;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    menuBar.paints = 0;
    ASSERT_TRUE(frame_->callExport("TAB_PAISES:ELEGIR@F", 4));
    WindowView* view = waitView("Tab_Paises:Elegir");
    ASSERT_NE(view, nullptr);
    ListView* list = listIn(view);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(settle([&] { return list->paints() > listPaints; })) << "la lista no se pintó";
    listPaints = list->paints();
    closeAndSettle(actions_, *frame_, area, view);
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
    for (int i = 0; i < 5; ++i)
      QCoreApplication::processEvents();
    EXPECT_EQ(menuBar.paints, 0) << "la barra de menús se pintó de nuevo al abrirse y cerrarse una ventana";
  }
  frame_->menuBar()->removeEventFilter(&menuBar);

  ASSERT_TRUE(frame_->callExport("TAB_PAISES:ELEGIR@F", 4));
  WindowView* view = waitView("Tab_Paises:Elegir");
  ASSERT_NE(view, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
  ASSERT_NE(sub, nullptr);
  sub->showMaximized();
  QCoreApplication::processEvents();
  EXPECT_TRUE(sub->isMaximized());
  EXPECT_GT(view->mapTo(sub, QPoint(0, 0)).y(), 0) << "la ventana maximizada perdió su barra de título";
  closeAndSettle(actions_, *frame_, area, view);
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
}

// The main window opens with what the suite shows a person: the ERP
// navigation bar docked at the frame's left with the user's favourites (the
// demo administrator's three), which moves to the right edge and closes from
// its own buttons, and the quick-access toolbar docked at the frame's top,
// which moves to the bottom and back and closes from its own buttons.
TEST_F(DesktopFrontTest, TheShellOpensWithTheNavigationBarAndTheToolbar) {
  auto viewEntry = [&](const QString& caption) -> QAction* {
    for (QAction* action : frame_->menuBar()->actions())
      if (action->menu() && action->text().remove('&') == "Ver")
        for (QAction* item : action->menu()->actions())
          if (item->text() == caption) return item;
    return nullptr;
  };
  std::string error;
  ASSERT_TRUE(host::logInHostUser("", error)) << error;
  frame_->openFrame("test_desktop");
  frame_->openShell();

  WindowView* bar = waitView("NavBarra:Erp");
  ASSERT_NE(bar, nullptr);
  auto* dock = dockOf(bar);
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(frame_->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  ASSERT_TRUE(settle([&] {
    const auto* favourites = bar->snapshot().find("?FAVORITOS");
    return favourites && favourites->cells.size() == 3;
  }));
  EXPECT_EQ(bar->snapshot().find("?FAVORITOS")->cells[0][0], "Estados de clientes");
  // A person makes the dock narrower than the bar (it scrolls what no
  // longer fits), closes it, and shows it again from "Ver"; the bar's window
  // stays open all the while.
  ASSERT_TRUE(settle([&] { return dock->property(kDockFittedProperty).toBool() && dock->width() > 180; }));
  frame_->resizeDocks({dock}, {120}, Qt::Horizontal);
  EXPECT_TRUE(settle([&] { return dock->width() < 180; })) << dock->width();
  EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
  QAction* shown = nullptr;
  for (QAction* action : frame_->menuBar()->actions())
    if (action->menu() && action->text().remove('&') == "Ver")
      for (QAction* item : action->menu()->actions())
        if (item->text() == "Navegación ERP")
          shown = item;
  ASSERT_NE(shown, nullptr) << "\"Ver\" no ofrece la barra por su encabezado";
  // The window keeps its caption; only "Ver" names it by its heading, apart
  // from the edition's bar of the same caption.
  EXPECT_EQ(dock->windowTitle(), "Navegación");
  EXPECT_EQ(viewEntry("Navegación"), nullptr);
  dock->close();
  EXPECT_TRUE(settle([&] { return !dock->isVisible(); }));
  EXPECT_FALSE(shown->isChecked());
  EXPECT_NE(frame_->view("NavBarra:Erp"), nullptr);
  shown->trigger();
  EXPECT_TRUE(settle([&] { return dock->isVisible(); }));
  auto* right = child<QPushButton>(bar, "?DERECHA");
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(right->text().isEmpty());
  EXPECT_FALSE(right->icon().isNull());
  QTest::mouseClick(right, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->dockWidgetArea(dock) == Qt::RightDockWidgetArea; }));
  clickOn(child<QPushButton>(bar, "?CLOSE"));
  EXPECT_TRUE(settle([&] { return frame_->view("NavBarra:Erp") == nullptr; }));
  // Its window closed, "Ver" still offers the bar, and opens it again.
  ASSERT_EQ(viewEntry("Navegación ERP"), shown) << "\"Ver\" perdió la barra al cerrarse su ventana";
  EXPECT_FALSE(shown->isChecked());
  shown->trigger();
  bar = waitView("NavBarra:Erp");
  ASSERT_NE(bar, nullptr) << "\"Ver\" no abrió la barra otra vez";
  ASSERT_NE(dockOf(bar), nullptr);
  EXPECT_TRUE(settle([&] { return dockOf(bar)->isVisible() && shown->isChecked(); }));
  // Esc in the bar closes its window too; "Ver" keeps it.
  bar->takeRuntimeFocus();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : bar, Qt::Key_Escape);
  EXPECT_TRUE(settle([&] { return frame_->view("NavBarra:Erp") == nullptr; }));
  EXPECT_EQ(viewEntry("Navegación ERP"), shown);

  WindowView* toolbar = waitView("Accesos Rápidos");
  ASSERT_NE(toolbar, nullptr);
  auto* strip = dockOf(toolbar);
  ASSERT_NE(strip, nullptr) << "the toolbar floats";
  EXPECT_EQ(frame_->dockWidgetArea(strip), Qt::TopDockWidgetArea);
  auto* down = child<QPushButton>(toolbar, "?ABAJO");
  ASSERT_NE(down, nullptr);
  ASSERT_TRUE(settle([&] { return down->isVisible(); }));
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->dockWidgetArea(strip) == Qt::BottomDockWidgetArea; }));
  clickOn(child<QPushButton>(toolbar, "?ARRIBA"));
  EXPECT_TRUE(settle([&] { return frame_->dockWidgetArea(strip) == Qt::TopDockWidgetArea; }));
  auto* close = child<QPushButton>(toolbar, "?CERRAR");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(settle([&] { return close->isVisible(); }));
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->view("Accesos Rápidos") == nullptr; }));
  QAction* tools = viewEntry("Accesos Rápidos");
  ASSERT_NE(tools, nullptr) << "\"Ver\" perdió la barra de accesos al cerrarse su ventana";
  tools->trigger();
  EXPECT_NE(waitView("Accesos Rápidos"), nullptr) << "\"Ver\" no abrió la barra de accesos otra vez";
  EXPECT_TRUE(settle([&] { return tools->isChecked(); }));
  host::closeHostFrame();
}

}  // namespace
}  // namespace kantova::desktop
