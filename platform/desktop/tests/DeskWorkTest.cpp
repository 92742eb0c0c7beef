// The frame as a person at the front desk meets it: windows opened from the
// menus, one in front of the other inside the work area, and the keys that
// reach them, through the Qt widgets on the offscreen platform, with what
// the runtime saw and the rows in the database read back.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/runtime/window/Services.h"

namespace kantova::desktop {
namespace {

class DeskWorkTest : public DesktopFixture {
protected:
  QMdiArea* area() const { return frame_->findChild<QMdiArea*>(); }

  static QMdiSubWindow* frameOf(WindowView* view) { return qobject_cast<QMdiSubWindow*>(view->parentWidget()); }

  // The newest window drawn in the work area other than those given.
  WindowView* otherView(const std::set<WindowView*>& known) {
    WindowView* found = nullptr;
    settle([&] {
      for (QMdiSubWindow* sub : area()->subWindowList(QMdiArea::CreationOrder))
        if (auto* view = dynamic_cast<WindowView*>(sub->widget()); view && !known.count(view) && sub->isVisible())
          found = view;
      return found != nullptr;
    });
    return found;
  }

  // The widget the keyboard types into now, as a person's keys reach it.
  static QWidget* keyboard() { return QApplication::focusWidget(); }

  static std::string focusName() {
    QWidget* focus = keyboard();
    if (!focus)
      return "nada";
    std::string name = focus->metaObject()->className() + std::string(" ") + focus->objectName().toStdString();
    for (QWidget* w = focus; w; w = w->parentWidget())
      if (auto* view = dynamic_cast<WindowView*>(w))
        return name + " de " + view->snapshot().procedure;
    return name;
  }

  // Whether the keyboard is inside that view.
  static bool typesInto(WindowView* view) {
    QWidget* focus = keyboard();
    return focus && (focus == view || view->isAncestorOf(focus));
  }

  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyboard();
    ASSERT_NE(target, nullptr) << "nada tiene el teclado";
    QTest::keyClick(target, key, modifiers);
  }

  // Answers every message box with the button of that caption from now
  // until the test ends; what the last one said is kept.
  void answerBoxes(const QString& caption, QString* said = nullptr) {
    auto* person = new QTimer(frame_.get());
    QObject::connect(person, &QTimer::timeout, [caption, said] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible())
        return;
      if (said)
        *said = box->text();
      for (auto* button : box->findChildren<QPushButton*>())
        if (button->text() == caption)
          button->click();
    });
    person->start(20);
  }

  static QAction* entry(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions)
      if (QString(action->text()).remove('&') == caption)
        return action;
    return nullptr;
  }

  // The menu bar's item at the end of a path of captions.
  QAction* menuItem(const QStringList& path) {
    QList<QAction*> actions = frame_->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
      found = entry(actions, caption);
      if (!found)
        return nullptr;
      if (found->menu())
        actions = found->menu()->actions();
    }
    return found;
  }

  void closeWithEsc(WindowView* view) {
    const std::string procedure = view->snapshot().procedure;
    area()->setActiveSubWindow(frameOf(view));
    ASSERT_TRUE(settle([&] { return typesInto(view); }))
        << procedure << ": el teclado está en " << focusName();
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(settle([&] { return frame_->view(procedure) == nullptr; })) << procedure << " sigue abierta";
  }
};

// A window opened by another (the voucher types' picker called from the
// billing window) comes in front of it, with the keyboard, and both stay
// inside the work area; Esc closes the picker, and the billing window's
// own "&Cancelar" closes it.
TEST_F(DeskWorkTest, AWindowOpenedByAnotherComesInFrontInsideTheWorkArea) {
  const auto* bill = exports_->find("CONTRATO:FACTURAR@FlUcUcsb");
  ASSERT_NE(bill, nullptr);
  host_->call([bill] { bill->function({"9", "0", "0", ""}); });
  WindowView* billing = waitView("Contrato:Facturar");
  ASSERT_NE(billing, nullptr);
  ASSERT_NE(frameOf(billing), nullptr) << "la ventana de facturación no está en el área de trabajo";
  auto* lookup = child<QPushButton>(billing, "?LookupTipo");
  ASSERT_NE(lookup, nullptr);
  ASSERT_TRUE(settle([&] { return lookup->isVisible(); }));
  QTest::mouseClick(lookup, Qt::LeftButton);

  WindowView* picker = otherView({billing});
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(settle([&] { return area()->activeSubWindow() == frameOf(picker); }));
  EXPECT_EQ(area()->subWindowList(QMdiArea::StackingOrder).last(), frameOf(picker));
  EXPECT_TRUE(settle([&] { return typesInto(picker); }));
  const QRect room = area()->viewport()->rect();
  EXPECT_TRUE(room.contains(frameOf(picker)->geometry())) << "el selector sale del área de trabajo";
  EXPECT_GE(frameOf(billing)->geometry().top(), 0);
  EXPECT_GE(frameOf(billing)->geometry().left(), 0);

  closeWithEsc(picker);
  auto* cancel = child<QPushButton>(billing, "?Cancelar");
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->view("Contrato:Facturar") == nullptr; }));
  EXPECT_TRUE(host_->wait(runtime::kExpectedWait));
}

