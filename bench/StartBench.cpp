// The host's start as a person meets it, each iteration a new process:
// listing the exports (the library loaded and its export table built), and
// opening an existing database and calling one export on it. Wall time is
// the benchmark's; the process's own processor time (user and system) is
// the counter "cpu_ms", which a busy machine disturbs less.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchRunFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The export the database benchmark calls: one that reads nothing, so that
// the time is the start's and the database's opening.
constexpr const char* kCheapExport = "FORMULA:EDAD@Fsbsb";

struct HostRun {
  int status = -1;
  double cpuSeconds = 0;
};

// Runs the host with `args`, its output and errors thrown away.
HostRun runHost(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = KANTOVA_HOST;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0)
    throw std::runtime_error("no se pudo iniciar " + program);
  HostRun run;
  struct rusage usage{};
  if (::wait4(child, &run.status, 0, &usage) != child)
    throw std::runtime_error("no se pudo esperar a " + program);
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return run;
}

void timeHost(benchmark::State& state, const std::vector<std::string>& args) {
  double cpu = 0;
  for (auto _ : state) {
    const HostRun run = runHost(args);
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
      state.SkipWithError("kantova-host failed");
      return;
    }
    cpu += run.cpuSeconds;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
}

// The database the opening benchmark reopens, made by the host on the first
// run (every table and the demo data), outside the timing.
const std::string& existingDatabase() {
  static const std::string path = [] {
    const std::string file = (kantova::bench::runFolder() / "arranque.fdb").string();
    const HostRun made = runHost({"--db", file, "--call", kCheapExport});
    if (!WIFEXITED(made.status) || WEXITSTATUS(made.status) != 0 || !fs::exists(file))
      throw std::runtime_error("kantova-host no pudo crear " + file);
    return file;
  }();
  return path;
}

void BM_HostListsItsExports(benchmark::State& state) {
  // One start outside the timing brings the files into the page cache.
  runHost({"--list"});
  timeHost(state, {"--list"});
}
BENCHMARK(BM_HostListsItsExports)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_HostOpensAnExistingDatabase(benchmark::State& state) {
  const std::string& database = existingDatabase();
  timeHost(state, {"--db", database, "--call", kCheapExport});
}
BENCHMARK(BM_HostOpensAnExistingDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-start-bench");
}
