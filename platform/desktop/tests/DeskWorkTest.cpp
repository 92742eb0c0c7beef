// The frame as a person at the front desk meets it: windows opened from the
// menus, one in front of the other inside the work area, and the keys that
// reach them, through the Qt widgets on the offscreen platform, with what
// the runtime saw and the rows in the database read back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/tests/DesktopFixture.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/host/HostOptions.h"
#include "platform/host/WorkingContext.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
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

// A picker called from a window gives the keyboard back to that window when
// it closes with a choice, by Enter or by its "&Elegir", even when a window
// of another thread opened after it. (Left without a choice, this picker
// closes the billing window too.)
TEST_F(DeskWorkTest, AClosedPickerGivesTheKeyboardBackToItsCaller) {
  const struct {
    const char* name;
    bool otherWindow;
    bool byKey;
  } cases[] = {
      {"Enter", false, true},
      {"Enter con otra ventana abierta después", true, true},
      {"Elegir con otra ventana abierta después", true, false},
  };
  const auto* bill = exports_->find("CONTRATO:FACTURAR@FlUcUcsb");
  ASSERT_NE(bill, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_->call([bill] { bill->function({"9", "0", "0", ""}); });
    WindowView* billing = waitView("Contrato:Facturar");
    ASSERT_NE(billing, nullptr);
    auto* lookup = child<QPushButton>(billing, "?LookupTipo");
    ASSERT_NE(lookup, nullptr);
    ASSERT_TRUE(settle([&] { return lookup->isVisible(); }));
    QTest::mouseClick(lookup, Qt::LeftButton);
    WindowView* picker = otherView({billing});
    ASSERT_NE(picker, nullptr);
    const std::string pickerName = picker->snapshot().procedure;
    WindowView* other = nullptr;
    if (c.otherWindow) {
      ASSERT_TRUE(frame_->startExport("TAB_ZONAS:ELEGIR@F"));
      other = waitView("Tab_Zonas:Elegir");
      ASSERT_NE(other, nullptr);
      ASSERT_NE(other->snapshot().thread, billing->snapshot().thread);
      ASSERT_TRUE(settle([&] { return typesInto(other); }));
    }
    area()->setActiveSubWindow(frameOf(picker));
    ASSERT_TRUE(settle([&] { return typesInto(picker); })) << focusName();
    if (c.byKey) {
      pressKey(Qt::Key_Return);
    } else {
      QPushButton* choose = nullptr;
      for (auto* b : picker->findChildren<QPushButton*>())
        if (b->text() == "&Elegir")
          choose = b;
      ASSERT_NE(choose, nullptr);
      QTest::mouseClick(choose, Qt::LeftButton);
    }
    ASSERT_TRUE(settle([&] { return frame_->view(pickerName) == nullptr; }))
        << pickerName << " sigue abierto; el teclado está en " << focusName();
    ASSERT_EQ(frame_->view("Contrato:Facturar"), billing) << "la facturación se cerró con el selector";
    EXPECT_TRUE(settle([&] { return typesInto(billing); })) << "el teclado quedó en " << focusName();
    EXPECT_TRUE(settle([&] { return area()->activeSubWindow() == frameOf(billing); }));
    if (other)
      closeWithEsc(other);
    auto* cancel = child<QPushButton>(billing, "?Cancelar");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(settle([&] { return cancel->isVisible() && cancel->isEnabled(); })) << "«Cancelar» no se puede pulsar";
    clickOn(cancel);
    ASSERT_TRUE(settle([&] { return frame_->view("Contrato:Facturar") == nullptr; }))
        << "la facturación sigue abierta; el teclado está en " << focusName();
    ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
  }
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
  EXPECT_TRUE(settle([&] { return keyboard() != list; })) << "Tab se quedó en la lista";
  pressKey(Qt::Key_Backtab);
  EXPECT_TRUE(settle([&] { return keyboard() == list; }));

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
  // Closed however the test ends: the next test's frame starts without it.
  HostFrame hostFrame(*frame_);
  WindowView* toolbar = nullptr;
  QLineEdit* search = nullptr;
  openMenuSearch(toolbar, search);
  ASSERT_FALSE(HasFatalFailure());
  search->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(search, "zzzz");
  QString said;
  answerBoxes("&Aceptar", &said);
  clickOn(child<QPushButton>(toolbar, "?BUSCAR"));
  ASSERT_TRUE(settle([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(said.startsWith("No se ha encontrado")) << said.toStdString();
  ASSERT_TRUE(settle([&] { return keyboard() == search; }))
      << "el teclado quedó en " << (keyboard() ? keyboard()->objectName().toStdString() : "nada");

  // Typed at once, without a click, the whole word reaches the runtime and
  // the search lists the menu's items holding it; the person takes
  // "Contratos de un cliente".
  QStringList offered;
  int answered = 0;
  chooseInMenus("Contratos de un cliente", &offered, &answered);
  search->selectAll();
  for (const char c : std::string("contrato"))
    pressKey(static_cast<Qt::Key>(Qt::Key_A + (c - 'a')));
  ASSERT_TRUE(settle([&] {
    return answered > 0 || toolbar->snapshot().find("?LOC:BUSCAR")->contents.starts_with("contrato");
  })) << toolbar->snapshot().find("?LOC:BUSCAR")->contents;
  if (answered == 0)
    pressKey(Qt::Key_Return);
  WindowView* clients = waitView("Elegir un Cliente");
  EXPECT_TRUE(offered.join('|').contains("Contratos de un cliente")) << offered.join('|').toStdString();
  ASSERT_NE(clients, nullptr) << offered.join('|').toStdString();
  EXPECT_NE(clients->snapshot().thread, 1);
  closeWithEsc(clients);
  clickOn(child<QPushButton>(toolbar, "?CERRAR"));
  EXPECT_TRUE(settle([&] { return frame_->view("Accesos Rápidos") == nullptr; }));
}

// "Buscar en el Menú" finds what the menu bar shows: the menu table's
// "Listas de precios" and "Productos" (the frame's menu holds neither), each
// opening its picker as the menu bar opens it, on a thread of its own.
TEST_F(DeskWorkTest, TheMenuSearchFindsWhatTheMenuBarShows) {
  std::string error;
  ASSERT_TRUE(host::logInHostUser("", error)) << error;
  // Closed however the test ends: the next test's frame starts without it.
  HostFrame hostFrame(*frame_);
  WindowView* toolbar = nullptr;
  QLineEdit* search = nullptr;
  openMenuSearch(toolbar, search);
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* typed;
    const char* chosen;
    const char* picker;
  };
  const Case cases[] = {
      {"precios", "Listas de precios", "Prod_Listas_Precios:Elegir"},
      {"PRODUCTOS", "Productos", "Productos:Elegir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QStringList offered;
    std::unique_ptr<QTimer> person(answerPopup(c.chosen, &offered));
    search->setFocus(Qt::MouseFocusReason);
    search->selectAll();
    QTest::keyClicks(search, c.typed);
    clickOn(child<QPushButton>(toolbar, "?BUSCAR"));
    WindowView* picker = waitView(c.picker);
    person.reset();
    ASSERT_NE(picker, nullptr) << offered.join('|').toStdString();
    EXPECT_EQ(offered.count(c.chosen), 1) << offered.join('|').toStdString();
    EXPECT_NE(picker->snapshot().thread, 1);
    EXPECT_NE(picker->snapshot().thread, toolbar->snapshot().thread);
    closeWithEsc(picker);
    ASSERT_TRUE(settle([&] { return frame_->view(c.picker) == nullptr; }));
  }
  clickOn(child<QPushButton>(toolbar, "?CERRAR"));
  EXPECT_TRUE(settle([&] { return frame_->view("Accesos Rápidos") == nullptr; }));
}

}  // namespace
}  // namespace kantova::desktop

namespace kantova::desktop {
namespace {

// The front desk's day through the menus alone, as a person does it with
// the mouse and the keyboard, in the working context the desktop starts in
// (its business unit limits the client pickers): a client found by typing in
// the picker's locator and chosen with "Elegir", her mobile phone changed and
// saved, a new client added and given a contract with a product and its
// price typed in place, the contract billed, and the day's vouchers printed
// to text from the report tree; the rows read back from the database after
// each step.
TEST_F(DeskWorkTest, TheFrontDesksDayThroughTheMenusAlone) {
  const std::string unit = data::GLO.Id_Unid_Negocio.get(), included = data::GLO.ID_UNID_NEGOCIO_INC.get();
  std::string error;
  ASSERT_TRUE(host::logInHostUser("", error)) << error;
  ASSERT_TRUE(host::settleWorkingContext({}, error)) << error;
  ASSERT_FALSE(std::string(runtime::clip(data::GLO.Id_Unid_Negocio.get())).empty());
  // The report's text lands under TEMP, here a folder of the test's own.
  const std::filesystem::path temp =
      std::filesystem::temp_directory_path() / ("kantova-desk-day-" + std::to_string(::getpid()));
  std::filesystem::create_directories(temp);
  const char* previousTemp = std::getenv("TEMP");
  const std::string keptTemp = previousTemp ? previousTemp : "";
  ::setenv("TEMP", temp.c_str(), 1);
  struct Restore {
    std::function<void()> undo;
    ~Restore() { undo(); }
  } restore{[&] {
    data::GLO.Id_Unid_Negocio = unit;
    data::GLO.ID_UNID_NEGOCIO_INC = included;
    if (previousTemp)
      ::setenv("TEMP", keptTemp.c_str(), 1);
    else
      ::unsetenv("TEMP");
    std::filesystem::remove_all(temp);
  }};

  auto query = [&](const std::string& sql) {
    return onHost([sql] {
      std::string value = db::ThreadConnection::get().queryValue(sql).value_or("");
      value.erase(value.find_last_not_of(' ') + 1);
      return value;
    });
  };
  auto typeKeys = [](QWidget* widget, const QString& text) {
    for (QChar c : text) {
      if (c.unicode() < 128)
        QTest::keyClick(widget, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  };
  auto button = [](QWidget* view, QString caption) {
    caption.remove('&');
    QAbstractButton* found = nullptr;
    settle([&] {
      for (auto* b : view->findChildren<QAbstractButton*>())
        if (b->text().remove('&').trimmed() == caption && b->isVisibleTo(view) && b->isEnabled())
          found = b;
      return found != nullptr;
    });
    return found;
  };
  auto clickTab = [](QWidget* view, const QString& caption) {
    for (auto* bar : view->findChildren<QTabBar*>())
      for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i).remove('&').trimmed() == QString(caption).remove('&').trimmed() && bar->isVisible()) {
          QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
          return true;
        }
    return false;
  };
  auto entryOf = [](WindowView* view, const char* use) {
    QLineEdit* found = nullptr;
    settle([&] { return (found = child<QLineEdit>(view, use)) != nullptr && found->isVisible(); });
    return found;
  };
  auto typeInto = [&](WindowView* view, const char* use, const QString& text) {
    QLineEdit* edit = entryOf(view, use);
    ASSERT_NE(edit, nullptr) << use;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    ASSERT_TRUE(settle([&] { return edit->hasFocus(); })) << use;
    edit->selectAll();
    typeKeys(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(settle([&] { return actions_.idle(); }));
  };
  auto shows = [](WindowView* view, const char* use) {
    const runtime::ControlSnapshot* control = view->snapshot().find(use);
    return control ? control->contents : std::string("(no está)");
  };
  QString said;
  answerBoxes("&Aceptar", &said);

  // Clientes > Clientes: the picker; "Cabrera" typed in its locator finds
  // Lucía Cabrera, "Elegir" chooses her and her record opens.
  QAction* clients = menuItem({"Clientes", "Clientes"});
  ASSERT_NE(clients, nullptr);
  clients->trigger();
  WindowView* picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  QLineEdit* locator = entryOf(picker, "?CLI:RAZON_SOCIAL");
  ASSERT_NE(locator, nullptr);
  QTest::mouseClick(locator, Qt::LeftButton, {}, QPoint(4, locator->height() / 2));
  ASSERT_TRUE(settle([&] { return locator->hasFocus(); })) << focusName();
  typeKeys(locator, "Cabrera");
  ASSERT_TRUE(settle([&] { return actions_.idle(); }));
  clickOn(button(picker, "Elegir"));
  WindowView* record = waitView("Clientes:Ficha");
  ASSERT_NE(record, nullptr) << "Elegir no abrió la ficha; el teclado está en " << focusName();
  ASSERT_TRUE(settle([&] { return shows(record, "?CLI:ID_CLIENTE") == "103"; })) << shows(record, "?CLI:ID_CLIENTE");

  // Her mobile phone, typed on the phones tab, is saved by "Aceptar".
  ASSERT_TRUE(settle([&] { return clickTab(record, "4 - Tel. / E-mails"); }));
  ASSERT_TRUE(settle([&] { return clickTab(record, "Telefonos"); }));
  typeInto(record, "?CLI:TEL_MOVIL", "+5492214445566");
  QAbstractButton* accept = button(record, "Aceptar");
  ASSERT_NE(accept, nullptr);
  QTest::mouseClick(accept, Qt::LeftButton);
  ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; })) << said.toStdString();
  EXPECT_EQ(query("SELECT Tel_Movil FROM CLIENTES WHERE Id_Cliente = 103"), "+5492214445566") << said.toStdString();
  // The picker comes back for the next client; Esc leaves it.
  picker = waitView("Elegir un Cliente");
  ASSERT_NE(picker, nullptr);
  closeWithEsc(picker);
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));

  // Clientes > Nuevo cliente: a person typed in, saved. Her surname is the
  // round's own, so that a repeated run finds her and not the client an
  // earlier round added (whose contract would make this one's overlap).
  static int round = 0;
  const char* const second[] = {"Vega", "Soto", "Ruiz", "Luna", "Rey", "Paz", "Sosa", "Mora"};
  const std::string surname = std::string("Paredes ") + second[round % 8] +
                              (round >= 8 ? std::string(static_cast<size_t>(round / 8), 'a') : "");
  ++round;
  const std::string fullName = surname + " Inés";
  menuItem({"Clientes", "Nuevo cliente"})->trigger();
  WindowView* form = waitView("Clientes:Ficha");
  ASSERT_NE(form, nullptr);
  typeInto(form, "?CLI:APELLIDO:2", QString::fromStdString(surname));
  typeInto(form, "?CLI:NOMBRE:2", "Inés");
  // Her VAT category and payment condition (cash), which billing reads.
  ASSERT_TRUE(settle([&] { return clickTab(form, "3 - Configuración"); }));
  typeInto(form, "?CLI:ID_IVA", "CF");
  typeInto(form, "?CLI:ID_COND_PAGO", "1");
  ASSERT_TRUE(settle([&] { return clickTab(form, "1 - General"); }));
  QAbstractButton* female = button(form, "Femenino");
  ASSERT_NE(female, nullptr);
  QTest::mouseClick(female, Qt::LeftButton);
  clickOn(button(form, "Aceptar"));
  ASSERT_TRUE(settle([&] { return frame_->view("Clientes:Ficha") == nullptr; })) << said.toStdString();
  const std::string added = query("SELECT Id_Cliente FROM CLIENTES WHERE Apellido = '" + surname + "' AND Nombre = 'Inés'");
  ASSERT_FALSE(added.empty()) << said.toStdString();
  EXPECT_EQ(query("SELECT Razon_Social FROM CLIENTES WHERE Id_Cliente = " + added), fullName);

  // The menu items that ask for a client first: the picker's locator finds
  // the new client and "Elegir" chooses her.
  auto chooseClient = [&](const QString& name) {
    WindowView* found = waitView("Elegir un Cliente");
    ASSERT_NE(found, nullptr);
    QLineEdit* search = entryOf(found, "?CLI:RAZON_SOCIAL");
    ASSERT_NE(search, nullptr);
    QTest::mouseClick(search, Qt::LeftButton, {}, QPoint(4, search->height() / 2));
    ASSERT_TRUE(settle([&] { return search->hasFocus(); }));
    search->selectAll();
    typeKeys(search, name);
    ASSERT_TRUE(settle([&] { return actions_.idle(); }));
    clickOn(button(found, "Elegir"));
    ASSERT_TRUE(settle([&] { return frame_->view("Elegir un Cliente") == nullptr; })) << "Elegir no eligió";
  };

  // Clientes > Contratos de un cliente: a contract of the gym's free pass
  // (type 4) with the gym's monthly fee, added in place on its products tab
  // and finished by Enter.
  menuItem({"Clientes", "Contratos de un cliente"})->trigger();
  chooseClient(QString::fromStdString(surname));
  WindowView* contracts = waitView("Contratos:Cli");
  ASSERT_NE(contracts, nullptr);
  clickOn(button(contracts, "Agregar"));
  WindowView* contract = waitView("Ficha del Contrato");
  ASSERT_NE(contract, nullptr);
  typeInto(contract, "?CONT:Id_Tipo_Con", "4");
  ASSERT_TRUE(settle([&] { return shows(contract, "?CONTIP:Descripcion") == "Pase Libre Gimnasio"; }));
  ASSERT_TRUE(settle([&] { return clickTab(contract, "2) Productos"); }));
  QAbstractButton* addItem = button(contract, "Agregar");
  ASSERT_NE(addItem, nullptr);
  QTest::mouseClick(addItem, Qt::LeftButton);
  QLineEdit* product = nullptr;
  ASSERT_TRUE(settle([&] {
    for (auto* edit : contract->findChildren<QLineEdit*>())
      if (edit->isVisible() && edit->hasFocus())
        product = edit;
    return product != nullptr;
  })) << focusName();
  typeKeys(product, "GIM-MES");
  // The monthly fee's price, agreed at the desk, typed in the row's price.
  QLineEdit* price = entryOf(contract, "?EIP_10");
  ASSERT_NE(price, nullptr) << focusName();
  QTest::mouseClick(price, Qt::LeftButton, {}, QPoint(4, price->height() / 2));
  ASSERT_TRUE(settle([&] { return price->hasFocus(); })) << focusName();
  price->selectAll();
  typeKeys(price, "8000");
  QTest::keyClick(price, Qt::Key_Return);
  ASSERT_TRUE(settle([&] { return actions_.idle(); }));
  clickOn(button(contract, "Aceptar"));
  ASSERT_TRUE(settle([&] { return frame_->view("Ficha del Contrato") == nullptr; })) << said.toStdString();
  const std::string signed_ = query("SELECT Id_Contrato FROM CONTRATOS WHERE Id_Cliente = " + added);
  ASSERT_FALSE(signed_.empty()) << said.toStdString();
  EXPECT_EQ(query("SELECT CAST(MAX(Precio) AS INTEGER) FROM CONTRATOS_PROD WHERE Id_Contrato = " + signed_), "8000");
  clickOn(button(contracts, "Salir"));
  ASSERT_TRUE(settle([&] { return frame_->view("Contratos:Cli") == nullptr; }));
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));

  // Ventas > Facturar un contrato: her only contract opens in the billing
  // window, whose "Procesar" writes the invoice; the run's result is listed
  // and the window stays for the person to leave.
  said.clear();
  menuItem({"Ventas", "Facturar un contrato"})->trigger();
  chooseClient(QString::fromStdString(surname));
  WindowView* billing = waitView("Contrato:Facturar");
  ASSERT_NE(billing, nullptr) << said.toStdString();
  ASSERT_TRUE(settle([&] { return shows(billing, "?CLI:Razon_Social") == fullName; }))
      << shows(billing, "?CLI:Razon_Social");
  EXPECT_EQ(shows(billing, "?CONT:Id_Contrato"), signed_);
  QAbstractButton* process = button(billing, "Procesar");
  ASSERT_NE(process, nullptr);
  QTest::mouseClick(process, Qt::LeftButton);
  ASSERT_TRUE(settle([&] {
    const runtime::ControlSnapshot* result = billing->snapshot().find("?TabResultado");
    return shows(billing, "?Loc:Estado") == "Proceso Terminado" && result && result->visible;
  })) << shows(billing, "?Loc:Estado") << " " << said.toStdString();
  EXPECT_TRUE(said.isEmpty()) << said.toStdString();
  // The voucher, its current-account row and its journal, read back: the
  // invoice B to her, owed in full, and a journal whose debits meet its
  // credits.
  const std::string voucher = query("SELECT Id_Trans FROM CBTES WHERE Id_Cliente = " + added);
  ASSERT_FALSE(voucher.empty()) << said.toStdString();
  EXPECT_EQ(query("SELECT COUNT(*) FROM CBTES WHERE Id_Cliente = " + added), "1");
  EXPECT_EQ(query("SELECT Id_Tipo_Cbte FROM CBTES WHERE Id_Trans = " + voucher), "FB");
  EXPECT_EQ(query("SELECT Id_Contrato FROM CBTES WHERE Id_Trans = " + voucher), signed_);
  const std::string total = query("SELECT Imp_Total FROM CBTES WHERE Id_Trans = " + voucher);
  EXPECT_NE(total, "0.00");
  EXPECT_EQ(query("SELECT Importe FROM CLIENTES_CTACTE WHERE Id_Trans = " + voucher + " AND Id_Cliente = " + added),
            total);
  EXPECT_EQ(query("SELECT Saldo FROM CLIENTES_CTACTE WHERE Id_Trans = " + voucher), total);
  EXPECT_EQ(query("SELECT SUM(Debe) FROM CBTES_CTAS_CONTABLES WHERE Id_Trans = " + voucher), total);
  EXPECT_EQ(query("SELECT SUM(Haber) FROM CBTES_CTAS_CONTABLES WHERE Id_Trans = " + voucher), total);
  clickOn(button(billing, "Salir"));
  ASSERT_TRUE(settle([&] { return frame_->view("Contrato:Facturar") == nullptr; }));
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));

  // Ventas > Funciones y reportes especiales: "Comprobantes del Día" run from
  // the tree to the text target prints her invoice with its total.
  menuItem({"Ventas", "Funciones y reportes especiales"})->trigger();
  WindowView* reports = waitView("Reportes");
  ASSERT_NE(reports, nullptr);
  QTableView* tree = listIn(reports)->table();
  int row = -1;
  ASSERT_TRUE(settle([&] {
    for (int r = 0; r < tree->model()->rowCount(); ++r)
      if (tree->model()->index(r, 0).data().toString().trimmed() == "Comprobantes del Día")
        row = r;
    return row >= 0;
  }));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(tree->model()->index(row, 0)).center());
  ASSERT_TRUE(settle([&] { return actions_.idle() && reports->snapshot().find("?Arbol")->choice == row + 1; }));
  int targets = 0;
  chooseInMenus("Texto", nullptr, &targets);
  clickOn(button(reports, "[F10] Ejecutar"));
  WindowView* report = waitView("Reporte:Rpt");
  ASSERT_NE(report, nullptr) << "el reporte no se abrió; destinos elegidos: " << targets;
  clickOn(button(report, "Imprimir"));
  ASSERT_TRUE(settle([&] { return frame_->view("Reporte:Rpt") == nullptr; })) << said.toStdString();
  std::ifstream printed(temp / "QueltoSoft" / "Reporte.txt");
  const std::string text{std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find(fullName), std::string::npos) << text;
  const std::string shownTotal = runtime::Picture("@n-15.2").format(runtime::Value(runtime::Decimal::fromText(total)));
  EXPECT_NE(text.find(std::string(runtime::trim(shownTotal))), std::string::npos) << shownTotal << "\n" << text;
  clickOn(button(reports, "Salir"));
  ASSERT_TRUE(settle([&] { return frame_->view("Reportes") == nullptr; }));
  ASSERT_TRUE(host_->wait(runtime::kExpectedWait));
}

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
// A favourite runs the item it was saved for, though the menu it was saved
// from numbered its items otherwise: one saved from the headless host's
// menu ("Estados de clientes", -3 there), two whose items the menu bar now
// numbers the other way round ("Tipos de documento" and "Provincias"), and
// one the person renamed ("Mis países" under the number of "Países"). Each
// of the toolbar's buttons opens its item's picker; the stored numbers stay
// as they were saved.
TEST_F(DeskWorkTest, AFavouriteRunsTheItemItWasSavedFor) {
  std::string error;
  ASSERT_TRUE(host::logInHostUser("", error)) << error;
  HostFrame hostFrame(*frame_);
  // The favourites of a system of the test's own, apart from the demo's.
  struct SystemBack {
    ~SystemBack() { data::GLO.SISTEMA = "KANTOVA"; }
  } back;
  data::GLO.SISTEMA = "PRUEBA";
  auto controlOf = [](const std::string& text) -> int {
    for (const data::MenuEntry& row : data::Q_MENU.rows())
      if (row.Tipo == data::MenuEntry::Item && QString::fromStdString(row.Descripcion).remove('&') == text.c_str())
        return static_cast<int>(row.Nro_Control);
    return 0;
  };
  struct Case {
    int stored;
    const char* description;
    const char* picker;
  };
  const Case cases[] = {
      {-3, "Estados de clientes", "Clientes_Estados:Elegir"},
      {controlOf("Provincias"), "Tipos de documento", "Documentos_Tipos:Elegir"},
      {controlOf("Tipos de documento"), "Provincias", "Tab_Provincias:Elegir"},
      {controlOf("Países"), "Mis países", "Tab_Paises:Elegir"},
  };
  execute("DELETE FROM BarraHerr_Usuarios WHERE Sistema = 'PRUEBA'");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_NE(cases[i].stored, 0) << cases[i].description;
    execute("INSERT INTO BarraHerr_Usuarios (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) VALUES (-1, "
            "'PRUEBA', " + std::to_string(cases[i].stored) + ", " + std::to_string(i + 1) + ", '" +
            cases[i].description + "')");
  }
  ASSERT_TRUE(frame_->startExport("BARRAHERR@F"));
  WindowView* toolbar = waitView("Accesos Rápidos");
  ASSERT_NE(toolbar, nullptr);
  ASSERT_TRUE(settle([&] { return clickTab(toolbar, "Favoritos"); }));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.description);
    click(toolbar, c.description);
    WindowView* picker = waitView(c.picker);
    ASSERT_NE(picker, nullptr);
    closeWithEsc(picker);
    ASSERT_TRUE(settle([&] { return frame_->view(c.picker) == nullptr; }));
    EXPECT_EQ(query("SELECT Nro_Control FROM BarraHerr_Usuarios WHERE Sistema = 'PRUEBA' AND Pos = " +
                    std::to_string(i + 1)),
              std::to_string(c.stored));
  }
  clickOn(child<QPushButton>(toolbar, "?CERRAR"));
  EXPECT_TRUE(settle([&] { return frame_->view("Accesos Rápidos") == nullptr; }));
  execute("DELETE FROM BarraHerr_Usuarios WHERE Sistema = 'PRUEBA'");
}

}  // namespace kantova::desktop
