// The quick-access toolbar and the favourites: what the buttons show and the
// positions stored, the switch `Barra_Herra_Usar`, adding and removing a
// favourite, the menu search, the window tabs, the tools, and a favourite
// running the host frame's item through thread 1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "frame/services/XParamClass.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/host/HostFrameMenu.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/BarraHerr.h"
#include "shell/BarraHerrFavoritos.h"
#include "shell/tests/ShellFixture.h"

namespace kantova::shell::testing {
namespace {

using namespace std::chrono_literals;
using db::SqlValue;

// SetUp stores this name in GLO.SISTEMA, and Row and stored() default to it, so a test that names
// no system works on the rows the toolbar reads. Some SQL and calls below spell the same text out,
// so a change here has to be made there too.
constexpr const char* kSystem = "PRUEBA";

// One row of BarraHerr_Usuarios; insert() adds the user number -1, the one stored() reads back.
// The control numbers are negative, like those of the host frame's menu entries.
struct Row {
  int control;
  int pos;
  const char* description;
  const char* system = kSystem;
};

// The threads the host frame's items ran on, by export.
struct ItemRuns {
  // Guards `runs`: the probes append on the threads the frame starts, while the test's thread
  // polls, copies and clears the list.
  std::mutex mutex;
  std::vector<std::pair<std::string, int>> runs;
};
ItemRuns& itemRuns() {
  // Built on first use and kept until the program ends, so entries outlive a test and SetUp has to
  // clear them.
  static ItemRuns r;
  return r;
}
// Each instantiation is a plain function that knows its own export name, which its arguments are
// not asked for. The name must be an array with static storage, such as the two below; a string
// literal cannot be a template argument of this type.
template <const char* Name>
std::string itemProbe(const runtime::ExportArgs&) {
  std::lock_guard lock(itemRuns().mutex);
  itemRuns().runs.emplace_back(Name, runtime::Threads::current());
  return {};
}
constexpr char kTelTipos[] = "TAB_TEL_TIPOS:ELEGIR@F";
constexpr char kPaises[] = "TAB_PAISES:ELEGIR@F";

// The table is built once and lives until the program ends, so the reference handed to
// installHostFrameMenu in every SetUp stays good.
const runtime::ExportTable& hostItems() {
  static const runtime::ExportTable table = [] {
    runtime::ExportTable t;
    t.add(kTelTipos, itemProbe<kTelTipos>);
    t.add(kPaises, itemProbe<kPaises>);
    return t;
  }();
  return table;
}

class ToolbarTest : public ShellTest {
protected:
  // The base set-up runs first and the toolbar's own state goes on top of it. The system name and
  // the switch are set anew for each test because some tests change them to another name or to 0.
  void SetUp() override {
    ShellTest::SetUp();
    db::ThreadConnection::get().execute("DELETE FROM BarraHerr_Usuarios");
    data::GLO.SISTEMA = kSystem;
    setInUse(1);
    host::installHostFrameMenu(hostItems());
    // A run left over from an earlier test would satisfy runs(1) at once, before the item under
    // test had started.
    std::lock_guard lock(itemRuns().mutex);
    itemRuns().runs.clear();
  }
  // Takes down in the reverse order of SetUp: the host's menu goes before the base fixture.
  void TearDown() override {
    host::removeHostFrameMenu();
    ShellTest::TearDown();
  }

  // Deletes before inserting, so the parameter has one row whatever was there before. The refresh
  // makes XPARAM take up the new value; without it the code under test could go on with the value
  // read earlier.
  static void setInUse(int value) {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text("Barra_Herra_Usar")});
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
        "VALUES (0, ?, 'Sistema', 'Barra', 0, 'INTEGER', ?)",
        {SqlValue::text("Barra_Herra_Usar"), SqlValue::integer(value)});
    frame::XPARAM.refresh();
  }

  static void insert(const std::vector<Row>& rows) {
    for (const Row& row : rows)
      db::ThreadConnection::get().execute(
          "INSERT INTO BarraHerr_Usuarios (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) VALUES (-1, ?, ?, ?, ?)",
          {SqlValue::text(row.system), SqlValue::integer(row.control), SqlValue::integer(row.pos),
           SqlValue::text(row.description)});
  }

  // Control number → position, of one system, in position order.
  static std::vector<std::pair<int, int>> stored(const char* system = kSystem) {
    // Sorting by position makes the expected lists depend on the stored order and not on the order
    // of insertion. Only user -1 is read, the user insert() writes.
    std::vector<std::pair<int, int>> rows;
    const db::QueryResult result = db::ThreadConnection::get().query(
        "SELECT Nro_Control, Pos FROM BarraHerr_Usuarios WHERE Id_Usuario = -1 AND Sistema = ? ORDER BY Pos",
        {SqlValue::text(system)});
    for (const db::SqlRow& row : result.rows) rows.emplace_back(std::stoi(*row[0]), std::stoi(*row[1]));
    return rows;
  }

  // Opens the toolbar on thread 1: it shows with its favourites read.
  runtime::WindowSnapshot openToolbar() {
    // BarraHerr returns only when its window closes, so the call is left pending on thread 1 here.
    // Each openToolbar needs a closeToolbar, or another way of closing the window followed by
    // waitReturn, before thread 1 can take the next call.
    user_.call([] { BarraHerr(); });
    user_.waitWindow("Accesos Rápidos");
    user_.tab("Favoritos");
    return user_.current();
  }
  // Waits for two things: the window going away, and then the pending BarraHerr call returning on
  // thread 1. The stored rows are compared only after both.
  void closeToolbar() {
    user_.waitWindow("Accesos Rápidos");
    user_.press("?CERRAR");
    user_.waitClosed();
    user_.waitReturn();
  }
  // An add ends by starting the toolbar on a thread of its own.
  void closeStartedToolbar() {
    // No call is pending on thread 1 for this toolbar, so there is no waitReturn here, unlike in
    // closeToolbar.
    user_.waitWindow("Accesos Rápidos");
    user_.press("?CERRAR");
    user_.waitClosed();
  }

  // The items run so far; waits, at most `bound`, for `count` of them.
  std::vector<std::pair<std::string, int>> runs(std::size_t count,
                                                std::chrono::milliseconds bound = runtime::kExpectedWait) {
    // The result of the wait is not reported: when the bound passes, the list is returned as it
    // stands and the caller checks its size. Asking for one run more than expected, with
    // kNoCallWait, therefore checks that no further item ran. The lock is taken anew at each poll
    // so that a probe can write in between.
    runtime::eventually(
        [&] {
          std::lock_guard lock(itemRuns().mutex);
          return itemRuns().runs.size() >= count;
        },
        bound);
    std::lock_guard lock(itemRuns().mutex);
    return itemRuns().runs;
  }
};

