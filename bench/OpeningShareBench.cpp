// The host's opening of an existing database beside the engine's own
// attachment, each a new process, played round by round on the same file:
//
// - isql: isql-fb attaching to the file (embedded) and sending
//   `select 1 from rdb$database`: the engine's start and first attachment,
//   with nothing of ours;
// - isql_nocache: the same started as `ld.so --inhibit-cache isql-fb`;
// - isql_text: isql-fb attaching as the host does, with UTF8 as its
//   character set, and comparing a text once
//   (`select count(*) from rdb$triggers where rdb$trigger_name = '...'`):
//   the engine loads its collation library (ICU's i18n part and its data) at
//   the first comparison of texts on such an attachment, which `select 1`
//   never makes and every start of the host makes in its start reads (the
//   parameters' trigger, `UPPER(IdParametro)`);
// - host: `kantova-host --db FILE --call <an export that reads nothing>`
//   as a person starts it: the library's start, the database's opening, the
//   start hook, the user, the working context and the frame, the call, and
//   the way out. It restarts itself through its loader without the loader's
//   cache (platform/host/LoaderRestart.h);
// - host_cache: the same with KANTOVA_LOADER_CACHE=1, which turns that off;
// - host_nocache: the same as `ld.so --inhibit-cache kantova-host` with the
//   restart turned off;
// - stop and stop_cache: a start that restarts (or not, with the switch) and
//   stops at once on a wrong option, before the library's work: their
//   difference is the restart's own cost (the first process's loading of the
//   libraries and the replacement), free of the engine's wide spread.
//
// The eight run in every round, in an order that turns round by round. The
// time reported is the host's; counters (milliseconds, medians of the
// rounds): each side's wall time and the project's own share, host minus
// isql and host_cache minus isql, each difference taken within its round,
// the share beside the same engine work, host minus isql_text, and the
// restart's cost, stop minus stop_cache.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchRunFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kCheapExport = "FORMULA:EDAD@Fsbsb";

// The dynamic loader this program was started with.
std::string ownLoader() {
  std::string found;
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* data) {
        auto* into = static_cast<std::string*>(data);
        for (int i = 0; i < info->dlpi_phnum && into->empty(); ++i) {
          if (info->dlpi_phdr[i].p_type == PT_INTERP)
            *into = reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
        }
        return into->empty() ? 0 : 1;
      },
      &found);
  if (found.empty())
    throw std::runtime_error("no se encontró el cargador del programa");
  return found;
}

