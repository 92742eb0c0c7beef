// The ERP navigation bar: one instance, the open windows, the favourites and
// the menu tree running the host's items, the tree's favourite popup, the
// area buttons and docking.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "frame/services/XParamClass.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "shell/NavBarra_Erp.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

using namespace std::chrono_literals;
using db::SqlValue;

// SetUp makes this the current system; the favourites the tests insert and count carry it too.
constexpr const char* kNavigationBarTestSystem = "PRUEBA";
constexpr const char* kBar = "Navegación";

// The host frame's items that ran, by export.
std::mutex runsMutex;
// Shared by every test in the process and written on whichever thread runs an item, so reads and
// writes take runsMutex and SetUp empties it.
std::vector<std::string> barItemRuns;
// The export's name is a template argument because the handler gets only its arguments: each
// export needs a function of its own to record which one ran.
template <const char* Name>
std::string barItemProbe(const runtime::ExportArgs&) {
  std::lock_guard lock(runsMutex);
  barItemRuns.emplace_back(Name);
  return {};
}
// Named arrays, because a string literal cannot be a template argument while an array with static
// storage can.
constexpr char kNavigationBarTestPaises[] = "TAB_PAISES:ELEGIR@F";
constexpr char kEstados[] = "CLIENTES_ESTADOS:ELEGIR@F";

// Built once on first use and kept until the process ends, so the reference given to
// installHostFrameMenu outlives each test.
const runtime::ExportTable& barHostItems() {
  static const runtime::ExportTable table = [] {
    runtime::ExportTable t;
    t.add(kNavigationBarTestPaises, barItemProbe<kNavigationBarTestPaises>);
    t.add(kEstados, barItemProbe<kEstados>);
    return t;
  }();
  return table;
}

// Waits for at least `count` runs, then copies the whole list, so a run too many or one that never
// came shows in the caller's comparison. The predicate's lock is released before the second one is
// taken; the mutex is not recursive.
std::vector<std::string> ranItems(std::size_t count) {
  runtime::eventually([&] {
    std::lock_guard lock(runsMutex);
    return barItemRuns.size() >= count;
  });
  std::lock_guard lock(runsMutex);
  return barItemRuns;
}

// Counts by caption over all threads, so a bar opened by a select request counts beside the single
// instance.
int barsOpen() {
  int count = 0;
  for (const auto& window : runtime::Runtime::openWindows())
    if (window->caption == kBar) ++count;
  return count;
}

class NavigationBarTest : public ShellTest {
protected:
  // The rows, globals and host items are put in place before the frame opens. The frame's call
  // stays running on thread 1 for the whole test and ends only when TearDown posts its close.
  void SetUp() override {
    ShellTest::SetUp();
    db::ThreadConnection::get().execute("DELETE FROM BarraHerr_Usuarios");
    data::GLO.SISTEMA = kNavigationBarTestSystem;
    setInUse(1);
    host::installHostFrameMenu(barHostItems());
    data::VENTANASABIERTAS.clear();
    {
      std::lock_guard lock(runsMutex);
      barItemRuns.clear();
    }
    // Thread 1 runs the host frame's window, which takes the items'
    // accept events and the favourites' change (521).
    user_.call([] {
      runtime::Window frame(runtime::WindowDescription{.caption = "Marco", .procedure = "Prueba:Marco"});
      frame.run([](const runtime::Event&) {});
    });
    // No test may choose an item before the frame is there to take its accept event.
    user_.waitWindow("Marco");
  }
  void TearDown() override {
    // A test may have given a stream that is local to its body and already destroyed here, so the
    // transcript is detached before anything else can write to it.
    user_.setTranscript(nullptr);
    // The frame has to close and its call return before the host's items are removed, as it is the
    // window that takes their events.
    runtime::Threads::post(1, runtime::EventCode::CloseWindow);
    user_.waitReturn();
    host::removeHostFrameMenu();
    data::VENTANASABIERTAS.clear();
    data::GLO.VENTANAS_AB_ACTUAL = 0;
    ShellTest::TearDown();
  }