// The rows go in as written, the buttons are checked while the toolbar shows, and the two position
// lists are compared after it has closed. `buttons` needs six entries because the test indexes all
// six.
struct ButtonsCase {
  const char* name;
  std::vector<Row> rows;
  std::vector<std::string> buttons;  ///< ?B1.. ?B6 text, "" for a hidden button.
  std::vector<std::pair<int, int>> positions;
  std::vector<std::pair<int, int>> otherSystem;
};

TEST_F(ToolbarTest, FavouritesFillTheButtonsInPositionOrderAndCompactThePositions) {
  // In "gaps" the positions 3, 7 and 9 become 1, 2 and 3. A row with control 0 still uses up its
  // place: it keeps position 1 and hides ?B1, so "Tipos" lands on ?B2. In the third case 5 and 6
  // become 1 and 2, while the row of "OTRO" is neither shown nor renumbered.
  const std::vector<ButtonsCase> cases = {
      {"gaps", {{-3, 3, "Estados"}, {-4, 7, "Tipos"}, {-24, 9, "Países"}},
       {"Estados", "Tipos", "Países", "", "", ""}, {{-3, 1}, {-4, 2}, {-24, 3}}, {}},
      {"control 0 counted but hidden", {{0, 1, "Nada"}, {-4, 2, "Tipos"}},
       {"", "Tipos", "", "", "", ""}, {{0, 1}, {-4, 2}}, {}},
      {"another system skipped", {{-3, 1, "Otro", "OTRO"}, {-4, 5, "Tipos"}, {-5, 6, "Ventas"}},
       {"Tipos", "Ventas", "", "", "", ""}, {{-4, 1}, {-5, 2}}, {{-3, 1}}},
      {"none", {}, {"", "", "", "", "", ""}, {}, {}},
  };
  for (const ButtonsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, so each case has to empty the table itself.
    db::ThreadConnection::get().execute("DELETE FROM BarraHerr_Usuarios");
    insert(c.rows);
    const runtime::WindowSnapshot shown = openToolbar();
    for (int i = 0; i < 6; ++i) {
      const runtime::ControlSnapshot* button = shown.find("?B" + std::to_string(i + 1));
      ASSERT_NE(button, nullptr);
      const std::string& wanted = c.buttons[static_cast<std::size_t>(i)];
      EXPECT_EQ(button->visible, !wanted.empty()) << "?B" << i + 1;
      if (!wanted.empty()) {
        EXPECT_EQ(button->text, wanted);
        // The shortcut's number is the button's place, not the stored position or the control
        // number: the second button reads "Ctrl + Alt + 2 = Tipos" in the first case.
        EXPECT_EQ(button->tip, "Ctrl + Alt + " + std::to_string(i + 1) + " = " + wanted);
      }
    }
    closeToolbar();
    EXPECT_EQ(stored(), c.positions);
    EXPECT_EQ(stored("OTRO"), c.otherSystem);
  }
}

// A toolbar closed as soon as it shows has read the favourites already.
TEST_F(ToolbarTest, AToolbarClosedAtOnceHasCompactedThePositions) {
  // Uses the bare call instead of openToolbar, whose tab change and snapshot would give the
  // toolbar more time to read before it is closed.
  insert({{-3, 3, "Estados"}, {-4, 7, "Tipos"}});
  user_.call([] { BarraHerr(); });
  closeToolbar();
  EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-3, 1}, {-4, 2}}));
}

TEST_F(ToolbarTest, ThePositionsAreStoredTogetherOrNotAtAll) {
  // Compacting would write 3 to 1, 7 to 2 and 9 to 3. The trigger divides by zero on the row of
  // control -4, so the failure comes after the first row has been updated and before the third.
  insert({{-3, 3, "Estados"}, {-4, 7, "Tipos"}, {-24, 9, "Países"}});
  // The second row cannot be written: the first row's new position must not stay either.
  db::ThreadConnection::get().executeDefinition(
      "CREATE OR ALTER TRIGGER BARRAHERR_PRUEBA_POS FOR BARRAHERR_USUARIOS BEFORE UPDATE AS "
      "DECLARE X INTEGER; BEGIN IF (OLD.Nro_Control = -4) THEN X = 1 / 0; END");
  // The call stays pending on thread 1 while its error message is open, so the message must be
  // answered before waitReturn can end.
  user_.call([] { BARRAHERR_LEER(1, 0); });
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.title, "Error");
  user_.answer("OK");
  user_.waitReturn();
  // The trigger is part of the database's schema and would outlast the test, making later updates
  // of control -4 fail.
  db::ThreadConnection::get().executeDefinition("DROP TRIGGER BARRAHERR_PRUEBA_POS");
  EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-3, 3}, {-4, 7}, {-24, 9}}));
}

