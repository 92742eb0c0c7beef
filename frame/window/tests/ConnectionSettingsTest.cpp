/*
 * Checks how the lock timeout and isolation level become SQL for Firebird or for any other engine
 * name, and what a person sees when a setting is refused. The first two tests call the pure
 * helpers directly, with no window or connection. The fixture tests run the send routines through
 * user_.call or a whole list window, then compare the recorded statements, messages and trace
 * lines. Parameter and engine name are set before each call, because the routines read them when
 * they run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "frame/window/FrameConnectionSettings.h"
#include "frame/window/tests/FrameWindowFixture.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/XResp.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"

namespace kantova::frame::testing {
namespace {

// The comparison ignores case and needs the whole name: "firebird  " matches once its trailing
// blanks go, while " firebird" keeps its leading blank and "FIREBIRD3" its extra digit, so both
// count as another engine.
TEST(FrameConnectionSettingsTest, OnlyTrailingBlanksAreClippedFromTheEngineName) {
  struct Case {
    const char* motorDb;
    bool firebird;
  } cases[] = {
      {"FIREBIRD", true}, {"firebird", true},   {"firebird  ", true}, {" firebird", false},
      {"", false},        {"SQLSERVER", false}, {"FIREBIRD3", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameConnectionSettings::isFirebird(c.motorDb), c.firebird)
        << '"' << c.motorDb << '"';
}

// Zero and a missing parameter both fall back to 15 seconds. Fractions are dropped before the
// conversion to milliseconds, so 2.9 gives 2 and then 2000, not 2900. A negative value keeps its
// sign here; it is the engine that refuses it when the statement is sent.
TEST(FrameConnectionSettingsTest, StatementsPerEngine) {
  struct Case {
    const char* parameter;
    const char* firebird;
    const char* other;
  } cases[] = {
      {"0", "SET TRANSACTION LOCK TIMEOUT 15", "SET LOCK_TIMEOUT 15000"},
      {"30", "SET TRANSACTION LOCK TIMEOUT 30", "SET LOCK_TIMEOUT 30000"},
      {"2.9", "SET TRANSACTION LOCK TIMEOUT 2", "SET LOCK_TIMEOUT 2000"},
      {"-3", "SET TRANSACTION LOCK TIMEOUT -3", "SET LOCK_TIMEOUT -3000"},
      {"", "SET TRANSACTION LOCK TIMEOUT 15", "SET LOCK_TIMEOUT 15000"},
  };
  for (const Case& c : cases) {
    // A missing parameter reads as the empty text.
    const runtime::Value parameter =
        *c.parameter ? runtime::Value(runtime::Decimal::fromText(c.parameter)) : runtime::Value();
    const runtime::Long seconds = FrameConnectionSettings::lockTimeoutSeconds(parameter);
    EXPECT_EQ(FrameConnectionSettings::lockTimeoutStatement("FIREBIRD", seconds), c.firebird)
        << c.parameter;
    EXPECT_EQ(FrameConnectionSettings::lockTimeoutStatement("SQLSERVER", seconds), c.other)
        << c.parameter;
  }
  EXPECT_EQ(FrameConnectionSettings::isolationLevelStatement("FIREBIRD"),
            "SET TRANSACTION ISOLATION LEVEL READ COMMITTED");
  // A leading blank is enough to select the other engine's level, in step with isFirebird.
  EXPECT_EQ(FrameConnectionSettings::isolationLevelStatement(" FIREBIRD"),
            "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED");
}

using ConnectionSettingsTest = FrameWindowTest;

// The routines as a window runs them: the parameter read, the engine global
// and the statement on the thread's own connection.
TEST_F(ConnectionSettingsTest, TheRoutinesSendTheFormOfTheEngineInUse) {
  struct Case {
    const char* motorDb;
    const char* lockTimeOut;
    const char* isolation;
    const char* lockTimeout;
  } cases[] = {
      {"FIREBIRD", "0", "SET TRANSACTION ISOLATION LEVEL READ COMMITTED",
       "SET TRANSACTION LOCK TIMEOUT 15"},
      {"firebird  ", "30", "SET TRANSACTION ISOLATION LEVEL READ COMMITTED",
       "SET TRANSACTION LOCK TIMEOUT 30"},
      {" firebird", "2.9", "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED",
       "SET LOCK_TIMEOUT 2000"},
      {"SQLSERVER", "0", "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED",
       "SET LOCK_TIMEOUT 15000"},
  };
  for (const Case& c : cases) {
    setParameter("LockTimeOut", "DECIMAL", c.lockTimeOut);
    data::GLO.MotorDB = std::string(c.motorDb);
    // The comparison below is exact, so the record has to start empty for each case, after the
    // parameter has been stored.
    clearStatements();
    user_.call([] {
      FrameConnectionSettings::sendIsolationLevel();
      FrameConnectionSettings::sendLockTimeout();
    });
    user_.waitReturn();
    // Comparing whole vectors also proves the order, isolation level before lock timeout, and that
    // the two routines send nothing else.
    EXPECT_EQ(statements(), (std::vector<std::string>{c.isolation, c.lockTimeout})) << c.motorDb;
  }
  EXPECT_TRUE(user_.messages().empty());
}

TEST_F(ConnectionSettingsTest, ARefusedLockTimeoutIsReportedAndTheCallerGoesOn) {
  // Firebird takes no negative timeout; the routine still answers success.
  setParameter("LockTimeOut", "DECIMAL", "-5");
  // Starts at -1, a value the routine does not answer on success, so the final 0 can only come
  // from the call having finished.
  std::atomic<int> answered{-1};
  user_.call([&] { answered = FrameConnectionSettings::sendLockTimeout(); });
  runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.text, "Error al setear el lock time out|Parámetro \"LockTimeOut\": -5 segundos");
  EXPECT_EQ(shown.title, "Error");
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(answered, 0);
}

// A lock timeout longer than the engine holds (a site that counted it in
// milliseconds) is refused where it is set: the window says which parameter
// to look at, the engine's words go to the trace only, and the list is read
// with the timeout the thread had.
TEST_F(ConnectionSettingsTest, ALockTimeoutTheEngineCannotHoldIsRefusedAndTheListIsRead) {
  // Guards the traced lines, which the trace callback may append from the window's thread while
  // the test reads or clears them.
  std::mutex tracedMutex;
  std::vector<std::string> traced;
  const data::EngineTrace previous = data::setEngineTrace([&](std::string_view line) {
    std::lock_guard lock(tracedMutex);
    traced.emplace_back(line);
  });
  // The cases straddle the limit: 32767, the largest signed 16-bit number, is accepted and 32768
  // is the first refused.
  struct Case {
    const char* lockTimeOut;
    const char* message;  // none when the engine takes it
  } cases[] = {
      {"32767", nullptr},
      {"32768", "Error al setear el lock time out|Parámetro \"LockTimeOut\": 32768 segundos"},
      {"60000", "Error al setear el lock time out|Parámetro \"LockTimeOut\": 60000 segundos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockTimeOut);
    setParameter("LockTimeOut", "DECIMAL", c.lockTimeOut);
    {
      // Lines of an earlier case would otherwise satisfy the trace check of this one.
      std::lock_guard lock(tracedMutex);
      traced.clear();
    }
    callWith(data::SelectRecord, Tab_Prueba_Elegir);
    // The frame sends the connection settings before it opens its window, so the message must be
    // answered before the window can be waited for.
    if (c.message) {
      const runtime::MessageRequest refused = user_.message();
      EXPECT_EQ(refused.text, c.message);
      EXPECT_EQ(refused.title, "Error");
      user_.answer("OK");
    }
    const runtime::WindowSnapshot shown = user_.waitWindow("Prueba del marco");
    const runtime::ControlSnapshot* list = nullptr;
    for (const runtime::ControlSnapshot& control : shown.controls)
      if (control.kind == runtime::ControlKind::List) list = &control;
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->cells.empty()) << "the list was not read";
    EXPECT_EQ(list->cells.front(), (std::vector<std::string>{"CEL", "Celular"}));
    // The engine's reason reaches the trace, never the person.
    {
      std::lock_guard lock(tracedMutex);
      const bool toldTheTrace = std::any_of(traced.begin(), traced.end(), [](const std::string& line) {
        return line.find("supera el máximo") != std::string::npos;
      });
      // Checked in both directions: a refused value must leave the engine's reason in the trace,
      // and an accepted one must not.
      EXPECT_EQ(toldTheTrace, c.message != nullptr);
    }
    user_.press("Cancelar");
    user_.waitClosed();
    user_.waitReturn();
  }
  EXPECT_TRUE(user_.errors().empty());
  // One message for each of the two refused values, none for 32767.
  EXPECT_EQ(user_.messages().size(), 2u);
  data::setEngineTrace(previous);
}

// A server that cannot be reached is told once, by the action that needs
// it; the settings sent before that action stay silent, whatever the engine.
TEST_F(ConnectionSettingsTest, AServerThatIsAwayAddsNoMessageOfItsOwn) {
  const db::ConnectionSettings before = db::ThreadConnection::settings();
  for (const char* motorDb : {"FIREBIRD", "SQLSERVER"}) {
    SCOPED_TRACE(motorDb);
    data::GLO.MotorDB = std::string(motorDb);
    std::string lastError;
    user_.call([&] {
      db::ConnectionSettings away = before;
      away.database = "127.0.0.1/1:/nowhere/kantova.fdb";
      db::ThreadConnection::configure(away);
      // Drops the connection already open on this thread, so that the next statement has to
      // connect with the unreachable settings.
      db::ThreadConnection::close();
      FrameConnectionSettings::sendIsolationLevel();
      FrameConnectionSettings::sendLockTimeout();
      lastError = data::lastStatementError();
      // Settings and connection are put back inside the same call, since the connection belongs to
      // the thread that runs it; the next engine then starts from the working database.
      db::ThreadConnection::configure(before);
      db::ThreadConnection::close();
    });
    user_.waitReturn();
    // rfind with position 0 matches only at the start, so this tests for a prefix: the failure was
    // recorded as a lost connection even though no message was shown.
    EXPECT_EQ(lastError.rfind(db::DbError::kConnectionLost, 0), 0u) << lastError;
  }
  EXPECT_TRUE(user_.messages().empty());
}

}  // namespace
}  // namespace kantova::frame::testing