  // Deletes before inserting, so repeated calls leave one row for the parameter, and refreshes
  // XPARAM last so that it reads the new value.
  static void setInUse(int value) {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text("Barra_Herra_Usar")});
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
        "VALUES (0, ?, 'Sistema', 'Barra', 0, 'INTEGER', ?)",
        {SqlValue::text("Barra_Herra_Usar"), SqlValue::integer(value)});
    frame::XPARAM.refresh();
  }

  // The control number ties a favourite to an item: in these tests -24 goes with Países and -3
  // with Estados. The bar reads the rows when it opens, so tests insert them first.
  static void favourite(int control, int pos, const char* description) {
    db::ThreadConnection::get().execute(
        "INSERT INTO BarraHerr_Usuarios (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) VALUES (-1, ?, ?, ?, ?)",
        {SqlValue::text(kNavigationBarTestSystem), SqlValue::integer(control), SqlValue::integer(pos), SqlValue::text(description)});
  }
  // COUNT gives one row with a non-null value even when nothing matches, so the first cell can be
  // read without a check.
  static int favourites() {
    return std::stoi(*db::ThreadConnection::get()
                          .query("SELECT COUNT(*) FROM BarraHerr_Usuarios WHERE Sistema = ?", {SqlValue::text(kNavigationBarTestSystem)})
                          .rows.at(0)
                          .at(0));
  }

  // Starts a procedure on a thread of its own and waits for it to end.
  void secondStart(std::function<void()> procedure) {
    const int thread = user_.start(std::move(procedure));
    runtime::eventually([&] { return !runtime::Threads::running(thread); });
    // The wait gives up after a time without failing the test, so the end of the thread is checked
    // here.
    EXPECT_FALSE(runtime::Threads::running(thread));
  }
  // Starts the bar on a thread of its own and waits for it.
  int openBar() {
    const int thread = user_.start([] { NavBarra_Erp(); });
    user_.waitWindow(kBar);
    std::this_thread::sleep_for(50ms);
    return thread;
  }
  // Waits for the thread to end and not just for the window to close, because tests read
  // navigationBarThread() straight afterwards and a bar still returning could be seen there.
  void closeBar(int thread) {
    user_.waitWindow(kBar);
    user_.press("?CLOSE");
    user_.waitClosed();
    runtime::eventually([&] { return !runtime::Threads::running(thread); });
  }
  // The tree's row showing `text`, shown with the developer key.
  void treeRow(const std::string& text) {
    user_.key("Ctrl+0");
    const runtime::WindowSnapshot shown = user_.current();
    const auto& cells = shown.find("?ARBOL")->cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (cells[i].at(0) == text) {
        // The snapshot's cells count from 0 and the rows from 1: a match at index 0 selects row 1.
        user_.row(static_cast<int>(i + 1), "?ARBOL");
        return;
      }
    // FAIL returns from this helper only, so the calling test goes on after a missing row.
    FAIL() << "no tree row " << text;
  }
};