TEST_F(ToolbarTest, TheRunningToolbarReadsTheFavouritesAgainWhenTheyChange) {
  // Opened on an empty table, so ?B1 starts hidden and its appearance below can only come from the
  // second reading.
  openToolbar();
  EXPECT_FALSE(user_.current().find("?B1")->visible);
  insert({{-27, 1, "Tipos de teléfono"}});
  runtime::Threads::post(toolbarThread(), runtime::Event::numbered(521));
  // The event is handled on the toolbar's own thread and post() does not wait for it; the pause
  // gives that thread time to read the rows before the snapshot is taken.
  std::this_thread::sleep_for(100ms);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_TRUE(shown.find("?B1")->visible);
  EXPECT_EQ(shown.find("?B1")->text, "Tipos de teléfono");
  closeToolbar();
}

TEST_F(ToolbarTest, DeletingAllLeavesOtherSystemsAndClosesTheToolbar) {
  // A system name with a quote stays a value of the statement.
  data::GLO.SISTEMA = "PRU'EBA";
  // Control -3 is stored under both systems, so a delete that matched the control or the user
  // without the system would also remove the row of "OTRO".
  insert({{-3, 1, "Estados", "PRU'EBA"}, {-4, 2, "Tipos", "PRU'EBA"}, {-3, 1, "Otro", "OTRO"}});
  openToolbar();
  user_.press("?BORRAR");
  const runtime::MessageRequest asked = user_.message();
  EXPECT_EQ(asked.text, "Esta seguro que desea borrar todos los accesos rápidos");
  EXPECT_EQ(asked.title, "Confirmar Operación");
  EXPECT_EQ(asked.defaultButton, 2);
  user_.answer("Yes");
  // Answering "Yes" makes the toolbar close itself, so closeToolbar, which presses ?CERRAR, is not
  // used here.
  user_.waitClosed();
  user_.waitReturn();
  EXPECT_TRUE(stored("PRU'EBA").empty());
  EXPECT_EQ(stored("OTRO"), (std::vector<std::pair<int, int>>{{-3, 1}}));
  // Both records of the toolbar's thread must be back at 0 after it closes; a number left behind
  // would point at a toolbar that no longer runs.
  EXPECT_EQ(data::GLO.VENTANAS_AB_THREAD.get(), 0);
  EXPECT_EQ(toolbarThread(), 0);
}

TEST_F(ToolbarTest, TheDeleteAllQuestionSpeaksTheInstallationsLanguageAndNoKeepsTheFavourites) {
  insert({{-3, 1, "Estados"}});
  classlib::TranslatorClass& translator = classlib::AppTranslator();
  translator.AddTranslation("Esta seguro que desea borrar todos los accesos rápidos", "Delete all quick accesses?");
  translator.AddTranslation("Confirmar Operación", "Confirm");
  // The translator is shared by the whole program, so the destructor undoes the translations
  // however the test ends. It does so by translating each text to itself.
  struct Untranslate {
    classlib::TranslatorClass& translator;
    ~Untranslate() {
      translator.AddTranslation("Esta seguro que desea borrar todos los accesos rápidos",
                                "Esta seguro que desea borrar todos los accesos rápidos");
      translator.AddTranslation("Confirmar Operación", "Confirmar Operación");
    }
  } untranslate{translator};
  openToolbar();
  user_.press("?BORRAR");
  const runtime::MessageRequest asked = user_.message();
  EXPECT_EQ(asked.text, "Delete all quick accesses?");
  EXPECT_EQ(asked.title, "Confirm");
  // "No" leaves the toolbar open, so it still has to be closed in the usual way before the rows
  // are compared.
  user_.answer("No");
  closeToolbar();
  EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-3, 1}}));
}

TEST_F(ToolbarTest, SwitchedOffTheFavouritesAreNeitherShownReadRunNorRemoved) {
  // Position 4 is chosen because a reading that compacted would turn it into 1, which makes an
  // unwanted read visible in the stored rows.
  insert({{-27, 4, "Tipos de teléfono"}});
  setInUse(0);
  struct OffCase {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<OffCase> cases = {
      {"LEER", [] { BARRAHERR_LEER(1, 0); }},
      {"EXEC", [] { BARRAHERR_EXEC("1"); }},
      {"BORRAR", [] { BARRAHERR_BORRAR(-27); }},
  };
  for (const OffCase& c : cases) {
    SCOPED_TRACE(c.name);
    user_.call(c.act);
    user_.waitReturn();
    // Each of the three calls must return without a word; a message left open would also keep
    // waitReturn from ending.
    EXPECT_TRUE(user_.messages().empty());
    EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-27, 4}}));
  }
  EXPECT_TRUE(runs(0).empty());
  // With the switch off the toolbar takes no height, yet BarraHerr still opens its window, only
  // without favourites. Turning the switch on again gives the height of 31.
  EXPECT_EQ(BARRAHERR_ALTO(), 0);
  const runtime::WindowSnapshot shown = openToolbar();
  EXPECT_FALSE(shown.find("?B1")->visible);
  closeToolbar();
  setInUse(1);
  EXPECT_EQ(BARRAHERR_ALTO(), 31);
}

