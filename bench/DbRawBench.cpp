// Raw SOCI figures on embedded Firebird: loading 100,000 rows in one
// transaction, then reading them in description order 25 rows at a time with
// the keyset query that walks the compound index (DESCRIPCION, ID), each
// page in a transaction of its own on both sides, as the connection layer
// reads a page. The database has forced writes, as a site's.

#include <benchmark/benchmark.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchRunFolder.h"
#include "platform/db/Connection.h"

namespace {

constexpr int kRows = 100000;
constexpr int kPage = 25;

const char* kFirstPage = "SELECT FIRST 25 DESCRIPCION, ID FROM BENCH_T ORDER BY DESCRIPCION, ID";
const char* kNextPage =
    "SELECT FIRST 25 DESCRIPCION, ID FROM BENCH_T WHERE DESCRIPCION >= ? AND (DESCRIPCION > ? OR ID + 0 > ?) "
    "ORDER BY DESCRIPCION, ID";

// One database for the whole program, in the run folder.
struct BenchDatabase {
  std::filesystem::path path;

  BenchDatabase() {
    path = kantova::bench::runFolder() / "bench.fdb";
    kantova::db::ConnectionSettings settings;
    settings.database = path.string();
    kantova::db::Connection::createFirebirdDatabase(settings);
  }
  std::string sociConnectString() const { return "service=" + path.string() + " user=SYSDBA charset=UTF8"; }
  kantova::db::ConnectionSettings settings() const {
    kantova::db::ConnectionSettings settings;
    settings.database = path.string();
    return settings;
  }
};

BenchDatabase& database() {
  static BenchDatabase db;
  return db;
}

// Descriptions repeat every 1,000 rows, so the ID tie-breaker matters.
std::string descriptionOf(int id) { return "Descripcion " + std::to_string((id * 7919) % 1000); }

void loadRows(soci::session& sql) {
  sql << "RECREATE TABLE BENCH_T (ID INTEGER NOT NULL PRIMARY KEY, DESCRIPCION VARCHAR(40))";
  sql.commit();
  sql.begin();
  int id = 0;
  std::string description;
  soci::statement insert = (sql.prepare << "INSERT INTO BENCH_T (ID, DESCRIPCION) VALUES (?, ?)", soci::use(id),
                            soci::use(description));
  for (id = 1; id <= kRows; ++id) {
    description = descriptionOf(id);
    insert.execute(true);
  }
  sql.commit();
}

void BM_SociBulkInsert(benchmark::State& state) {
  soci::session sql(soci::firebird, database().sociConnectString());
  for (auto _ : state)
    loadRows(sql);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SociBulkInsert)->Unit(benchmark::kMillisecond)->Iterations(2);

// Loads the table once and adds the compound index after the load, as bulk
// loads should.
void ensureIndexedTable() {
  static bool done = [] {
    soci::session sql(soci::firebird, database().sociConnectString());
    loadRows(sql);
    sql << "CREATE INDEX BENCH_T_DESC ON BENCH_T (DESCRIPCION, ID)";
    sql.commit();
    return true;
  }();
  (void)done;
}

void BM_SociKeysetPaging(benchmark::State& state) {
  ensureIndexedTable();
  soci::session sql(soci::firebird, database().sociConnectString());
  std::string description;
  int id = 0;
  std::string lastDescription;
  std::string lastDescriptionAgain;  // SOCI binds one variable once: the query uses the value twice.
  int lastId = 0;
  soci::statement first = (sql.prepare << kFirstPage, soci::into(description), soci::into(id));
  soci::statement next = (sql.prepare << kNextPage, soci::use(lastDescription), soci::use(lastDescriptionAgain),
                          soci::use(lastId), soci::into(description), soci::into(id));
  long pages = 0;
  long rows = 0;
  for (auto _ : state) {
    first.execute(false);
    int read = 0;
    while (first.fetch()) {
      ++read;
      lastDescription = description;
      lastId = id;
    }
    lastDescriptionAgain = lastDescription;
    ++pages;
    rows += read;
    // Each page in a transaction of its own, as the connection reads it.
    sql.commit();
    while (read == kPage) {
      next.execute(false);
      read = 0;
      while (next.fetch()) {
        ++read;
        lastDescription = description;
        lastId = id;
      }
      lastDescriptionAgain = lastDescription;
      ++pages;
      rows += read;
      sql.commit();
    }
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["us_per_page"] = benchmark::Counter(static_cast<double>(pages) * 1e-6,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_SociKeysetPaging)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same walk through the kantova_db layer (prepared statements from the
// connection's cache, a short read-committed transaction per page, the log).
void BM_ConnectionKeysetPaging(benchmark::State& state) {
  ensureIndexedTable();
  kantova::db::Connection conn = kantova::db::Connection::open(database().settings());
  kantova::db::StatementOptions native{.native = true};
  long pages = 0;
  long rows = 0;
  for (auto _ : state) {
    kantova::db::Statement first = conn.prepare(kFirstPage, native);
    first.execute();
    std::vector<kantova::db::SqlRow> page = first.fetch(kPage);
    first.close();
    while (!page.empty()) {
      ++pages;
      rows += static_cast<long>(page.size());
      if (page.size() < kPage)
        break;
      const kantova::db::SqlRow& last = page.back();
      kantova::db::Statement next = conn.prepare(kNextPage, native);
      next.execute({kantova::db::SqlValue::text(*last[0]), kantova::db::SqlValue::text(*last[0]),
                    kantova::db::SqlValue::integer(std::stoll(*last[1]))});
      page = next.fetch(kPage);
      next.close();
    }
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["us_per_page"] = benchmark::Counter(static_cast<double>(pages) * 1e-6,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_ConnectionKeysetPaging)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-db-raw-bench");
}