TEST_F(NavigationBarTest, ASecondStartBringsTheRunningBarForwardAndASelectRequestOpensAnother) {
  const int thread = openBar();
  EXPECT_EQ(navigationBarThread(), thread);
  EXPECT_EQ(data::GLO.NAVEGACION_THREAD.get(), thread);
  // Cleared so that the bar's number can only come from the second start. That start returns
  // without a window of its own, which is why secondStart can wait for its thread to end.
  data::GLO.VENTANAS_AB_ACTUAL = 0;
  secondStart([] { NavBarra_Erp(); });
  runtime::eventually([&] { return data::GLO.VENTANAS_AB_ACTUAL.get() == thread; });
  EXPECT_EQ(data::GLO.VENTANAS_AB_ACTUAL.get(), thread) << "the running bar came to the front";
  EXPECT_EQ(barsOpen(), 1);

  const int selecting = user_.start([] {
    data::GlobalRequest = data::SelectRecord;
    NavBarra_Erp();
  });
  runtime::eventually([&] { return barsOpen() >= 2; });
  EXPECT_EQ(barsOpen(), 2);
  EXPECT_EQ(navigationBarThread(), thread) << "a select request leaves the instance alone";
  user_.waitWindow(kBar);
  // Both bars have the same caption; the press reaches the one opened last, and the next check
  // shows that its closing did not clear the instance.
  closeBar(selecting);
  EXPECT_EQ(navigationBarThread(), thread);
  closeBar(thread);
  EXPECT_EQ(navigationBarThread(), 0);
  EXPECT_EQ(data::GLO.NAVEGACION_THREAD.get(), 0);
}

TEST_F(NavigationBarTest, TheInstanceKeepsAThreadNumberBeyondAByte) {
  // Threads take the lowest free number: windows on 300 threads make the
  // bar's number higher than a byte holds.
  std::vector<int> held;
  // Closes the reserved windows on every way out, the early return of ASSERT_GT included. It is
  // declared after `held`, so it is destroyed first and its reference is still valid.
  struct CloseHeld {
    std::vector<int>& threads;
    ~CloseHeld() {
      for (int thread : threads) runtime::Threads::post(thread, runtime::EventCode::CloseWindow);
    }
  } closeHeld{held};
  // Goes on until a thread above 300 is held, with the lower numbers taken by then. A bar on
  // thread 302, for example, would read as 46 if kept in a byte.
  while (held.empty() || held.back() <= 300)
    held.push_back(user_.start([] {
      runtime::Window window(runtime::WindowDescription{.caption = "Reserva", .procedure = "Prueba:Reserva"});
      window.run([](const runtime::Event&) {});
    }));
  const int bar = openBar();
  ASSERT_GT(bar, 255);
  EXPECT_EQ(navigationBarThread(), bar);
  data::GLO.VENTANAS_AB_ACTUAL = 0;
  secondStart([] { NavBarra_Erp(); });
  runtime::eventually([&] { return data::GLO.VENTANAS_AB_ACTUAL.get() == bar; });
  EXPECT_EQ(data::GLO.VENTANAS_AB_ACTUAL.get(), bar);
  EXPECT_EQ(barsOpen(), 1);
  closeBar(bar);
}

TEST_F(NavigationBarTest, TheOpenWindowsLeaveOutTheFrameAndTheBarSortedByName) {
  const std::string longName(170, 'z');
  // Of the five windows, thread 1 is the frame and 7 is passed as the bar's own, so three rows
  // remain. They are ordered by name, not thread, and the 170-character name comes back cut to
  // 150.
  const std::vector<NavWindowRow> rows =
      navigationWindows({{1, "Marco"}, {7, "Navegación"}, {9, "Ventas"}, {8, longName}, {10, "Clientes"}}, 7);
  EXPECT_EQ(rows, (std::vector<NavWindowRow>{{"Clientes", 10}, {"Ventas", 9}, {std::string(150, 'z'), 8}}));
}