TEST_F(ToolbarTest, AFavouritePostsItsControlsAcceptToThreadOneWhichRunsTheHostsItem) {
  insert({{-24, 1, "Países"}, {-27, 2, "Tipos de teléfono"}});
  // The argument is the favourite's position as text: "2" leads to control -27, whose item is the
  // telephone types export.
  user_.call([] { BARRAHERR_EXEC("2"); });
  user_.waitReturn();
  // waitReturn covers only the call that posted the accept. The item starts later on another
  // thread, so the test has to wait for its run as well.
  const auto ran = runs(1);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].first, kTelTipos);
  EXPECT_NE(ran[0].second, 1) << "the frame starts its item on a thread of its own";
  // A number beyond the last favourite runs nothing.
  user_.call([] { BARRAHERR_EXEC("3"); });
  user_.waitReturn();
  // Two runs are asked for though one is expected: the wait lasts the full kNoCallWait and the
  // list must still hold just the earlier run.
  EXPECT_EQ(runs(2, kNoCallWait).size(), 1u);
}

TEST_F(ToolbarTest, TheToolbarsFavouriteButtonRunsTheHostsItem) {
  insert({{-24, 1, "Países"}});
  openToolbar();
  user_.press("?B1");
  const auto ran = runs(1);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].first, kPaises);
  closeToolbar();
}

TEST_F(ToolbarTest, AddingRefusesSeparatorsAndDuplicatesAndStoresTheNextPosition) {
  // The first favourite of the system takes position 1; the "&" goes.
  user_.call([] { BarraHerr_Agregar(-3, "&Estados de clientes"); });
  user_.waitWindow("Nuevo Item en la Barra de Herramientas");
  EXPECT_EQ(user_.value("?BHU:DESCRIPCION"), "Estados de clientes");
  EXPECT_EQ(user_.current().status.at(0), "Agregando un Registro");
  user_.press("Aceptar");
  user_.waitClosed();
  user_.waitReturn();
  // The add leaves its own toolbar running, which has to be closed so that the refusals below
  // start without an open window.
  closeStartedToolbar();
  EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-3, 1}}));

  struct Refusal {
    int control;
    const char* caption;
    const char* text;
  };
  // The duplicate repeats the control and the caption as stored, without the "&". The separator
  // comes first and leaves no toolbar behind; the duplicate starts one, which is closed once after
  // the loop.
  const Refusal refusals[] = {
      {-26, "-", "No se puede agregar a la barra un separador."},
      {-3, "Estados de clientes", "Item ya agregado a la barra de herramientas."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.caption);
    // The refusal is captured by value, so the lambda that runs on thread 1 does not depend on the
    // loop's reference.
    user_.call([r] { BarraHerr_Agregar(static_cast<runtime::Short>(r.control), r.caption); });
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, r.text);
    EXPECT_EQ(shown.title, "Error");
    user_.answer("OK");
    user_.waitReturn();
  }
  closeStartedToolbar();  // after the duplicate
  EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-3, 1}}));
}

TEST_F(ToolbarTest, AddingRefusesTheFavouriteAfterTheLastPositionABytePositionCanHold) {
  // Fills positions 1 to 255 with controls -1001 to -1255, none of them the -3 added below, so the
  // refusal is about the limit and not about a duplicate. The next position would be 256, one more
  // than a byte holds.
  for (int i = 1; i <= 255; ++i) insert({{-1000 - i, i, "Item"}});
  user_.call([] { BarraHerr_Agregar(-3, "Estados"); });
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.text, "No se puede agregar el item por superar la cantidad máxima permitida.");
  EXPECT_EQ(shown.title, "Error");
  user_.answer("OK");
  user_.waitReturn();
  // The toolbar is started even though the add was refused, as it is after a duplicate.
  closeStartedToolbar();
  EXPECT_EQ(stored().size(), 255u);
}

TEST_F(ToolbarTest, AnAddThatMeetsAnotherAddsPositionTakesTheNextOne) {
  insert({{-3, 1, "Estados"}});
  // Another station's add holds position 2, not yet committed, while this
  // one reads the highest position.
  std::atomic<bool> holding{false};
  std::atomic<bool> release{false};
  std::thread holder([&] {
    // The transaction belongs to this thread's own connection, so the row with position 2 stays
    // uncommitted until `release` is set.
    data::TRANS_ABRIR();
    db::ThreadConnection::get().execute(
        "INSERT INTO BarraHerr_Usuarios (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) "
        "VALUES (-1, 'PRUEBA', -4, 2, 'Tipos')");
    // Set only after the insert has gone through, so the add under test cannot begin before
    // position 2 is held.
    holding = true;
    while (!release) std::this_thread::sleep_for(10ms);
    data::TRANS_CERRAR();
    // The connection is bound to this thread, so it is closed here before the thread ends.
    db::ThreadConnection::close();
  });
  // The holder ends whatever the test meets.
  struct Join {
    // A std::thread destroyed while still joinable ends the program. Setting `release` before
    // joining lets the holder leave its loop even if the test stops early; otherwise the join
    // would wait for ever.
    std::thread& thread;
    std::atomic<bool>& release;
    ~Join() {
      release = true;
      if (thread.joinable()) thread.join();
    }
  } join{holder, release};
  while (!holding) std::this_thread::sleep_for(10ms);
  user_.call([] { BarraHerr_Agregar(-27, "Tipos de teléfono"); });
  user_.waitWindow("Nuevo Item en la Barra de Herramientas");
  // Lets go 300 ms later, from another thread, because the test's thread goes on to press
  // "Aceptar" and wait. The add's insert thus meets position 2 while it is still held.
  std::thread releaser([&] {
    std::this_thread::sleep_for(300ms);
    release = true;
  });
  // Declared after `join` and so destroyed before it: the releaser, which writes `release`, is
  // joined first and the holder second.
  struct JoinReleaser {
    std::thread& thread;
    ~JoinReleaser() {
      if (thread.joinable()) thread.join();
    }
  } joinReleaser{releaser};
  user_.press("Aceptar");
  user_.waitClosed();
  user_.waitReturn();
  releaser.join();
  // With the holder joined, its commit is done and its row can be read by stored(). The add went
  // from highest position 1 to 2, met the held row and ended at 3, without showing a message.
  holder.join();
  EXPECT_TRUE(user_.messages().empty());
  closeStartedToolbar();
  EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-3, 1}, {-4, 2}, {-27, 3}}));
}

