#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/data/lib/Audit.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/LibraryLifecycle.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/SqlFecha.h"
#include "platform/data/lib/tests/DataLibSchema.h"
#include "platform/data/lib/tests/DataLibTestDatabase.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::data {
namespace {

class AuditTest : public ::testing::Test {
protected:
  void SetUp() override { testing::createDataLibSchema(); }
  testing::DataLibTestDatabase database_;
};

TEST_F(AuditTest, EntryGivesATwentyCharacterIdAndExitCompletesItsRow) {
  Security.setUser(12, "ana");
  const std::string id = SEG_AUDITAR("", "Tab_Zonas:ElegirConTag", "Elegir Zona", 4);
  Security.setUser(-1, "");
  ASSERT_EQ(id.size(), 20u) << lastAuditError();
  EXPECT_EQ(SEG_AUDITAR(id, {}, {}, 1), id);
  const db::QueryResult row = database_.outside().query(
      "SELECT ID_USUARIO, PROCEDIMIENTO, VENTANA, SOLICITUD, RESPUESTA, INGRESO, EGRESO FROM SEG_AUDITORIA "
      "WHERE ID_AUDITORIA = ?",
      {db::SqlValue::text(id)});
  ASSERT_EQ(row.rows.size(), 1u);
  EXPECT_EQ(row.rows[0][0], "12");
  EXPECT_EQ(row.rows[0][1], "Tab_Zonas:ElegirConTag");
  EXPECT_EQ(row.rows[0][2], "Elegir Zona");
  EXPECT_EQ(row.rows[0][3], "4");
  EXPECT_EQ(row.rows[0][4], "1");
  EXPECT_TRUE(row.rows[0][5].has_value());
  EXPECT_TRUE(row.rows[0][6].has_value());
}

TEST_F(AuditTest, WindowsOpenedInTheSameSecondGetDistinctIds) {
  const std::string first = SEG_AUDITAR("", "P", "A", 0);
  const std::string second = SEG_AUDITAR("", "P", "B", 0);
  ASSERT_EQ(first.size(), 20u);
  EXPECT_NE(first, second);
}

// An entry that could not be written gives an empty id, and the exit with it
// neither writes a stray row nor fails.
TEST_F(AuditTest, FailedEntryIsVisibleAndItsExitDoesNothing) {
  database_.outside().execute("ALTER TABLE SEG_AUDITORIA ADD CHECK (SOLICITUD < 200)");
  const std::string id = SEG_AUDITAR("", "P", "A", 250);
  EXPECT_EQ(id, "");
  EXPECT_FALSE(lastAuditError().empty());
  const std::string before = database_.outside().queryValue("SELECT COUNT(*) FROM SEG_AUDITORIA").value_or("");
  EXPECT_EQ(SEG_AUDITAR(id, {}, {}, 2), "");
  EXPECT_EQ(database_.outside().queryValue("SELECT COUNT(*) FROM SEG_AUDITORIA").value_or(""), before);
}

TEST(SqlFechaTest, LiteralFollowsTheEngine) {
  const runtime::Long day = runtime::dateFromYmd(2024, 1, 31);
  struct Case {
    const char* motor;
    runtime::Long date;
    const char* expected;
  };
  const Case cases[] = {
      {"FIREBIRD", day, "CAST('2024-01-31' AS DATE)"},
      {"SQLSERVER", day, "'20240131'"},
      {"FIREBIRD", 0, "NULL"},
      {"", 0, "NULL"},
  };
  for (const Case& c : cases) {
    GLO.MotorDB = c.motor;
    EXPECT_EQ(SQL_FECHA(c.date), c.expected) << c.motor;
  }
}

// The Firebird form is a date the engine compares and counts with.
TEST_F(AuditTest, FirebirdDateLiteralWorksInAStatement) {
  GLO.MotorDB = "FIREBIRD";
  const runtime::Long day = runtime::dateFromYmd(2024, 2, 28);
  EXPECT_EQ(database_.outside().queryValue("SELECT " + SQL_FECHA(day) + " + 2 FROM RDB$DATABASE"), "2024-03-01");
}

TEST(OpenWindowsTest, WindowsOfEachThreadCloseInReverseOrder) {
  VENTANASABIERTAS.clear();
  VENTANASABIERTAS.add(2, "Clientes");
  VENTANASABIERTAS.add(3, "Zonas");
  VENTANASABIERTAS.add(2, "Elegir Zona");
  EXPECT_TRUE(VENTANASABIERTAS.removeLast(2));
  auto rows = VENTANASABIERTAS.rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Clientes");
  EXPECT_EQ(rows[1].name, "Zonas");
  EXPECT_FALSE(VENTANASABIERTAS.removeLast(9));
  VENTANASABIERTAS.clear();
}

TEST(OpenWindowsTest, RegistrationAsksTheCallerWindowSource) {
  VENTANASABIERTAS.clear();
  setCallerWindowSource([] { return OpenWindow{5, std::string(250, 'v')}; });
  REGISTRARVENTANA();
  ASSERT_EQ(VENTANASABIERTAS.size(), 1u);
  EXPECT_EQ(VENTANASABIERTAS.rows()[0].thread, 5);
  EXPECT_EQ(VENTANASABIERTAS.rows()[0].name.size(), 200u);
  DESREGISTRARVENTANA();
  EXPECT_EQ(VENTANASABIERTAS.size(), 0u);
  setCallerWindowSource(nullptr);
}

// Two forms registered under one caption are told apart by the captions
// they take once open (the client each names); a window no longer open
// keeps the name it was registered with.
TEST(OpenWindowsTest, AnOpenWindowIsListedByItsCaptionNow) {
  VENTANASABIERTAS.clear();
  runtime::HostThread host;
  host.call([] {
    runtime::Window window(
        runtime::WindowDescription{.caption = "Ficha del Cliente", .procedure = "Prueba:Ficha"});
    VENTANASABIERTAS.add(runtime::Threads::current(), "Ficha del Cliente", window.id());
    window.setCaption("Ficha del Cliente PÉREZ, ANA");
    window.run([](const runtime::Event&) {});
  });
  auto named = [] {
    auto rows = VENTANASABIERTAS.rows();
    return rows.size() == 1 ? rows[0].name : std::string();
  };
  const auto until = std::chrono::steady_clock::now() + runtime::kExpectedWait;
  while (named() != "Ficha del Cliente PÉREZ, ANA" && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(named(), "Ficha del Cliente PÉREZ, ANA");
  for (const auto& window : runtime::Runtime::openWindows())
    if (window->procedure == "Prueba:Ficha")
      runtime::Runtime::postToWindow(window->id, runtime::Event{runtime::EventCode::CloseWindow});
  ASSERT_TRUE(host.wait(runtime::kExpectedWait));
  EXPECT_EQ(named(), "Ficha del Cliente");
  VENTANASABIERTAS.clear();
}

TEST(SecurityTest, AccessFollowsTheUsersRightsAndThePrompt) {
  Security.setUser(-1, "");
  EXPECT_TRUE(Security.checkAccess(630)) << "user -1 holds every right";
  Security.setUser(3, "beto", 2);
  Security.setRights({2, 6});
  EXPECT_TRUE(Security.checkAccess(6));
  EXPECT_FALSE(Security.checkAccess(630));
  Security.setAccessPrompt([](runtime::Long right) { return right == 630; });
  EXPECT_TRUE(Security.checkAccess(630));
  EXPECT_EQ(Security.branch(), 2);
  Security.setAccessPrompt(nullptr);
  Security.setRights({});
  Security.setUser(-1, "");
}

// A refused right that the caller asks about speaks for itself: the callers
// that stop on it show nothing of their own, so a silent refusal would leave
// the person pressing a button that does nothing. A picker that only hides
// its buttons asks quietly and must not show a box per button.
TEST(SecurityTest, ARefusedRightIsToldUnlessAskedQuietly) {
  struct Case {
    const char* what;
    runtime::Long right;
    bool ask;
    bool withPrompt;  ///< a supervisor prompt that grants right 630
    bool granted;
    bool told;
  };
  const Case cases[] = {
      {"held right", 6, true, false, true, false},
      {"refused, asked", 630, true, false, false, true},
      {"refused, asked quietly", 630, false, false, false, false},
      {"refused, the prompt grants it", 630, true, true, true, false},
      {"refused, asked quietly with a prompt", 630, false, true, false, false},
      {"refused, the prompt refuses it too", 7, true, true, false, false},
  };
  for (const Case& c : cases) {
    Security.setUser(3, "beto");
    Security.setRights({2, 6});
    Security.setAccessPrompt(c.withPrompt ? std::function<bool(runtime::Long)>([](runtime::Long right) {
      return right == 630;
    })
                                          : nullptr);
    runtime::ScriptedUser user;
    std::atomic<int> granted{-1};
    user.call([&] { granted = Security.checkAccess(c.right, c.ask) ? 1 : 0; });
    if (c.told) {
      const runtime::MessageRequest box = user.message();
      EXPECT_EQ(box.text, "No tiene permiso para realizar esta operación.") << c.what;
      EXPECT_EQ(box.icon, runtime::MessageIcon::Exclamation) << c.what;
      user.answer("&Aceptar");
    }
    user.waitReturn();
    EXPECT_EQ(granted, c.granted ? 1 : 0) << c.what;
    EXPECT_EQ(user.messages().size(), c.told ? 1u : 0u) << c.what;
  }
  Security.setAccessPrompt(nullptr);
  Security.setRights({});
  Security.setUser(-1, "");
}

TEST(LibraryLifecycleTest, InitAndKillAreRecordedAndNameTheEngine) {
  clearLibraryCalls();
  GLO.MotorDB = "";
  db::TestDatabase::shared();
  dataLibraryInit(nullptr, nullptr);
  VORTELIS_INIT(nullptr, nullptr);
  dataLibraryKill();
  VORTELIS_KILL();
  const auto calls = libraryCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].procedure, "DATALIB:INIT");
  EXPECT_EQ(calls[3].procedure, "VORTELIS:KILL");
  EXPECT_FALSE(calls[0].errorsGiven);
  EXPECT_TRUE(GLO.isFirebird());
}

}  // namespace
}  // namespace kantova::data
