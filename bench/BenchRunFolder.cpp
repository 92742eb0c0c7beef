#include "bench/BenchRunFolder.h"

#include <signal.h>
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace kantova::bench {

namespace {

// Never destroyed: the removal at exit runs after the function statics
// built later are gone, and still needs the name.
std::filesystem::path& folder() {
  static auto* const path = new std::filesystem::path;
  return *path;
}

// What the program had before the run folder took their place, put back
// when the folder goes: its working folder and its TEMP (absent or not).
struct Before {
  std::filesystem::path workingFolder;
  std::optional<std::string> temp;
};
Before& before() {
  static auto* const saved = new Before;
  return *saved;
}

void removeAtExit() { removeRunFolder(); }

// A benchmark that fails by an exception ends the program without the exit
// handlers: the folder goes all the same, and the failure is shown.
[[noreturn]] void removeOnTerminate() {
  if (std::exception_ptr failure = std::current_exception()) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
      std::fprintf(stderr, "excepción desconocida\n");
    }
  }
  removeRunFolder();
  std::abort();
}

// Held while the folder goes: a stop signal's watcher and the program's own
// end may remove it at the same time.
std::mutex& removalMutex() {
  static auto* const mutex = new std::mutex;
  return *mutex;
}

// A stop signal (Ctrl+C, a time limit's SIGTERM) ends the program as the
// signal does, the folder gone first. The signals are blocked here, before
// the database engine starts its threads, and taken by one watcher thread.
void removeOnStopSignal() {
  static std::once_flag once;
  std::call_once(once, [] {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
      int taken = 0;
      if (sigwait(&signals, &taken) != 0)
        return;
      removeRunFolder();
      ::signal(taken, SIG_DFL);
      pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
      ::raise(taken);
      std::_Exit(128 + taken);
    }).detach();
  });
}

}  // namespace

const std::filesystem::path& runFolder() { return folder(); }

void removeRunFolder() {
  std::lock_guard lock(removalMutex());
  if (folder().empty())
    return;
  std::fflush(nullptr);
  std::error_code ignored;
  // Leave the folder before it goes, and give TEMP back, so that what runs
  // after (a test of the same program) does not name a folder that is gone.
  const Before& saved = before();
  std::filesystem::current_path(saved.workingFolder.empty() ? std::filesystem::path("/") : saved.workingFolder,
                                ignored);
  if (saved.temp)
    ::setenv("TEMP", saved.temp->c_str(), 1);
  else
    ::unsetenv("TEMP");
  std::filesystem::remove_all(folder(), ignored);
  folder().clear();
}

int runInPrivateFolder(int& argc, char** argv, const char* prefix, const BeforeRun& beforeRun,
                       const AfterRun& afterRun) {
  // KANTOVA_BENCH_FOLDER puts the run folder elsewhere (a memory-backed
  // folder, to take the disk's wait away from both sides of a long run).
  const char* parent = std::getenv("KANTOVA_BENCH_FOLDER");
  std::string pattern = std::string(parent != nullptr && *parent != '\0' ? parent : "/tmp") + "/" + prefix + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  folder() = name.data();
  std::error_code unknown;
  before().workingFolder = std::filesystem::current_path(unknown);
  const char* temp = std::getenv("TEMP");
  before().temp = temp ? std::optional<std::string>(temp) : std::nullopt;
  std::atexit(removeAtExit);
  std::set_terminate(removeOnTerminate);
  removeOnStopSignal();
  std::filesystem::current_path(folder());
  ::setenv("TEMP", folder().c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    removeRunFolder();
    return 1;
  }
  if (beforeRun) {
    if (std::optional<int> code = beforeRun()) {
      removeRunFolder();
      return *code;
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (afterRun)
    afterRun();
  removeRunFolder();
  return 0;
}

}  // namespace kantova::bench
