// The desktop front on the offscreen platform: what a person does with the
// mouse and keyboard reaches the windows, and the windows' changes reach the
// screen, with the same effects on globals and record buffers as a scenario.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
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
#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/desktop/MainFrame.h"
#include "platform/desktop/WindowView.h"
#include "platform/host/HostDatabase.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"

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

// Each MDI window sits in a frame of its own that the area lists, shown with
// the window, and its list is its own, shown with it; frame and list go with
// the window, and those the next window takes are neither listed nor shown
// while they wait.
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
    EXPECT_NE(list, previousList.data());
    ASSERT_TRUE(settle([&] { return list->table()->model()->rowCount() > 0; }));
    previousList = list;
    // Once the Qt thread is idle the next frame waits, hidden and unlisted.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownFrames(), 1);
    int shownLists = 0;
    for (QWidget* widget : frame_->findChildren<QWidget*>())
      if (auto* any = dynamic_cast<ListView*>(widget))
        shownLists += any->isVisible();
    EXPECT_EQ(shownLists, 1);
    if (round == 1) {
      EXPECT_TRUE(first.isNull()) << "el marco de la ventana cerrada sigue vivo";
    }
    first = sub;
    int id = view->windowId();
    actions_.run([id] {
      runtime::Runtime::postToWindow(id, runtime::Event{runtime::EventCode::CloseWindow});
    });
    ASSERT_TRUE(settle([&] { return frame_->view("Tab_Paises:Elegir") == nullptr; }));
    ASSERT_TRUE(settle([&] { return area->subWindowList().isEmpty() && shownFrames() == 0; }));
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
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
            "Configuración|Ventas|Clientes|Compras|Tesorería|Contabilidad|Stock|Logística|Procedimientos|Ayuda")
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
  EXPECT_EQ(captionsOf(items), "Tipos de documento|Motivos de estado|-|Geografía");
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

// The main window opens with what the suite shows a person: the ERP
// navigation bar docked at the frame's left with the user's favourites (the
// demo administrator's three), which moves to the right edge and closes from
// its own buttons, and the quick-access toolbar docked at the frame's top,
// which moves to the bottom and back and closes from its own buttons.
TEST_F(DesktopFrontTest, TheShellOpensWithTheNavigationBarAndTheToolbar) {
  std::string error;
  ASSERT_TRUE(host::logInHostUser("", error)) << error;
  host::openHostFrame(*exports_, "test_desktop");
  frame_->openShell();

  WindowView* bar = waitView("NavBarra:Erp");
  ASSERT_NE(bar, nullptr);
  auto* dock = qobject_cast<QDockWidget*>(bar->parentWidget());
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(frame_->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
  ASSERT_TRUE(settle([&] {
    const auto* favourites = bar->snapshot().find("?FAVORITOS");
    return favourites && favourites->cells.size() == 3;
  }));
  EXPECT_EQ(bar->snapshot().find("?FAVORITOS")->cells[0][0], "Estados de clientes");
  auto* right = child<QPushButton>(bar, "?DERECHA");
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(right->text().isEmpty());
  EXPECT_FALSE(right->icon().isNull());
  QTest::mouseClick(right, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->dockWidgetArea(dock) == Qt::RightDockWidgetArea; }));
  QTest::mouseClick(child<QPushButton>(bar, "?CLOSE"), Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->view("NavBarra:Erp") == nullptr; }));

  WindowView* toolbar = waitView("Accesos Rápidos");
  ASSERT_NE(toolbar, nullptr);
  auto* strip = qobject_cast<QDockWidget*>(toolbar->parentWidget());
  ASSERT_NE(strip, nullptr) << "the toolbar floats";
  EXPECT_EQ(frame_->dockWidgetArea(strip), Qt::TopDockWidgetArea);
  auto* down = child<QPushButton>(toolbar, "?ABAJO");
  ASSERT_NE(down, nullptr);
  ASSERT_TRUE(settle([&] { return down->isVisible(); }));
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->dockWidgetArea(strip) == Qt::BottomDockWidgetArea; }));
  QTest::mouseClick(child<QPushButton>(toolbar, "?ARRIBA"), Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->dockWidgetArea(strip) == Qt::TopDockWidgetArea; }));
  auto* close = child<QPushButton>(toolbar, "?CERRAR");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(settle([&] { return close->isVisible(); }));
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->view("Accesos Rápidos") == nullptr; }));
  host::closeHostFrame();
}

}  // namespace
}  // namespace kantova::desktop