TEST_F(ToolbarTest, AnInsertThatFailsIsToldInTheRecordFormsWordsAndKeepsTheDialogOpen) {
  // Unlike the other triggers here it has no condition, so every insert into the table fails while
  // it exists.
  db::ThreadConnection::get().executeDefinition(
      "CREATE OR ALTER TRIGGER BARRAHERR_PRUEBA_ALTA FOR BARRAHERR_USUARIOS BEFORE INSERT AS "
      "DECLARE X INTEGER; BEGIN X = 1 / 0; END");
  user_.call([] { BarraHerr_Agregar(-3, "Estados"); });
  user_.waitWindow("Nuevo Item en la Barra de Herramientas");
  user_.press("Aceptar");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.text,
            "No se pudo guardar el registro.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  EXPECT_EQ(shown.title, "Error");
  user_.answer("OK");
  // After the message the same dialog must still be there, so the add ends only with "Cancelar".
  // The toolbar is started even then.
  user_.waitWindow("Nuevo Item en la Barra de Herramientas");
  user_.press("Cancelar");
  user_.waitClosed();
  user_.waitReturn();
  db::ThreadConnection::get().executeDefinition("DROP TRIGGER BARRAHERR_PRUEBA_ALTA");
  closeStartedToolbar();
  EXPECT_TRUE(stored().empty());
}

TEST_F(ToolbarTest, RemovingSaysWhetherTheItemWasThereAndWhetherItWent) {
  insert({{-3, 1, "Estados"}, {-4, 2, "Tipos"}});
  // The trigger fails the delete of control -4 alone, so one table serves all three outcomes.
  db::ThreadConnection::get().executeDefinition(
      "CREATE OR ALTER TRIGGER BARRAHERR_PRUEBA_BORRAR FOR BARRAHERR_USUARIOS BEFORE DELETE AS "
      "DECLARE X INTEGER; BEGIN IF (OLD.Nro_Control = -4) THEN X = 1 / 0; END");
  std::atomic<int> changes{0};
  // Counts the events numbered 521, the one that makes a running toolbar read its favourites
  // again. A successful removal must send one, and a failed one none.
  runtime::Threads::setFrameHandler(
      {[](const runtime::Event& e) { return e.number() == 521; }, [&](const runtime::Event&) { ++changes; }});
  struct Outcome {
    int control;
    const char* text;
    const char* title;
    int changes;
    std::vector<std::pair<int, int>> left;
  };
  // The cases share the table and their order matters: the two that fail leave both rows, and the
  // one that deletes comes last. The row left keeps position 2, since removing does not compact.
  const Outcome outcomes[] = {
      {-9, "EL item seleccionado no existe en la barra de herramientas.", "Error", 0, {{-3, 1}, {-4, 2}}},
      {-4, "Ocurrio un error al borrar el item.", "Error", 0, {{-3, 1}, {-4, 2}}},
      {-3, "Operación Satisfactoria.", "Resultado", 1, {{-4, 2}}},
  };
  for (const Outcome& o : outcomes) {
    SCOPED_TRACE(o.text);
    changes = 0;
    user_.call([o] { BARRAHERR_BORRAR(static_cast<runtime::Short>(o.control)); });
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, o.text);
    EXPECT_EQ(shown.title, o.title);
    user_.answer("OK");
    user_.waitReturn();
    EXPECT_EQ(changes.load(), o.changes);
    EXPECT_EQ(stored(), o.left);
  }
  db::ThreadConnection::get().executeDefinition("DROP TRIGGER BARRAHERR_PRUEBA_BORRAR");
}

// A favourite stands for the item its description names where the menu
// now gives its stored number to another item (two favourites whose items
// swapped numbers): it runs that item, and removing that item removes it,
// not the favourite stored under the item's number; the stored numbers stay.
TEST_F(ToolbarTest, AFavouriteStandsForTheItemItsDescriptionNames) {
  // The descriptions are crossed on purpose: in the host's menu -24 is "Países" and -27 is "Tipos
  // de teléfono", as the tests above use them.
  insert({{-24, 1, "Tipos de teléfono"}, {-27, 2, "Países"}});
  user_.call([] { BARRAHERR_EXEC("1"); });
  user_.waitReturn();
  // Position 1 holds the stored number -24 but the telephone types' description, and it is the
  // description's item that must run.
  const auto ran = runs(1);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].first, kTelTipos);
  // Item -24 is "Países" in the menu, so the row that goes is the one described so, stored under
  // -27. The row stored under -24 stays with its position.
  user_.call([] { BARRAHERR_BORRAR(-24); });
  EXPECT_EQ(user_.message().text, "Operación Satisfactoria.");
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{-24, 1}}));
}

