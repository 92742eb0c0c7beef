// The client form's referenced-clients list ("Cargar Clientes
// Referenciados") of a holder with 10,000 members, beside its raw statement.
// Holder 1's members have birth dates, so each row's age comes from
// FORMULA:EDAD; holder 2's have none, so the ratio of the two is the cost
// of the age column.
//
// The run makes a temporary folder with the database, removed at the end.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "clients/form/ClientReferencedClients.h"
#include "dictionary/clients/ClientsFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::clients {
namespace {

constexpr int kMembers = 10000;

// Two holders, one whose 10,000 members have their birth dates and one
// whose members have none.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "referenciados.fdb",
      .registerTables = [] { registerClientsFiles(); },
      .load = [](db::Connection& connection) {
        connection.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo) VALUES (1, 'Titular con edades', 1)");
        connection.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo) VALUES (2, 'Titular sin edades', 1)");
        bench::insertRows(connection, 0, 2 * kMembers - 1,
                          "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo, Id_Cliente_Ref, Fecha_Nac) VALUES "
                          "(:I + 10, 'Miembro ' || :I, 1, 1 + MOD(:I, 2), IIF(MOD(:I, 2) = 0, DATE '1980-01-01' + "
                          "MOD(:I, 9000), NULL))");
      },
  });
  return *made;
}

void useDatabase() { database().use(); }

void BM_ReferencedClients(benchmark::State& state) {
  useDatabase();
  const runtime::Long holder = static_cast<runtime::Long>(state.range(0));
  std::size_t rows = 0;
  for (auto _ : state) {
    ClientReferencedClients list;
    list.fill(holder, 0);
    rows = list.queue().records();
  }
  state.counters["filas"] = static_cast<double>(rows);
}

void BM_ReferencedClientsRaw(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  const std::string sql = db::Dialect::toFirebird(ClientReferencedClients::statement(true));
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = connection.query(sql, {db::SqlValue::integer(state.range(0))}).rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["filas"] = static_cast<double>(rows);
}

BENCHMARK(BM_ReferencedClients)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReferencedClientsRaw)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-referenced-clients-bench");
}
