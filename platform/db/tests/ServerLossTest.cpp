#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::db {
namespace {

namespace fs = std::filesystem;

// Runs tools/fbserver.sh with its arguments as a vector (no shell line);
// true when it ends with status 0.
bool fbserver(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"bash", std::string(KANTOVA_SOURCE_DIR) + "/tools/fbserver.sh"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    ::execvp("bash", argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A server of the test's own, started and stopped by the test run's tool,
// with the run's SYSDBA password (ISC_PASSWORD).
//
// A test that must see a process end runs that process as a fresh program
// (the test binary started again), never a fork of this one: the client
// library's threads may hold its locks at the moment of a fork, and the
// forked copy then waits for them forever. The fresh program finds the
// server the parent started through kChildServer and starts none itself.
class ServerLossTest : public ::testing::Test {
protected:
  static constexpr const char* kChildServer = "KANTOVA_SERVER_LOSS_CHILD";

  void SetUp() override {
    const char* password = std::getenv("ISC_PASSWORD");
    if (password == nullptr || *password == '\0' || !fs::exists("/usr/sbin/firebird"))
      GTEST_SKIP() << "sin servidor Firebird para la prueba (hace falta ISC_PASSWORD y /usr/sbin/firebird)";
    if (const char* given = std::getenv(kChildServer)) {
      const std::string server = given;
      const std::size_t bar = server.find('|');
      ASSERT_NE(bar, std::string::npos) << server;
      child_ = true;
      port_ = server.substr(0, bar);
      dir_ = server.substr(bar + 1);
    } else {
      std::string pattern = (fs::temp_directory_path() / "kantova-server-loss-XXXXXX").string();
      ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
      dir_ = pattern;
      // The tool takes a port nobody holds, outside the range of the
      // machine's outgoing connections, and names it in the folder.
      ASSERT_TRUE(fbserver({"start", dir_.string()}));
      std::ifstream portFile(dir_ / "port");
      ASSERT_TRUE(std::getline(portFile, port_)) << "the server's folder names no port";
    }
    settings_.database = "127.0.0.1/" + port_ + ":" + (dir_ / "perdida.fdb").string();
    settings_.user = "SYSDBA";
    settings_.password = password;
    settings_.forcedWrites = false;
    if (child_) return;
    Connection::createFirebirdDatabase(settings_);
    wasConfigured_ = ThreadConnection::configured();
    saved_ = ThreadConnection::settings();
  }

  void TearDown() override {
    if (dir_.empty() || child_) return;
    ::unsetenv(kChildServer);
    if (wasConfigured_) ThreadConnection::configure(saved_);
    fbserver({"stop", dir_.string()});
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Names this test's server to the program a death test starts.
  void shareServerWithChild() const { ::setenv(kChildServer, (port_ + "|" + dir_.string()).c_str(), 1); }

  fs::path dir_;
  std::string port_;
  ConnectionSettings settings_;
  ConnectionSettings saved_;
  bool wasConfigured_ = false;
  bool child_ = false;
};

// The server goes away in the middle of a transaction: the next statement
// fails with the system's message (no password in it), the transaction's
// work is gone rather than half kept, and once the server is back the same
// thread's next statement runs on a new attachment.
TEST_F(ServerLossTest, AStatementAfterTheServerCameBackRunsOnANewAttachment) {
  std::thread desk([&] {
    ThreadConnection::configure(settings_);
    Connection& first = ThreadConnection::get();
    first.execute("CREATE TABLE T (N INTEGER)");
    first.begin();
    first.execute("INSERT INTO T (N) VALUES (1)");

    ASSERT_TRUE(fbserver({"stop", dir_.string()}));
    bool lost = false;
    try {
      ThreadConnection::get().queryValue("SELECT COUNT(*) FROM T");
    } catch (const DbError& error) {
      lost = error.connectionLost();
      EXPECT_EQ(error.engineText().rfind(DbError::kConnectionLost, 0), 0u) << error.what();
      EXPECT_EQ(std::string(error.what()).find(settings_.password), std::string::npos);
    }
    EXPECT_TRUE(lost);

    // While the server is still away, each try says so again.
    try {
      ThreadConnection::get().queryValue("SELECT 1 FROM RDB$DATABASE");
      ADD_FAILURE() << "a statement ran with the server stopped";
    } catch (const DbError& error) {
      EXPECT_TRUE(error.connectionLost()) << error.what();
    }

    ASSERT_TRUE(fbserver({"restart", dir_.string()}));
    Connection& again = ThreadConnection::get();
    EXPECT_FALSE(again.inTransaction());
    EXPECT_EQ(again.queryValue("SELECT COUNT(*) FROM T"), "0");
    again.execute("INSERT INTO T (N) VALUES (2)");
    EXPECT_EQ(again.queryValue("SELECT SUM(N) FROM T"), "2");
    ThreadConnection::close();
  });
  desk.join();
}

// The server goes away under a transaction: whether or not a failure said
// so first, the thread's connection still ends, and the process after it,
// with status 0: no throw from inside the session's end, no crash in the
// client library's shutdown at exit.
struct LostServerEnd {
  const char* what;
  bool toldFirst;  // a statement failed on the lost connection before it ended
  bool inTransaction;
  const char* told;  // the failing statement: one prepared before, or a new one
};

class ServerLossEndTest : public ServerLossTest, public ::testing::WithParamInterface<LostServerEnd> {};

TEST_P(ServerLossEndTest, AConnectionWhoseServerWentAwayEndsAndSoDoesTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const LostServerEnd& c = GetParam();
  if (!child_) {
    Connection setup = Connection::open(settings_);
    setup.execute("CREATE TABLE T (N INTEGER)");
    shareServerWithChild();
  }
  EXPECT_EXIT(
      {
        // A wait that never ends fails the test instead of holding the run.
        ::alarm(120);
        ThreadConnection::configure(settings_);
        Connection& desk = ThreadConnection::get();
        desk.queryValue("SELECT COUNT(*) FROM T");
        if (c.inTransaction) {
          desk.begin();
          desk.execute("INSERT INTO T (N) VALUES (1)");
        }
        if (!fbserver({"stop", dir_.string()})) std::_Exit(5);
        if (c.toldFirst) {
          try {
            desk.queryValue(c.told);
          } catch (const DbError&) {
          }
        }
        ThreadConnection::close();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  ASSERT_TRUE(fbserver({"restart", dir_.string()}));
  Connection check = Connection::open(settings_);
  EXPECT_EQ(check.queryValue("SELECT COUNT(*) FROM T"), "0") << "an unfinished transaction was kept";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerLossEndTest,
    ::testing::Values(LostServerEnd{"UntoldInATransaction", false, true, ""},
                      LostServerEnd{"UntoldIdle", false, false, ""},
                      LostServerEnd{"ToldInATransaction", true, true, "SELECT COUNT(*) FROM T"},
                      LostServerEnd{"ToldByAStatementPreparedAfresh", true, true, "SELECT MAX(N) FROM T WHERE N > 0"}),
    [](const ::testing::TestParamInfo<LostServerEnd>& info) { return std::string(info.param.what); });

// The server goes away and comes back while an ended window thread's
// connection waits in the pool: the next window thread is not handed that
// dead attachment, and its first statement runs on a new one.
TEST_F(ServerLossTest, AnIdleConnectionWhoseServerWentAwayIsNotHandedOn) {
  ThreadConnection::closeIdle();
  std::thread window([&] {
    ThreadConnection::configure(settings_);
    ThreadConnection::get().queryValue("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
  });
  window.join();
  EXPECT_EQ(ThreadConnection::idleCount(), 1u);
  ASSERT_TRUE(fbserver({"stop", dir_.string()}));
  ASSERT_TRUE(fbserver({"restart", dir_.string()}));
  std::string nextAttachment;
  std::string failure;
  std::thread next([&] {
    try {
      nextAttachment = ThreadConnection::get().queryValue("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").value_or("");
    } catch (const DbError& error) {
      failure = error.what();
    }
    ThreadConnection::close();
  });
  next.join();
  EXPECT_EQ(failure, "");
  EXPECT_FALSE(nextAttachment.empty());
}

// The codes and words the engine uses for a connection that is gone, and
// some that do not mean it.
TEST(DbErrorTest, TellsALostConnectionFromOtherFailures) {
  struct Case {
    long code;
    const char* text;
    bool lost;
  };
  const Case cases[] = {
      {335544721L, "Unable to complete network request to host \"127.0.0.1\"", true},
      {335544727L, "Error writing data to the connection.", true},
      {335544726L, "Error reading data from the connection.", true},
      {335544856L, "connection shutdown", true},
      {335544528L, "database /x.fdb shutdown", true},
      {0, "connection lost to database", true},
      {335544421L, "connection rejected by remote interface", true},
      {0, "connection rejected by remote interface", true},
      {335544665L, "violation of PRIMARY or UNIQUE KEY constraint", false},
      {335544345L, "lock conflict on no wait transaction", false},
      {0, "Table unknown", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DbError error("Al ejecutar", c.text, c.code);
    EXPECT_EQ(error.connectionLost(), c.lost);
    EXPECT_EQ(error.engineText().starts_with(DbError::kConnectionLost), c.lost);
  }
}

}  // namespace
}  // namespace kantova::db