TEST_F(ToolbarTest, TheMenuSearchMatchesTextsWithoutRegardToCase) {
  // A hand-made menu with "&" marks, a shortcut after a tab and one disabled entry, so the
  // matching is tested without the host's menu.
  const std::vector<data::MenuEntry> menu = {
      {-2, -1, "&Clientes", 19, 0, 0},
      {-3, -2, "&Países\tCtrl+P", 20, 0, 0},
      {-4, -2, "Tipos de &documento", 20, 1, 0},
  };
  struct SearchCase {
    const char* search;
    std::vector<runtime::Long> controls;
  };
  // One character or none finds nothing. "PAÍ" shows that case is ignored for accented letters
  // too, "ES " that the blank at the end does not count, "tipos de doc" that the "&" inside a text
  // is skipped, and "ctrl+p" that the shortcut is searched as well.
  const SearchCase cases[] = {
      {"p", {}}, {"", {}}, {"PAÍ", {-3}}, {"ti", {-4}}, {"ES ", {-2, -3}}, {"zzz", {}},
      {"tipos de doc", {-4}}, {"ctrl+p", {-3}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.search);
    std::vector<runtime::Long> found;
    for (const MenuMatch& m : menuMatches(c.search, menu)) found.push_back(m.control);
    EXPECT_EQ(found, c.controls);
  }
  // A disabled entry is still found, with its state passed on in the match.
  EXPECT_TRUE(menuMatches("doc", menu).at(0).disabled);
}

TEST_F(ToolbarTest, TheMenuSearchRunsTheChosenItemOrSaysNothingMatched) {
  openToolbar();
  user_.tab("Herramientas");
  user_.type("?LOC:BUSCAR", "zzz");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.text,
            "No se ha encontrado ninguna palabra que coincida con lo que ha escrito. Verifique que este bien escrita.");
  EXPECT_EQ(shown.title, "Buscar");
  user_.answer("&Aceptar");
  // The failed search makes one sound along with its message.
  EXPECT_EQ(user_.sounds().size(), 1u);

  // The choice is queued before typing because the popup opens while the search is being handled.
  // It is named by the entry's full text, with its "&" and shortcut.
  user_.queuePopup("&Países\tCtrl+P");
  user_.type("?LOC:BUSCAR", "países");
  const auto ran = runs(1);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].first, kPaises);
  closeToolbar();
}

// Esc in the search entry gives up the search only: the text goes, the
// keyboard stays in the entry and the toolbar stays open.
TEST_F(ToolbarTest, EscInTheMenuSearchClearsItAndKeepsTheToolbar) {
  openToolbar();
  user_.tab("Herramientas");
  // One character searches nothing: the text stays in the entry.
  user_.type("?LOC:BUSCAR", "c");
  // Stops the test if the text is not there, because the check after Esc would otherwise pass on
  // an entry that had been empty all along.
  ASSERT_EQ(user_.value("?LOC:BUSCAR"), "c");
  user_.key("Esc");
  EXPECT_EQ(user_.value("?LOC:BUSCAR"), "");
  EXPECT_FALSE(user_.closed());
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.caption, "Accesos Rápidos");
  ASSERT_NE(shown.find("?LOC:BUSCAR"), nullptr);
  // The window reports its focus as a control number, so it is compared with the entry's number
  // and not with its name.
  EXPECT_EQ(shown.focus, shown.find("?LOC:BUSCAR")->number);
  closeToolbar();
}

