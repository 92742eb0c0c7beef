// The statements the voucher operations send, one of each form, as plain
// texts through the SQL object:
//   UPDATE Cbtes SET Id_Estado_Cbte = 3 WHERE Id_Trans = n
//   DELETE Clientes_CtaCte WHERE Id_Trans = n      (the row put back after)
//   DELETE Cbtes_Aplica WHERE Id_Trans_D = n       (the row put back after)
// on tables of 1,000,000 rows (argument 1000000) and of 1,000 rows (argument
// 1000). Both sets of tables are created from the same declarations (the
// small set under the suffix "_K"), so the keys are the same; the times of
// the two sizes should stay near each other, which shows that every
// statement finds its row through a key instead of reading the table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/BenchRunFolder.h"
#include "dictionary/vouchers/CbtesAplicaRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/db/Connection.h"
#include "platform/db/DdlGenerator.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace {

using kantova::db::Connection;

constexpr int kLarge = 1000000;
constexpr int kSmall = 1000;

// The table of a declaration, under its own name or with a suffix.
void createTable(Connection& connection, const kantova::data::FileDecl& file, const std::string& suffix) {
  kantova::db::TableSchema schema = kantova::data::TableLayout::of(file).schema();
  schema.name += suffix;
  for (auto& index : schema.indexes) {
    index.name = (suffix.empty() ? "" : "K") + index.name;
    index.name.resize(std::min<std::size_t>(index.name.size(), 31));
  }
  for (const std::string& sql : kantova::db::DdlGenerator(kantova::db::Engine::Firebird).createStatements(schema))
    connection.execute(sql, {}, {.native = true});
}

// Fills the three tables with `rows` vouchers inside the engine, in one block
// (a definition: its variables are marked ":I", which statements would take
// for parameters).
void fill(Connection& connection, const std::string& suffix, int rows) {
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= " + std::to_string(rows) +
          ") DO BEGIN "
          "INSERT INTO CBTES" + suffix +
          " (Id_Trans, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Fecha, Id_Estado_Cbte, Imp_Total, Saldo, "
          "Id_Transportista) VALUES (:I, 'FA', :I, MOD(:I, 5000), DATEADD(-MOD(:I, 3650) DAY TO TIMESTAMP "
          "'2026-12-01 10:00:00'), 1, 100, 100, MOD(:I, 50)); "
          "INSERT INTO CLIENTES_CTACTE" + suffix +
          " (Id_Trans, Nro_Cuota, Id_Cliente, Importe, Saldo, Id_Estado_Cbte) VALUES (:I, 1, MOD(:I, 5000), 100, "
          "100, 1); "
          "INSERT INTO CBTES_APLICA" + suffix +
          " (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) VALUES (:I, 1, :I + 1, 1, 1, 100); "
          "I = :I + 1; END END");
}

void setUp() {
  static const bool ready = [] {
    kantova::db::TestDatabase::shared();
    kantova::dictionary::registerVouchersDictionary();
    Connection& connection = kantova::db::ThreadConnection::get();
    for (const std::string suffix : {"", "_K"}) {
      createTable(connection, kantova::dictionary::CBTES, suffix);
      createTable(connection, kantova::dictionary::CLIENTES_CTACTE, suffix);
      createTable(connection, kantova::dictionary::CBTES_APLICA, suffix);
    }
    fill(connection, "", kLarge);
    fill(connection, "_K", kSmall);
    return true;
  }();
  (void)ready;
}

std::string suffixOf(const benchmark::State& state) { return state.range(0) == kLarge ? "" : "_K"; }

// The transaction ids spread over the table, so that no page stays cached
// only because the same row is asked for again.
int nextId(int& step, int rows) {
  step = (step + 7919) % rows;
  return step + 1;
}

void exec(benchmark::State& state, const std::string& sql) {
  if (kantova::data::SQL.EXEC(sql) != 0) state.SkipWithError(kantova::data::SQL.errorText().c_str());
}

void BM_UpdateByTransaction(benchmark::State& state) {
  setUp();
  const std::string table = "Cbtes" + suffixOf(state);
  const int rows = static_cast<int>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    const int id = nextId(step, rows);
    exec(state, "UPDATE " + table + " SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + std::to_string(id));
  }
}
BENCHMARK(BM_UpdateByTransaction)->Arg(kSmall)->Arg(kLarge);

void BM_DeleteByTransaction(benchmark::State& state) {
  setUp();
  const std::string table = "Clientes_CtaCte" + suffixOf(state);
  const int rows = static_cast<int>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    const std::string id = std::to_string(nextId(step, rows));
    exec(state, "DELETE " + table + " WHERE Id_Trans = " + id);
    state.PauseTiming();
    exec(state, "INSERT INTO " + table + " (Id_Trans, Nro_Cuota, Id_Cliente, Importe, Saldo, Id_Estado_Cbte) VALUES (" +
                    id + ", 1, 1, 100, 100, 1)");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteByTransaction)->Arg(kSmall)->Arg(kLarge);

void BM_DeleteBySettlingTransaction(benchmark::State& state) {
  setUp();
  const std::string table = "Cbtes_Aplica" + suffixOf(state);
  const int rows = static_cast<int>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    const int id = nextId(step, rows);
    exec(state, "DELETE " + table + " WHERE Id_Trans_D = " + std::to_string(id + 1));
    state.PauseTiming();
    exec(state, "INSERT INTO " + table + " (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) VALUES (" +
                    std::to_string(id) + ", 1, " + std::to_string(id + 1) + ", 1, 1, 100)");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteBySettlingTransaction)->Arg(kSmall)->Arg(kLarge);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-vouchers-bench");
}