TEST_F(NavigationBarTest, TheOpenWindowsFollowTheCurrentWindowAndBringAChosenOneForward) {
  std::atomic<int> fronted{0};
  const int other = user_.start([&] {
    runtime::Window window(runtime::WindowDescription{.caption = "Otra", .procedure = "Prueba:Otra"});
    window.run([&](const runtime::Event& event) {
      // Only a 518 that names a sending thread counts as being brought forward by the bar.
      if (event.number() == 518 && event.fromThread != 0) ++fronted;
    });
  });
  user_.waitWindow("Otra");
  const int bar = openBar();
  data::VENTANASABIERTAS.add(1, "Marco");
  data::VENTANASABIERTAS.add(other, "Zeta");
  data::VENTANASABIERTAS.add(bar, kBar);
  // No window stands behind this number; the entry is there to sort before "Zeta", although it was
  // added after it.
  data::VENTANASABIERTAS.add(other + 1000, "Alfa");
  user_.tab("Ventanas Abiertas");
  // Set before event 522 is posted, because the bar looks up the current window while handling
  // that event.
  data::GLO.VENTANAS_AB_ACTUAL = other;
  runtime::Threads::post(bar, runtime::Event::numbered(522));
  std::this_thread::sleep_for(100ms);
  runtime::WindowSnapshot shown = user_.current();
  const runtime::ControlSnapshot* list = shown.find("?VENTANAS");
  ASSERT_EQ(list->cells.size(), 2u);
  EXPECT_EQ(list->cells[0].at(0), "Alfa");
  EXPECT_EQ(list->cells[1].at(0), "Zeta");
  EXPECT_EQ(list->choice, 2) << "the current window is highlighted";
  // Acts on the highlighted second row, "Zeta", so its thread is the one that gets the 518, and
  // just once.
  user_.choose("?VENTANAS");
  runtime::eventually([&] { return fronted.load() != 0; });
  EXPECT_EQ(fronted.load(), 1);

  // A notification with code 1 and parameter 100 rebuilds and redraws too.
  data::VENTANASABIERTAS.clear();
  runtime::Threads::notify(bar, 1, 100);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(user_.rows("?VENTANAS"), 0);
  closeBar(bar);
  runtime::Threads::post(other, runtime::EventCode::CloseWindow);
}

TEST_F(NavigationBarTest, FavouritesAndTreeItemsRunTheHostsItemsOnThreadOne) {
  favourite(-24, 1, "Países");
  const int bar = openBar();
  EXPECT_EQ(user_.cell(1, 1, "?FAVORITOS"), "Países");
  user_.row(1, "?FAVORITOS");
  user_.choose("?FAVORITOS");
  EXPECT_EQ(ranItems(1), (std::vector<std::string>{kNavigationBarTestPaises}));

  // A menu row runs nothing; an item runs by double click, Enter or Space.
  treeRow("Clientes");
  user_.choose("?ARBOL");
  user_.key("Enter");
  std::this_thread::sleep_for(100ms);
  // One run is already recorded, so ranItems(1) does not wait; the pause before it is what gives a
  // mistaken run time to appear.
  EXPECT_EQ(ranItems(1).size(), 1u);
  treeRow("Estados de clientes");
  user_.choose("?ARBOL");
  user_.key("Enter");
  user_.key("Space");
  // Four runs: the favourite's, then one each for the double click, Enter and Space on the same
  // row.
  EXPECT_EQ(ranItems(4), (std::vector<std::string>{kNavigationBarTestPaises, kEstados, kEstados, kEstados}));
  closeBar(bar);
}