// The search finds what the menu bar offers the user: the frame's rows and
// the items of the menu table his profiles reach (no group, no separator),
// each text once (the frame's "&Países\tCtrl+P" and the table's "Países"
// read alike); a chosen item of the table runs as its area menu runs it,
// on a thread of its own.
TEST_F(ToolbarTest, TheMenuSearchFindsTheMenuTablesItemsTheUserMayUse) {
  // The three top rows and 3904 are groups without a procedure, and 3911 is a separator. 33151
  // repeats a text of the frame's menu and 24401 repeats that of 3910, to test that each text is
  // offered once.
  insertMenuRows({
      {39, 0, "Ventas", 2, "", ""},
      {331, 0, "Clientes", 3, "", ""},
      {244, 0, "Stock", 7, "", ""},
      {3909, 39, "Productos", 5, "KANTOVA.DLL", "Clientes:Ficha"},
      {3910, 39, "Listas de precios", 6, "KANTOVA.DLL", "Clientes:Ficha"},
      {3911, 39, "", 7, "", "", "S"},
      {3904, 39, "Precios especiales", 8, "", ""},
      {3951, 3904, "Precios por cliente", 1, "KANTOVA.DLL", "Clientes:Ficha"},
      {33151, 331, "Países", 1, "KANTOVA.DLL", "Tab_Paises:Elegir"},
      {24401, 244, "Listas de precios", 1, "KANTOVA.DLL", "Clientes:Ficha"},
  });
  db::Connection& connection = db::ThreadConnection::get();
  // Profile 7 is given only the top groups and profile 8 only the item 3909. Items below a granted
  // group must therefore be reached through their parents: 3951 by way of 3904 and 39.
  for (const auto& [profile, menu] : {std::pair{7, 39}, {7, 331}, {7, 244}, {8, 3909}})
    connection.execute("INSERT INTO SEG_MENU_GRUPOS (Id_Grupo, Id_Menu) VALUES (?, ?)",
                       {SqlValue::integer(profile), SqlValue::integer(menu)});
  // User 50 gets the groups and user 51 the single item; user 52, searched for below, is in no
  // profile.
  for (const auto& [user, profile] : {std::pair{50, 7}, {51, 8}})
    connection.execute("INSERT INTO Seg_UserInGroup (UserNo, UGrpNo) VALUES (?, ?)",
                       {SqlValue::integer(user), SqlValue::integer(profile)});
  // Remembers the current user when constructed and puts it back on leaving, since data::Security
  // is shared with the other tests.
  struct Cleanup {
    runtime::Long user = data::Security.userId();
    std::string name = data::Security.userName();
    ~Cleanup() { data::Security.setUser(user, name); }
  } cleanup;
  struct Case {
    runtime::Long user;
    const char* search;
    std::vector<runtime::Long> controls;
  };
  // "precio" leaves out 3904, a group, and 24401, whose text was already found as 3910. "países"
  // gives the frame's -24 rather than the table's 33151, and "paises" finds nothing because
  // accents count.
  const Case cases[] = {
      {50, "precio", {3910, 3951}},
      {50, "PRODUCTOS", {3909}},
      {50, "países", {-24}},
      {50, "paises", {}},
      {51, "precio", {}},
      {51, "produc", {3909}},
      {52, "produc", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.user) + " " + c.search);
    data::Security.setUser(c.user, "prueba");
    std::vector<runtime::Long> found;
    for (const MenuMatch& m : menuMatches(c.search, data::Q_MENU.rows(), usableMenuItems(c.user, "PRUEBA")))
      found.push_back(m.control);
    EXPECT_EQ(found, c.controls);
  }

  data::Security.setUser(50, "prueba");
  openToolbar();
  user_.tab("Herramientas");
  user_.queuePopup("Listas de precios");
  user_.type("?LOC:BUSCAR", "precios");
  const std::vector<ProbeCall> calls = probeCalls(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].procedure, "CLIENTES:FICHA@F");
  EXPECT_NE(calls[0].thread, 1);
  // 3910 and 24401 have the same caption and the same procedure, so the probe alone could not tell
  // them apart. The statement's Id_Menu shows that the popup's choice led to 3910.
  EXPECT_EQ(data::GLO.QUERY.get(), "SELECT M.Dll,M.DLL_Proc FROM Quelto.dbo.Seg_Menu M WHERE M.Id_Menu = 3910");
  EXPECT_TRUE(runs(1, kNoCallWait).empty()) << "nothing reached the frame's menu";
  closeToolbar();
}

TEST_F(ToolbarTest, WindowTabsLeaveOutTheFrameAndTheToolbarAndStopAtTwenty) {
  std::vector<data::OpenWindow> open = {{1, "Marco"}, {7, "Accesos Rápidos"}};
  // Twenty-one windows on threads 10 to 30, one more than the limit: "Ventana 21" is the one cut,
  // and the rest keep their order.
  for (int i = 0; i < 21; ++i) open.push_back({10 + i, "Ventana " + std::to_string(i + 1)});
  const std::vector<data::OpenWindow> tabs = windowTabs(open, 7);
  ASSERT_EQ(tabs.size(), 20u);
  EXPECT_EQ(tabs.front().name, "Ventana 1");
  EXPECT_EQ(tabs.back().name, "Ventana 20");
}

// A stand-in for the navigation window: counts the tab rebuilds (522) that
// reach its thread.
std::atomic<int> refreshes{0};
const runtime::WindowDescription kListener{.caption = "Navegación de prueba", .procedure = "Prueba:Navegacion"};

// The window's loop keeps this thread alive to receive events until CloseWindow is posted to it.
void listen() {
  runtime::Window window(kListener);
  window.run([](const runtime::Event& event) {
    if (event.number() == 522) ++refreshes;
  });
}

