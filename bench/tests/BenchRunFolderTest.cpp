// The benchmarks' run folder: made, used as working folder and TEMP, and
// removed on every way out of the program.

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchRunFolder.h"

namespace kantova::bench {
namespace {

namespace fs = std::filesystem;

// What the one benchmark saw, and how it should end.
struct Seen {
  fs::path folder;
  fs::path working;
  std::string temp;
  int runs = 0;
};
Seen seen;
enum class Ending { Return, Exit, Throw, Signal };
Ending ending = Ending::Return;
// The stop signal an Ending::Signal run receives.
int stopSignal = SIGTERM;
// Where a child process leaves the name of its folder for the parent.
fs::path nameFile;

void BM_Sees(benchmark::State& state) {
  for (auto _ : state) {
  }
  seen.folder = runFolder();
  seen.working = fs::current_path();
  const char* temp = std::getenv("TEMP");
  seen.temp = temp ? temp : "";
  ++seen.runs;
  std::ofstream(runFolder() / "made.fdb") << "rows";
  if (!nameFile.empty())
    std::ofstream(nameFile) << runFolder().string();
  if (ending == Ending::Exit)
    std::exit(7);
  if (ending == Ending::Throw)
    throw std::runtime_error("fallo del benchmark");
  if (ending == Ending::Signal) {
    ::kill(::getpid(), stopSignal);
    // Ended by then; a run still here after this lets the test see it.
    std::this_thread::sleep_for(std::chrono::seconds(10));
  }
}
BENCHMARK(BM_Sees)->Iterations(1);

int run(std::vector<std::string> args, const BeforeRun& before = {}) {
  args.insert(args.begin(), "bench_run_folder_test");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());
  return runInPrivateFolder(argc, argv.data(), "kantova-run-folder-test", before);
}

// The folders of this program's runs in /tmp, sorted.
std::vector<fs::path> testFolders() {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator("/tmp"))
    if (entry.path().filename().string().rfind("kantova-run-folder-test-", 0) == 0)
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

class RunFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen = {};
    ending = Ending::Return;
    nameFile.clear();
    start_ = fs::current_path();
  }
  void TearDown() override { fs::current_path(start_); }
  fs::path start_;
};

TEST_F(RunFolderTest, TheBenchmarksRunInTheFolderWhichGoesAfterwards) {
  EXPECT_EQ(run({}), 0);
  ASSERT_EQ(seen.runs, 1);
  EXPECT_EQ(seen.folder.parent_path(), fs::path("/tmp"));
  EXPECT_EQ(seen.folder.filename().string().rfind("kantova-run-folder-test-", 0), 0u) << seen.folder;
  EXPECT_EQ(seen.working, seen.folder);
  EXPECT_EQ(seen.temp, seen.folder.string());
  EXPECT_FALSE(fs::exists(seen.folder)) << "the folder and its database stay behind";
  EXPECT_TRUE(runFolder().empty());
}

// Every early way out removes the folder too, and says so by its code.
TEST_F(RunFolderTest, EndingBeforeTheBenchmarksRemovesTheFolder) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::optional<int> beforeRunEnds;
    int code;
  };
  const Case cases[] = {
      {"an unknown option", {"--no-such-option"}, std::nullopt, 1},
      {"the work before the run ends it", {}, 3, 3},
      {"the work before the run ends it well", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen = {};
    const std::vector<fs::path> before = testFolders();
    const int code = run(c.args, [&]() -> std::optional<int> {
      std::ofstream(runFolder() / "made.fdb") << "rows";
      return c.beforeRunEnds;
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(seen.runs, 0) << "the benchmarks ran all the same";
    EXPECT_EQ(testFolders(), before) << "a folder stays behind";
    EXPECT_TRUE(runFolder().empty());
  }
}

// A benchmark that ends the program by exit or by an exception: the folder,
// whose name is read at the very end, still goes. Each ending is a test of
// its own: the child program runs its test again from the start.
class ProgramEndTest : public RunFolderTest {
 protected:
  void SetUp() override {
    RunFolderTest::SetUp();
    // A fresh program for each child: the benchmark library runs once per
    // program after its shutdown.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  // The same name in the child.
  void nameFor(const char* ending) {
    nameFile = fs::temp_directory_path() / (std::string("kantova-run-folder-name-") + ending);
  }
  void expectFolderGone() {
    std::ifstream in(nameFile);
    std::string folder;
    std::getline(in, folder);
    in.close();
    fs::remove(nameFile);
    ASSERT_FALSE(folder.empty()) << "the benchmark did not run in the child";
    EXPECT_FALSE(fs::exists(folder)) << folder << " stays behind";
  }
};

TEST_F(ProgramEndTest, ByExit) {
  nameFor("exit");
  ending = Ending::Exit;
  EXPECT_EXIT(run({}), ::testing::ExitedWithCode(7), "");
  expectFolderGone();
}

TEST_F(ProgramEndTest, ByAnUncaughtException) {
  nameFor("exception");
  ending = Ending::Throw;
  // The death test would catch the exception itself: ended as the runtime
  // ends an uncaught one.
  auto uncaught = [] {
    try {
      run({});
    } catch (...) {
      std::terminate();
    }
  };
  EXPECT_EXIT(uncaught(), ::testing::KilledBySignal(SIGABRT), "fallo del benchmark");
  expectFolderGone();
}

// A stop signal (Ctrl+C, a time limit) ends the program as it would, and the
// folder goes first.
TEST_F(ProgramEndTest, ByAStopSignal) {
  for (int stop : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(stop);
    nameFor(stop == SIGTERM ? "sigterm" : "sigint");
    ending = Ending::Signal;
    stopSignal = stop;
    EXPECT_EXIT(run({}), ::testing::KilledBySignal(stop), "");
    expectFolderGone();
  }
}

// KANTOVA_BENCH_FOLDER names where the folder is made (a memory-backed one
// for a long run); the folder still goes afterwards.
TEST_F(ProgramEndTest, InTheFolderKantovaBenchFolderNames) {
  nameFor("chosen");
  ending = Ending::Return;
  // The same name in the child, which runs this test again from the start.
  const fs::path parent = fs::temp_directory_path() / "kantova-run-folder-parent";
  fs::create_directories(parent);
  ::setenv("KANTOVA_BENCH_FOLDER", parent.c_str(), 1);
  EXPECT_EXIT(std::exit(run({})), ::testing::ExitedWithCode(0), "");
  ::unsetenv("KANTOVA_BENCH_FOLDER");
  std::ifstream in(nameFile);
  std::string folder;
  std::getline(in, folder);
  EXPECT_EQ(fs::path(folder).parent_path(), parent);
  expectFolderGone();
  EXPECT_TRUE(fs::is_empty(parent)) << "a folder stays behind";
  fs::remove_all(parent);
}

}  // namespace
}  // namespace kantova::bench