// Every kind of menu starts its window as the area menus do: on a thread of
// its own (never the host's thread 1, never another window's), listed among
// the open windows; Esc closes each, the about box too.
TEST_F(DeskWorkTest, EveryMenuStartsItsWindowOnAThreadOfItsOwn) {
  struct Case {
    const char* menu;
    std::function<void()> choose;
    const char* procedure;
  };
  QTreeWidget* tree = frame_->procedureTree();
  const Case cases[] = {
      {"área", [&] { menuItem({"Clientes", "Geografía", "Países"})->trigger(); }, "Tab_Paises:Elegir"},
      {"procedimientos", [&] { menuItem({"Procedimientos", "TAB", "TAB_TEL_TIPOS:ELEGIR@F"})->trigger(); },
       "Tab_Tel_Tipos:Elegir"},
      {"panel",
       [&] {
         const auto found = tree->findItems("TAB_ZONAS:ELEGIR@F", Qt::MatchExactly | Qt::MatchRecursive);
         ASSERT_EQ(found.size(), 1);
         emit tree->itemActivated(found.first(), 0);
       },
       "Tab_Zonas:Elegir"},
      {"ayuda", [&] { menuItem({"Ayuda", "Acerca de..."})->trigger(); }, "AcercaDe"},
  };
  std::set<int> threads;
  std::vector<WindowView*> opened;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    c.choose();
    WindowView* view = waitView(c.procedure);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(frameOf(view), nullptr);
    const int thread = view->snapshot().thread;
    EXPECT_NE(thread, 1);
    EXPECT_TRUE(threads.insert(thread).second) << "dos ventanas en el hilo " << thread;
    EXPECT_TRUE(settle([&] {
      for (const data::OpenWindow& row : data::VENTANASABIERTAS.rows())
        if (row.thread == thread)
          return true;
      return false;
    })) << "no figura entre las ventanas abiertas";
    opened.push_back(view);
  }
  for (auto it = opened.rbegin(); it != opened.rend(); ++it)
    closeWithEsc(*it);
}

// Keys reach the window as the runtime gives them, the same in every window:
// Ctrl+W captures the window's customisation (the frame's own Ctrl+W does
// not close it); Enter in a list and a button's mnemonic choose; Tab leaves
// the list for the next control.
TEST_F(DeskWorkTest, KeysReachTheWindowAsTheRuntimeGivesThem) {
  auto openPicker = [&]() -> WindowView* {
    if (!frame_->callExport("TAB_TEL_TIPOS:ELEGIR@F", 4))
      return nullptr;
    WindowView* view = waitView("Tab_Tel_Tipos:Elegir");
    if (view) {
      area()->setActiveSubWindow(frameOf(view));
      settle([&] { return typesInto(view); });
    }
    return view;
  };
  auto chosen = [&] {
    return onHost([] {
      return data::GLO.get("GlobalResponse").toText() + " " +
             std::string(data::FileRegistry::findField("TTEL:Id_Tipo_Tel")->text());
    });
  };

  // Ctrl+W: the customisation editor opens beside the window, which stays.
  WindowView* picker = openPicker();
  ASSERT_NE(picker, nullptr);
  pressKey(Qt::Key_W, Qt::ControlModifier);
  WindowView* editor = waitView("Personalización de la Ventana");
  ASSERT_NE(editor, nullptr);
  EXPECT_NE(frame_->view("Tab_Tel_Tipos:Elegir"), nullptr) << "Ctrl+W cerró la ventana";
  QPushButton* close = nullptr;
  for (auto* button : editor->findChildren<QPushButton*>())
    if (button->text() == "&Cerrar")
      close = button;
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(close, Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return frame_->view("Personalización de la Ventana") == nullptr; }));

  // Tab leaves the list; Shift+Tab comes back to it.
  QTableView* list = listIn(picker)->table();
  list->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(settle([&] { return keyboard() == list; }));
  pressKey(Qt::Key_Tab);
  EXPECT_NE(keyboard(), list) << "Tab se quedó en la lista";
  pressKey(Qt::Key_Backtab);
  EXPECT_EQ(keyboard(), list);

  // Enter on the list chooses its row.
  ASSERT_TRUE(settle([&] { return list->model()->rowCount() > 1; }));
  pressKey(Qt::Key_Down);
  ASSERT_TRUE(settle([&] { return list->currentIndex().row() == 1; }));
  pressKey(Qt::Key_Return);
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Tel_Tipos:Elegir") == nullptr; })) << "Enter no eligió";
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(chosen().substr(0, 1), "1");
  // What the capture recorded would change the next windows of the program.
  onHost([] {
    for (const char* table : {"XLISTAS_FORMATOS", "xVentanas_Items_Users", "xVentanas_Items", "xVentanas"})
      db::ThreadConnection::get().execute(std::string("DELETE FROM ") + table);
    return std::string();
  });

  // Alt+E, the mnemonic of "&Elegir", chooses too.
  picker = openPicker();
  ASSERT_NE(picker, nullptr);
  pressKey(Qt::Key_E, Qt::AltModifier);
  ASSERT_TRUE(settle([&] { return frame_->view("Tab_Tel_Tipos:Elegir") == nullptr; })) << "Alt+E no eligió";
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  EXPECT_EQ(chosen().substr(0, 1), "1");
}