TEST_F(ToolbarTest, TheToolbarKeepsTheCurrentWindowsTabAndComesToTheFrontAsEveryWindow) {
  // The counter is shared by the whole program, so it starts again from 0 here.
  refreshes = 0;
  const int listener = user_.start(listen);
  user_.waitWindow("Navegación de prueba");
  data::GLO.NAVEGACION_THREAD = listener;
  data::VENTANASABIERTAS.clear();
  data::VENTANASABIERTAS.add(listener, "Navegación de prueba");
  // This second window exists only as an entry in the list; nothing runs under its number.
  data::VENTANASABIERTAS.add(listener + 100, "Clientes");
  struct Cleanup {
    ~Cleanup() {
      data::GLO.NAVEGACION_THREAD = 0;
      data::GLO.VENTANAS_AB_ACTUAL = 0;
      data::VENTANASABIERTAS.clear();
    }
  } cleanup;
  openToolbar();
  const int toolbar = toolbarThread();

  // The window that became current keeps its tab chosen at the next build.
  data::GLO.VENTANAS_AB_ACTUAL = listener + 100;
  runtime::Threads::post(toolbar, runtime::Event::numbered(522));
  std::this_thread::sleep_for(100ms);
  // The list holds the listener first and "Clientes" second, so the current window's tab is number
  // 2.
  EXPECT_EQ(user_.current().find("?SVENTANAS")->choice, 2);

  // Brought to the front, the toolbar is the current window and the
  // navigation window rebuilds its tabs.
  refreshes = 0;
  runtime::Threads::post(toolbar, runtime::Event::numbered(518));
  runtime::eventually([&] { return refreshes.load() != 0; });
  EXPECT_EQ(data::GLO.VENTANAS_AB_ACTUAL.get(), toolbar);
  // At least one rebuild is asked for, since coming to the front may send more than one.
  EXPECT_GE(refreshes.load(), 1);

  user_.key("Ctrl+1");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.text, "Procedimiento: BarraHerr - Aplicación: KANTOVA|(copiado al portapapeles)");
  EXPECT_EQ(shown.title, "Datos del procedimiento actual");
  user_.answer("OK");
  std::atomic<int> opened{0};
  // Both keys must reach the same hook, hence the count of 2. The hook refers to the local
  // counter, so it is removed before the test ends.
  data::setDebugConfigHook([&] { ++opened; });
  user_.key("Ctrl+D");
  user_.key("Ctrl+2");
  std::this_thread::sleep_for(100ms);
  data::setDebugConfigHook({});
  EXPECT_EQ(opened.load(), 2);

  closeToolbar();
  // The listener was started by the test on its own thread and no button closes it. Waiting for
  // that thread to stop keeps its window out of the tests that follow.
  runtime::Threads::post(listener, runtime::EventCode::CloseWindow);
  runtime::eventually([&] { return !runtime::Threads::running(listener); });
  EXPECT_FALSE(runtime::Threads::running(listener));
}

// The toolbar opens docked at the frame's top edge and its arrows move it
// between the top and the bottom edges.
TEST_F(ToolbarTest, TheToolbarDocksAtTheTopAndItsArrowsMoveIt) {
  EXPECT_EQ(openToolbar().dock, 2);
  user_.press("?ABAJO");
  EXPECT_EQ(user_.current().dock, 8);
  // A second press at the bottom edge must leave the toolbar where it is.
  user_.press("?ABAJO");
  EXPECT_EQ(user_.current().dock, 8);
  user_.press("?ARRIBA");
  EXPECT_EQ(user_.current().dock, 2);
  closeToolbar();
  EXPECT_TRUE(user_.errors().empty());
}

TEST_F(ToolbarTest, TheMailAddressIsCutTo254Characters) {
  struct MailCase {
    std::string email;
    std::string address;
  };
  const std::string many(300, 'a');
  // "mailto:" takes 7 characters, which leaves 247 for the address: 7 + 247 = 254. An address of
  // 247 just fits, and one of 300 loses its last 53. Blanks at the end are dropped.
  const MailCase cases[] = {
      {"ana@x.com   ", "mailto:ana@x.com"},
      {"", "mailto:"},
      {many.substr(0, 247), "mailto:" + many.substr(0, 247)},
      {many, "mailto:" + many.substr(0, 247)},
  };
  for (const MailCase& c : cases) EXPECT_EQ(mailAddress(c.email), c.address);
}

TEST_F(ToolbarTest, ANewDocumentNeverOverwritesOneAndAMissingTemplateIsTold) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kantova_barraherr";
  // The folder's name is fixed, so whatever an interrupted run left there is removed first; a
  // leftover file would change the numbers expected below.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  EXPECT_EQ(newDocumentPath(folder, "xls").filename(), "Sin Titulo.xls");
  std::ofstream(folder / "Sin Titulo.xls") << "guardado";
  std::ofstream(folder / "Sin Titulo 2.xls") << "guardado";
  // The first name has no number and the next one tried is 2, so with both taken the result is 3.
  // Each extension counts for itself, so "doc" still gets the plain name.
  EXPECT_EQ(newDocumentPath(folder, "xls").filename(), "Sin Titulo 3.xls");
  EXPECT_EQ(newDocumentPath(folder, "doc").filename(), "Sin Titulo.doc");
  std::filesystem::remove_all(folder);

  // The working folder has no template: nothing is opened and it is said.
  openToolbar();
  user_.tab("Herramientas");
  user_.press("?PPT");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.title, "Error");
  EXPECT_NE(shown.text.find("Plantilla.ppt"), std::string::npos);
  user_.answer("OK");
  // The missing template must stop the tool before it starts a program, not only bring up the
  // message.
  EXPECT_TRUE(user_.launches().empty());
  closeToolbar();
}

TEST_F(ToolbarTest, TheHostPublishesItsMenuWithNumbersDescendingInMenuOrder) {
  const std::vector<data::MenuEntry> rows = data::Q_MENU.rows();
  ASSERT_FALSE(rows.empty());
  // -1 stands for the menu bar itself as a parent, so the first entry must be lower than that.
  // Gaps between the numbers are allowed; only the descending order is checked.
  runtime::Long previous = -1;
  for (const data::MenuEntry& row : rows) {
    SCOPED_TRACE(row.Descripcion);
    EXPECT_LT(row.Nro_Control, previous);
    previous = row.Nro_Control;
    // Entries directly under the bar have no row for their parent. For the others the parent must
    // be published too and be a menu, not an item.
    if (row.Nro_Control_Padre != -1) {
      const std::optional<data::MenuEntry> parent = data::Q_MENU.find(row.Nro_Control_Padre);
      ASSERT_TRUE(parent.has_value());
      EXPECT_EQ(parent->Tipo, data::MenuEntry::Menu);
    }
  }
}

}  // namespace
}  // namespace kantova::shell::testing
