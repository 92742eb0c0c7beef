// Views over a large table: opening a list on its first page of 25 rows in
// description order, jumping to a description (an entry locator), and the
// next and previous pages, each beside the raw keyset query for the same
// page. Peak memory is reported per benchmark; run one table size per
// process to compare them (--benchmark_filter=/10000$ and /1000000$).
//
// The tables live in /tmp/kantova-view-bench-<rows>.fdb and are kept across
// runs: the first run loads them (one INSERT ... SELECT, the secondary
// indexes built after the load), later runs reuse them.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/view/View.h"
#include "platform/db/Connection.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {
namespace {

class BenchRecord : public Record {
public:
  explicit BenchRecord(const FileDecl& file) : Record(file) {}

  LongField Id{this, "Id"};
  CStringField Descripcion{this, "Descripcion", 41};
  DecimalField Importe{this, "Importe", 9, 2};
  ByteField Activo{this, "Activo"};

  Key PorId{this, "PorId", {Id}, Key::Primary};
  Key PorDescrip{this, "PorDescrip", {Descripcion}};
};

extern thread_local BenchRecord BIT;

const FileDecl BENCH_ITEMS{
    .name = "BENCH_ITEMS",
    .prefix = "BIT",
    .table = "BENCH_ITEMS",
    .buffer = []() -> Record& { return BIT; },
    .create = makeRecord<BenchRecord>,
};

thread_local BenchRecord BIT{BENCH_ITEMS};

constexpr std::size_t kPage = 25;
const char* kRawColumns = "A.Id, A.Descripcion, A.Importe, A.Activo";

std::string databasePath(long rows) { return "/tmp/kantova-view-bench-" + std::to_string(rows) + ".fdb"; }

db::ConnectionSettings settingsFor(long rows) {
  db::ConnectionSettings settings;
  settings.database = databasePath(rows);
  return settings;
}

bool loaded(db::Connection& connection) {
  db::SqlCell found = connection.queryValue(
      "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'DX_BIT_PORDESCRIP'", {}, {.native = true});
  return found && *found == "1";
}

// Loads the table with one INSERT ... SELECT (descriptions shared by about 20
// rows each, every third one in lower case), then builds the order's index
// and its descending twin for backward reads.
void load(db::Connection& connection, long rows) {
  connection.execute(
      "CREATE TABLE BENCH_ITEMS (Id INTEGER NOT NULL PRIMARY KEY, Descripcion VARCHAR(40), "
      "Importe NUMERIC(9,2), Activo SMALLINT)",
      {}, {.native = true});
  // Rows are numbered by crossing a table of the ten digits with itself
  // once per decimal place (the sizes are powers of ten).
  connection.execute("CREATE TABLE BENCH_DIGITS (N SMALLINT)", {}, {.native = true});
  for (int digit = 0; digit < 10; ++digit)
    connection.execute("INSERT INTO BENCH_DIGITS (N) VALUES (?)", {db::SqlValue::integer(digit)}, {.native = true});
  std::string number = "0";
  std::string from;
  long scale = 1;
  for (int place = 0; scale < rows; ++place, scale *= 10) {
    std::string alias = "D" + std::to_string(place);
    number += " + " + alias + ".N * " + std::to_string(scale);
    from += (from.empty() ? "" : ", ") + std::string("BENCH_DIGITS ") + alias;
  }
  const std::string groups = std::to_string(std::max(rows / 20, 1L));
  const std::string n = "MOD((" + number + ") * 7919, " + groups + ")";
  connection.execute("INSERT INTO BENCH_ITEMS (Id, Descripcion, Importe, Activo) SELECT " + number +
                         " + 1, IIF(MOD(" + n + ", 3) = 0, 'cliente ', 'Cliente ') || LPAD(" + n +
                         ", 7, '0'), MOD(" + number + ", 1000) + 0.5, MOD(" + number + ", 2) FROM " + from,
                     {}, {.native = true});
  connection.execute("CREATE INDEX IX_BIT_PORDESCRIP ON BENCH_ITEMS (Descripcion, Id)", {}, {.native = true});
  connection.execute("CREATE DESCENDING INDEX DX_BIT_PORDESCRIP ON BENCH_ITEMS (Descripcion, Id)", {},
                     {.native = true});
}

/// The connection to the table of that size, made (and loaded) on first use.
db::Connection& connectionFor(long rows) {
  // Kept to the end of the process and never destroyed: the embedded engine
  // shuts down before static destructors run.
  static auto& connections = *new std::map<long, db::Connection>;
  auto found = connections.find(rows);
  if (found != connections.end())
    return found->second;
  db::ConnectionSettings settings = settingsFor(rows);
  if (std::filesystem::exists(settings.database)) {
    db::Connection existing = db::Connection::open(settings);
    if (loaded(existing))
      return connections.emplace(rows, std::move(existing)).first->second;
  }
  // Missing or left half loaded by an interrupted run: start again.
  std::filesystem::remove(settings.database);
  db::Connection::createFirebirdDatabase(settings);
  db::Connection fresh = db::Connection::open(settings);
  std::fprintf(stderr, "Loading %ld rows into %s...\n", rows, settings.database.c_str());
  load(fresh, rows);
  return connections.emplace(rows, std::move(fresh)).first->second;
}

void reportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  long pages = 0;
  long resident = 0;
  std::ifstream statm("/proc/self/statm");
  statm >> pages >> resident;
  state.counters["rss_MB"] = static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

/// A description for the i-th jump, away from the table's last page.
std::string target(long rows, std::size_t i) {
  long groups = std::max(rows / 20 - 10, 1L);
  char text[32];
  std::snprintf(text, sizeof text, "Cliente %07ld", static_cast<long>((i * 7717) % static_cast<std::size_t>(groups)));
  return text;
}

void BM_ViewFirstPage(benchmark::State& state) {
  db::Connection& connection = connectionFor(state.range(0));
  for (auto _ : state) {
    View view(BENCH_ITEMS);
    view.setConnection(connection);
    view.setOrder(BIT.PorDescrip);
    view.open();
    ViewPage page = view.firstPage(kPage);
    if (page.rows.size() != kPage)
      state.SkipWithError(page.errorText.c_str());
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

// The first page again on a view already open (a list refreshed, or a tab
// chosen again): the page alone, without building the view.
void BM_ViewFirstPageAgain(benchmark::State& state) {
  db::Connection& connection = connectionFor(state.range(0));
  View view(BENCH_ITEMS);
  view.setConnection(connection);
  view.setOrder(BIT.PorDescrip);
  view.open();
  for (auto _ : state) {
    ViewPage page = view.firstPage(kPage);
    if (page.rows.size() != kPage)
      state.SkipWithError(page.errorText.c_str());
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

void BM_RawFirstPage(benchmark::State& state) {
  db::Connection& connection = connectionFor(state.range(0));
  const std::string sql = std::string("SELECT FIRST 25 ") + kRawColumns +
                          " FROM BENCH_ITEMS A ORDER BY A.Descripcion, A.Id";
  for (auto _ : state) {
    db::Statement statement = connection.prepare(sql, {.native = true});
    statement.execute();
    std::vector<db::SqlRow> rows = statement.fetch(kPage);
    statement.close();
    benchmark::DoNotOptimize(rows);
  }
  reportMemory(state);
}

void BM_ViewLocate(benchmark::State& state) {
  const long rows = state.range(0);
  db::Connection& connection = connectionFor(rows);
  View view(BENCH_ITEMS);
  view.setConnection(connection);
  view.setOrder(BIT.PorDescrip);
  view.open();
  std::size_t i = 0;
  for (auto _ : state) {
    ViewPage page = view.locate(BIT.Descripcion, runtime::Value(target(rows, i++)), kPage);
    if (!page.ok() || page.rows.size() != kPage)
      state.SkipWithError(("locate: " + page.errorText).c_str());
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

void BM_RawLocate(benchmark::State& state) {
  const long rows = state.range(0);
  db::Connection& connection = connectionFor(rows);
  const std::string sql = std::string("SELECT FIRST 25 ") + kRawColumns +
                          " FROM BENCH_ITEMS A WHERE A.Descripcion >= ? ORDER BY A.Descripcion, A.Id";
  std::size_t i = 0;
  for (auto _ : state) {
    db::Statement statement = connection.prepare(sql, {.native = true});
    statement.execute({db::SqlValue::text(target(rows, i++))});
    std::vector<db::SqlRow> page = statement.fetch(kPage);
    statement.close();
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

// Page down from a jump: the keyset query after the last row shown.
void BM_ViewNextPage(benchmark::State& state) {
  const long rows = state.range(0);
  db::Connection& connection = connectionFor(rows);
  View view(BENCH_ITEMS);
  view.setConnection(connection);
  view.setOrder(BIT.PorDescrip);
  view.open();
  view.locate(BIT.Descripcion, runtime::Value(target(rows, 1)), kPage);
  for (auto _ : state) {
    ViewPage page = view.nextPage(kPage);
    if (page.rows.empty())
      page = view.firstPage(kPage);
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

void BM_RawNextPage(benchmark::State& state) {
  const long rows = state.range(0);
  db::Connection& connection = connectionFor(rows);
  const std::string sql = std::string("SELECT FIRST 26 ") + kRawColumns +
                          " FROM BENCH_ITEMS A WHERE A.Descripcion >= ? AND (A.Descripcion > ? OR A.Id + 0 > ?)"
                          " ORDER BY A.Descripcion, A.Id";
  std::string description = target(rows, 1);
  long id = 0;
  for (auto _ : state) {
    db::Statement statement = connection.prepare(sql, {.native = true});
    statement.execute({db::SqlValue::text(description), db::SqlValue::text(description), db::SqlValue::integer(id)});
    std::vector<db::SqlRow> page = statement.fetch(kPage + 1);
    statement.close();
    if (page.size() <= kPage) {
      description.clear();
      id = 0;
      continue;
    }
    description = *page[kPage - 1][1];
    id = std::stol(*page[kPage - 1][0]);
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

// Page up: the reverse-order keyset query, which walks the descending index.
void BM_ViewPreviousPage(benchmark::State& state) {
  const long rows = state.range(0);
  db::Connection& connection = connectionFor(rows);
  View view(BENCH_ITEMS);
  view.setConnection(connection);
  view.setOrder(BIT.PorDescrip);
  view.open();
  view.locate(BIT.Descripcion, runtime::Value(target(rows, 3)), kPage);
  for (auto _ : state) {
    ViewPage page = view.previousPage(kPage);
    if (page.rows.empty())
      page = view.lastPage(kPage);
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

// A "contains" search whose few matches lie at the end of the order: the
// engine examines the whole table in one statement, as the raw query does,
// with or without a watch (second argument 1: a watch that never holds,
// asked from the view's watcher thread every few milliseconds).
void BM_ViewContains(benchmark::State& state) {
  const long rows = state.range(0);
  db::Connection& connection = connectionFor(rows);
  View view(BENCH_ITEMS);
  view.setConnection(connection);
  view.setOrder(BIT.PorDescrip);
  view.setLocator(BIT.Descripcion, "9999", LocatorMode::Contains, true);
  if (state.range(1) != 0)
    view.setSearchInterrupt([] { return false; });
  view.open();
  for (auto _ : state) {
    ViewPage page = view.firstPage(kPage);
    if (!page.ok())
      state.SkipWithError(page.errorText.c_str());
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

void BM_RawContains(benchmark::State& state) {
  db::Connection& connection = connectionFor(state.range(0));
  const std::string sql = std::string("SELECT FIRST 26 ") + kRawColumns +
                          " FROM BENCH_ITEMS A WHERE A.Descripcion CONTAINING ? ORDER BY A.Descripcion, A.Id";
  for (auto _ : state) {
    db::Statement statement = connection.prepare(sql, {.native = true});
    statement.execute({db::SqlValue::text("9999")});
    std::vector<db::SqlRow> page = statement.fetch(kPage);
    statement.close();
    benchmark::DoNotOptimize(page);
  }
  reportMemory(state);
}

#define SIZES ->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_ViewFirstPage) SIZES;
BENCHMARK(BM_ViewFirstPageAgain) SIZES;
BENCHMARK(BM_RawFirstPage) SIZES;
BENCHMARK(BM_ViewLocate) SIZES;
BENCHMARK(BM_RawLocate) SIZES;
BENCHMARK(BM_ViewNextPage) SIZES;
BENCHMARK(BM_RawNextPage) SIZES;
BENCHMARK(BM_ViewPreviousPage) SIZES;
// Second argument: 1 with the watch, 0 without.
BENCHMARK(BM_ViewContains)
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3);
BENCHMARK(BM_RawContains) SIZES->Iterations(3);

}  // namespace
}  // namespace kantova::data

BENCHMARK_MAIN();
