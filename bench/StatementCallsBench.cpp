// A bound single-row query as the business code sends it: through XRESP and
// the SQL object, and through the db layer's connection directly. The first
// two should cost no more than 1.1 times the third.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchRunFolder.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace {

constexpr int kRows = 1000;
// ID is the primary key, so at most one row answers. The names run from 'Cliente 1' to 'Cliente
// 1000', so the second condition excludes none of them when O'Brien is bound.
const char* kQuery = "SELECT NOMBRE, IMPORTE, ALTA FROM BENCH_LLAMADAS WHERE ID = ? AND NOMBRE <> ?";

// The benchmark library may call a function several times while it settles the iteration count,
// and three benchmarks share the table; the static flag keeps CREATE TABLE from running twice in
// the process.
void prepareTable() {
  static bool ready = false;
  if (ready)
    return;
  ready = true;
  kantova::db::Connection& connection = kantova::db::ThreadConnection::get();
  connection.execute(
      "CREATE TABLE BENCH_LLAMADAS (ID INTEGER NOT NULL PRIMARY KEY, NOMBRE VARCHAR(40), IMPORTE NUMERIC(15,2), "
      "ALTA DATE)",
      {}, {.native = true});
  // One transaction holds the thousand inserts, committed before a benchmark reads them.
  connection.begin();
  for (int id = 1; id <= kRows; ++id) {
    connection.execute("INSERT INTO BENCH_LLAMADAS VALUES (?, ?, ?, ?)",
                       {kantova::db::SqlValue::integer(id), kantova::db::SqlValue::text("Cliente " + std::to_string(id)),
                        kantova::db::SqlValue::decimal("12.50"), kantova::db::SqlValue::date({2024, 1, 31})});
  }
  connection.commit();
}

void setUp() {
  kantova::db::TestDatabase::shared();
  prepareTable();
}

void BM_DbLayerDirect(benchmark::State& state) {
  setUp();
  kantova::db::Connection& connection = kantova::db::ThreadConnection::get();
  int id = 0;
  for (auto _ : state) {
    // Goes round 1 to kRows: 0 gives 1, 999 gives 1000 and 1000 gives 1 again, so consecutive
    // queries ask for different rows.
    id = id % kRows + 1;
    kantova::db::QueryResult result =
        connection.query(kQuery, {kantova::db::SqlValue::integer(id), kantova::db::SqlValue::text("O'Brien")});
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DbLayerDirect);

void BM_BoundXresp(benchmark::State& state) {
  setUp();
  int id = 0;
  for (auto _ : state) {
    id = id % kRows + 1;
    if (kantova::data::XRESP(kQuery, {id, "O'Brien"}) != 0)
      state.SkipWithError("XRESP refused the statement");
    // XRESP leaves the row in the shared XR, so the first column, NOMBRE, is read with no fetch
    // call in between.
    benchmark::DoNotOptimize(kantova::data::XR.COL1.get());
  }
}
BENCHMARK(BM_BoundXresp);

void BM_BoundSqlObject(benchmark::State& state) {
  setUp();
  int id = 0;
  for (auto _ : state) {
    id = id % kRows + 1;
    if (kantova::data::SQL.EXEC(kQuery, {id, "O'Brien"}) != 0)
      state.SkipWithError("SQL.EXEC refused the statement");
    // Unlike XRESP, EXEC is followed by NEXT before COL(1) is read.
    kantova::data::SQL.NEXT();
    benchmark::DoNotOptimize(kantova::data::SQL.COL(1));
  }
}
BENCHMARK(BM_BoundSqlObject);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-statement-calls-bench");
}