TEST_F(NavigationBarTest, TheTreesPopupOnlyOnItemsWithTheFavouritesInUse) {
  std::ostringstream transcript;
  user_.setTranscript(&transcript);
  // Counts the popups written to the transcript so far. Each search starts one past the last hit,
  // so the same entry is not counted twice.
  auto popups = [&] {
    std::size_t count = 0;
    const std::string text = transcript.str();
    for (std::size_t at = text.find("menú:"); at != std::string::npos; at = text.find("menú:", at + 1)) ++count;
    return count;
  };
  favourite(-3, 1, "Estados");
  int bar = openBar();
  treeRow("Clientes");
  user_.key("MouseRight");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(popups(), 0u) << "a menu row shows no popup";

  // "&No" is the default and keeps the favourite.
  treeRow("Estados de clientes");
  // The choice is queued before the right click, so that it is ready when the popup opens.
  user_.queuePopup("Borrar item de la barra de herramientas");
  user_.key("MouseRight");
  const runtime::MessageRequest asked = user_.message();
  EXPECT_EQ(asked.text, "Esta seguro que desea borrar el item seleccionado a la barra de herramientas ?");
  EXPECT_EQ(asked.title, "Confirmar Operación");
  EXPECT_EQ(asked.defaultButton, 2);
  user_.answer("No");
  EXPECT_EQ(favourites(), 1);
  user_.queuePopup("Borrar item de la barra de herramientas");
  user_.key("MouseRight");
  user_.answer("Si");
  user_.expectMessage("Operación Satisfactoria.");
  user_.answer("OK");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(favourites(), 0);
  EXPECT_EQ(user_.rows("?FAVORITOS"), 0) << "the favourites are read again";
  closeBar(bar);

  // The favourites show, sorted by their text, with the toolbar off too.
  setInUse(0);
  // Países has position 1 and Estados position 2, yet Estados is expected first: the order comes
  // from the text and not from Pos.
  favourite(-24, 1, "Países");
  favourite(-3, 2, "Estados");
  bar = openBar();
  EXPECT_EQ(user_.rows("?FAVORITOS"), 2);
  EXPECT_EQ(user_.cell(1, 1, "?FAVORITOS"), "Estados");
  EXPECT_EQ(user_.cell(2, 1, "?FAVORITOS"), "Países");
  treeRow("Estados de clientes");
  // The transcript still holds the popups of the first bar, so the check compares with this count
  // and not with 0.
  const std::size_t before = popups();
  user_.key("MouseRight");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(popups(), before) << "no popup while the favourites are off";
  closeBar(bar);
  EXPECT_TRUE(user_.errors().empty());
}

TEST_F(NavigationBarTest, AnAreaButtonRunsItsMenuAndTheBarDocksAndTellsItsName) {
  // The row hangs from menu 331, the one the ?CLIENTES button opens. Its procedure
  // "Clientes:Ficha" is looked up as "CLIENTES:FICHA@F", the name the fixture's probe is
  // registered under.
  insertMenuRows({{33101, 331, "Ficha", 1, "KANTOVA.DLL", "Clientes:Ficha"}});
  const int bar = openBar();
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.find("?PROMPT1")->text, "Navegación ERP");
  EXPECT_FALSE(shown.find("?ARBOL")->visible);
  // The button lies three steps of 27 below 18, at 99.
  EXPECT_EQ(shown.find("?TESORERIA")->at.y, 18 + 3 * 27);
  user_.queuePopup("Ficha");
  user_.press("?CLIENTES");
  const std::vector<ProbeCall> calls = probeCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].procedure, "CLIENTES:FICHA@F");

  // The bar opens docked at 1, the value ?IZQUIERDA gives back after ?DERECHA has set 4.
  EXPECT_EQ(user_.current().dock, 1);
  user_.press("?DERECHA");
  EXPECT_EQ(user_.current().dock, 4);
  user_.press("?IZQUIERDA");
  EXPECT_EQ(user_.current().dock, 1);

  user_.key("Ctrl+1");
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.text, "Procedimiento: NavBarra:Erp - Aplicación: KANTOVA|(copiado al portapapeles)");
  EXPECT_EQ(told.title, "Datos del procedimiento actual");
  user_.answer("OK");
  EXPECT_EQ(user_.clipboard(), "Procedimiento: NavBarra:Erp - Aplicación: KANTOVA");
  std::atomic<int> debug{0};
  data::setDebugConfigHook([&] { ++debug; });
  user_.key("Ctrl+D");
  user_.key("Ctrl+2");
  std::this_thread::sleep_for(100ms);
  // The hook holds a reference to the local counter, so it is removed before the test ends. Each
  // of the two keys has called it once by then.
  data::setDebugConfigHook({});
  EXPECT_EQ(debug.load(), 2);
  closeBar(bar);
}

}  // namespace
}  // namespace kantova::shell::testing