// Runs `args`, its input from `input` (or
// nothing), its output thrown away, with `extraEnv` added to the environment;
// returns its wall time in seconds, or a negative time when it ended with
// another status than `expected`.
double runTimed(const std::vector<std::string>& args, const std::string& input,
                const std::vector<std::string>& extraEnv, int expected = 0) {
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> envCopies = extraEnv;
  std::vector<char*> env;
  for (std::string& e : envCopies) env.push_back(e.data());
  for (char** e = environ; *e != nullptr; ++e) {
    // A variable set again by the benchmark is given once, its own way.
    const std::string_view entry = *e;
    bool replaced = false;
    for (const std::string& own : extraEnv)
      replaced = replaced || entry.substr(0, entry.find('=')) == std::string_view(own).substr(0, own.find('='));
    if (!replaced) env.push_back(*e);
  }
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const auto start = std::chrono::steady_clock::now();
  const int failed = posix_spawnp(&child, copies[0].c_str(), &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0)
    throw std::runtime_error("no se pudo iniciar " + copies[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child)
    throw std::runtime_error("no se pudo esperar a " + copies[0]);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == expected ? seconds : -1;
}

// The database every round opens, made by the host outside the timing (every
// table and the demo data), and the query isql-fb is given.
struct Files {
  std::string database;
  std::string query;
  std::string textQuery;  ///< The first comparison of texts.
};

const Files& files() {
  static const Files made = [] {
    Files f;
    f.database = (kantova::bench::runFolder() / "apertura.fdb").string();
    f.query = (kantova::bench::runFolder() / "select1.sql").string();
    std::ofstream(f.query) << "select 1 from rdb$database;\n";
    f.textQuery = (kantova::bench::runFolder() / "texto.sql").string();
    std::ofstream(f.textQuery)
        << "select count(*) from rdb$triggers where rdb$trigger_name = 'XPARAMETROS_CAMBIOS_AIUD';\n";
    if (runTimed({KANTOVA_HOST, "--db", f.database, "--call", kCheapExport}, "", {}) < 0 || !fs::exists(f.database))
      throw std::runtime_error("kantova-host no pudo crear " + f.database);
    return f;
  }();
  return made;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void BM_OpeningShare(benchmark::State& state) {
  const Files& f = files();
  const std::string loader = ownLoader();
  const std::vector<std::string> host = {KANTOVA_HOST, "--db", f.database, "--call", kCheapExport};
  std::vector<std::string> hostByLoader = {loader, "--inhibit-cache", KANTOVA_HOST};
  hostByLoader.insert(hostByLoader.end(), host.begin() + 1, host.end());
  const std::vector<std::string> isql = {ISQL_FB, "-q", "-user", "SYSDBA", f.database};
  std::vector<std::string> isqlByLoader = {loader, "--inhibit-cache", ISQL_FB, "-q", "-user", "SYSDBA", f.database};
  const std::vector<std::string> isqlText = {ISQL_FB, "-ch", "UTF8", "-q", "-user", "SYSDBA", f.database};

  struct Side {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> env;
    int expected = 0;
  };
  // A wrong user number stops the host right after its options are read.
  const std::vector<std::string> stop = {KANTOVA_HOST, "--db", f.database, "--usuario", "x", "--call", kCheapExport};
  const std::array<Side, 8> sides = {{
      {"isql", isql, f.query, {}},
      {"isql_nocache", isqlByLoader, f.query, {}},
      {"isql_text", isqlText, f.textQuery, {}},
      {"host", host, "", {}},
      {"host_cache", host, "", {"KANTOVA_LOADER_CACHE=1"}},
      {"host_nocache", hostByLoader, "", {"KANTOVA_LOADER_CACHE=1"}},
      {"stop", stop, "", {}, 2},
      {"stop_cache", stop, "", {"KANTOVA_LOADER_CACHE=1"}, 2},
  }};
  // One round outside the timing brings the files into the page cache.
  for (const Side& side : sides) runTimed(side.args, side.input, side.env, side.expected);

  std::map<std::string, std::vector<double>> times;
  std::vector<double> share, shareCache, shareText, restart;
  std::size_t round = 0;
  for (auto _ : state) {
    std::map<std::string, double> now;
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const Side& side = sides[(round + i) % sides.size()];
      const double seconds = runTimed(side.args, side.input, side.env, side.expected);
      if (seconds < 0) {
        state.SkipWithError((std::string(side.name) + " failed").c_str());
        return;
      }
      now[side.name] = seconds * 1e3;
      times[side.name].push_back(seconds * 1e3);
    }
    ++round;
    state.SetIterationTime(now["host"] / 1e3);
    share.push_back(now["host"] - now["isql"]);
    shareCache.push_back(now["host_cache"] - now["isql"]);
    shareText.push_back(now["host"] - now["isql_text"]);
    restart.push_back(now["stop"] - now["stop_cache"]);
  }
  for (const auto& [name, values] : times) state.counters[name + "_ms"] = median(values);
  state.counters["share_ms"] = median(share);
  state.counters["share_cache_ms"] = median(shareCache);
  state.counters["share_text_ms"] = median(shareText);
  state.counters["restart_ms"] = median(restart);
}
BENCHMARK(BM_OpeningShare)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(25);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-opening-share-bench");
}