// The first keys typed after a message box reach the window's own control:
// the toolbar's menu search, told that nothing matches, gives its entry the
// keyboard back, and the next search typed there finds the front desk's
// menu items ("contrato"); the one chosen opens the client picker on a
// thread of its own.
TEST_F(DeskWorkTest, TheFirstKeysAfterAMessageBoxReachTheWindow) {
  std::string error;
  ASSERT_TRUE(host::logInHostUser("", error)) << error;
  host::openHostFrame(*exports_, "test_desktop");
  ASSERT_TRUE(frame_->startExport("BARRAHERR@F"));
  WindowView* toolbar = waitView("Accesos Rápidos");
  ASSERT_NE(toolbar, nullptr);
  auto* search = child<QLineEdit>(toolbar, "?LOC:BUSCAR");
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(settle([&] { return search->isVisible(); }));
  search->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(search, "zzzz");
  QString said;
  answerBoxes("&Aceptar", &said);
  QTest::mouseClick(child<QPushButton>(toolbar, "?BUSCAR"), Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(said.startsWith("No se ha encontrado")) << said.toStdString();
  ASSERT_TRUE(settle([&] { return keyboard() == search; }))
      << "el teclado quedó en " << (keyboard() ? keyboard()->objectName().toStdString() : "nada");

  // Typed at once, without a click, the whole word reaches the runtime and
  // the search lists the menu's items holding it; the person takes
  // "Contratos de un cliente".
  QStringList offered;
  int answered = 0;
  auto* person = new QTimer(frame_.get());
  QObject::connect(person, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || answered > 0)
      return;
    ++answered;
    for (QAction* action : menu->actions())
      offered << QString(action->text()).remove('&');
    for (QAction* action : menu->actions())
      if (QString(action->text()).remove('&') == "Contratos de un cliente") {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
      }
  });
  person->start(20);
  search->selectAll();
  for (const char c : std::string("contrato"))
    pressKey(static_cast<Qt::Key>(Qt::Key_A + (c - 'a')));
  ASSERT_TRUE(settle([&] {
    return answered > 0 || toolbar->snapshot().find("?LOC:BUSCAR")->contents.starts_with("contrato");
  })) << toolbar->snapshot().find("?LOC:BUSCAR")->contents;
  if (answered == 0)
    pressKey(Qt::Key_Return);
  WindowView* clients = waitView("Elegir un Cliente");
  person->stop();
  EXPECT_TRUE(offered.join('|').contains("Contratos de un cliente")) << offered.join('|').toStdString();
  ASSERT_NE(clients, nullptr) << offered.join('|').toStdString();
  EXPECT_NE(clients->snapshot().thread, 1);
  closeWithEsc(clients);
  QTest::mouseClick(child<QPushButton>(toolbar, "?CERRAR"), Qt::LeftButton);
  EXPECT_TRUE(settle([&] { return frame_->view("Accesos Rápidos") == nullptr; }));
  host::closeHostFrame();
}

}  // namespace
}  // namespace kantova::desktop

namespace kantova::desktop {
namespace {

// "Salir" of the "Archivo" menu closes the main window, which ends the
// program (here the application is kept, for the tests that follow).
TEST_F(DeskWorkTest, SalirClosesTheMainWindow) {
  ASSERT_TRUE(frame_->isVisible());
  QApplication::setQuitOnLastWindowClosed(false);
  QAction* quit = menuItem({"Archivo", "Salir"});
  ASSERT_NE(quit, nullptr);
  quit->trigger();
  EXPECT_TRUE(settle([&] { return !frame_->isVisible(); }));
  QApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace
}  // namespace kantova::desktop
