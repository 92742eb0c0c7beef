#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/classlib/core/tests/CoreFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

extern char** environ;

namespace kantova::classlib::testing {
namespace {

using runtime::ScriptedUser;

// Names the database of the process that starts the saving desk.
constexpr const char* kDeskDatabase = "KANTOVA_DESK_DATABASE";

// The desk that is killed: run as a process of its own (this program,
// started by the test below with its database in kDeskDatabase), it saves
// item 5 with two new notes. The second note's key is held by the starting
// process, so the save stops there, with the record and the first note
// written in its transaction, until the kill comes.
TEST_F(CoreTest, KilledDeskSavesItemWithNotes) {
  const char* database = std::getenv(kDeskDatabase);
  if (database == nullptr || *database == '\0')
    GTEST_SKIP() << "solo como proceso de la prueba del puesto detenido";
  db::ConnectionSettings settings = db::ThreadConnection::settings();
  settings.database = database;
  db::ThreadConnection::configure(settings);
  ScriptedUser user;
  user.call([] {
    CIT.Id = 5;
    data::GlobalRequest = data::ChangeRecord;
    ItemNotesForm();
  });
  user.waitWindow("Ficha de Items con Notas");
  user.type("?CIT:Descripcion", "A medias");
  for (const char* nro : {"3", "4"}) {
    user.press("Agregar");
    user.type("?EIP_1", nro);
    user.type("?EIP_2", std::string("Nota ") + nro);
    user.key("Enter");
  }
  user.press("Aceptar");
  std::this_thread::sleep_for(std::chrono::seconds(60));
}

// Starts a program from an argument vector, its standard output and error
// into `output` when given; the process id, or -1.
pid_t spawn(std::vector<std::string> arguments, std::vector<std::string> environment, const std::string& output) {
  std::vector<char*> argv;
  std::vector<char*> envp;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  pid_t child = 0;
  int failed = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? child : -1;
}

// Whether another attachment runs an insert into the notes (waits on the
// held key): the desk has then written its record and its first note.
bool deskWaitsOnSecondNote(db::Connection& connection) {
  db::SqlCell count = connection.queryValue(
      "SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
      "AND MON$SQL_TEXT CONTAINING 'CORE_NOTES' AND MON$SQL_TEXT CONTAINING 'INSERT'");
  return count && *count != "0";
}

// A desk killed in the middle of a record form's save, after its record and
// its first child row are written: the database is as it was before the
// save (no changed record, no child row), and the engine's validation finds
// the file sound.
TEST_F(CoreTest, ADeskKilledAfterItsFirstChildRowLeavesTheDatabaseAsBefore) {
  if (std::getenv(kDeskDatabase) != nullptr) GTEST_SKIP();
  const std::string database = db::ThreadConnection::settings().database;
  if (database.find(':') != std::string::npos)
    GTEST_SKIP() << "la prueba usa la base embebida";
  bool waiting = false;
  int status = 0;
  {
    db::Connection holder = db::TestDatabase::shared().connect();
    holder.begin();
    holder.execute("INSERT INTO CORE_NOTES (Id_Item, Nro, Nota) VALUES (5, 4, 'Retenida')");
    std::vector<std::string> environment = {std::string(kDeskDatabase) + "=" + database};
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    pid_t desk = spawn({std::filesystem::read_symlink("/proc/self/exe").string(),
                        "--gtest_filter=CoreTest.KilledDeskSavesItemWithNotes"},
                       environment, {});
    ASSERT_GT(desk, 0);
    db::Connection watcher = db::TestDatabase::shared().connect();
    for (int i = 0; i < 300 && !waiting; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      waiting = deskWaitsOnSecondNote(watcher);
    }
    ::kill(desk, SIGKILL);
    ::waitpid(desk, &status, 0);
    holder.rollback();
  }
  ASSERT_TRUE(waiting) << "el puesto no llegó a la segunda nota";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // The engine's validation wants the file to itself: this process lets go
  // of its attachment first.
  db::ThreadConnection::close();
  const std::filesystem::path report = std::filesystem::path(database).parent_path() / "gfix.txt";
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  pid_t gfix = spawn({"gfix", "-v", "-full", "-user", "SYSDBA", database}, environment, report.string());
  ASSERT_GT(gfix, 0);
  ASSERT_EQ(::waitpid(gfix, &status, 0), gfix);
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text.str();
  EXPECT_EQ(text.str(), "");

  EXPECT_EQ(itemText(5), "Item 56");
  EXPECT_EQ(notesOf(5), "1:Primera,2:Segunda");
}

}  // namespace
}  // namespace kantova::classlib::testing
