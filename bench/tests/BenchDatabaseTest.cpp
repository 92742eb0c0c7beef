// The benchmarks' shared database: a program that keeps one database per
// size points the windows' connection, the frame's parameters and the user
// at the one it names last, each time it changes; each database has forced
// writes, as a site's.

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::bench {
namespace {

// A database whose only own row is a parameter holding `mark`, worked on by
// user `user`.
BenchDatabase& marked(int mark, int user) {
  return *new BenchDatabase({
      .file = "marca-" + std::to_string(mark) + ".fdb",
      .load = [mark](db::Connection& connection) {
        connection.execute(
            "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
            "VALUES (0, 'Bench_Marca', 'Bench', 'Marca', 0, 'INTEGER', ?)",
            {db::SqlValue::integer(mark)});
      },
      .user = user,
  });
}

// What the windows' connection and the user were after each use.
std::vector<std::string> seen;

void BM_Switches(benchmark::State& state) {
  for (auto _ : state) {
  }
  BenchDatabase& first = marked(1, 11);
  BenchDatabase& second = marked(2, 22);
  for (BenchDatabase* database : {&first, &second, &second, &first}) {
    database->use();
    seen.push_back(db::ThreadConnection::get()
                       .queryValue("SELECT ValorInteger FROM XPARAMETROS WHERE IdParametro = 'Bench_Marca'")
                       .value_or("-") +
                   "/" + std::to_string(data::Security.userId()) + "/" +
                   db::ThreadConnection::get().queryValue("SELECT MON$FORCED_WRITES FROM MON$DATABASE").value_or("-"));
  }
  db::ThreadConnection::close();
}
BENCHMARK(BM_Switches)->Iterations(1);

TEST(BenchDatabaseTest, UseMovesTheWindowsToTheDatabaseNamedLast) {
  char name[] = "bench_database_test";
  char* argv[] = {name, nullptr};
  int argc = 1;
  ASSERT_EQ(runInPrivateFolder(argc, argv, "kantova-bench-database-test"), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"1/11/1", "2/22/1", "2/22/1", "1/11/1"}));
}

}  // namespace
}  // namespace kantova::bench
