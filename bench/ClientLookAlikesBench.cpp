// The look-alike list of "Clientes:Ficha:BaseDatos" on a database grown to
// many clients who all have a street:
//
// - a name search that lists 100, 1,000 or 10,000 clients, from the query
//   until the list is filled and sorted; each listed client's address is
//   rebuilt from its street (three statements per client);
// - the same rows read by one raw query that joins the street, its locality
//   and its province.
//
// The run makes a temporary folder with the database, removed at the end.
// KANTOVA_BENCH_CLIENTS sets the number of clients (1,000,000 by default).
// The searches run on the caller's thread, as the form runs them on the
// window's thread.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "clients/variants/ClientLookAlikes.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/data/files/LibraryFiles.h"

namespace kantova::clients {
namespace {

long clients() {
  static const long count = [] {
    const char* text = std::getenv("KANTOVA_BENCH_CLIENTS");
    return text ? std::atol(text) : 1000000L;
  }();
  return count;
}

// The surname that lists `rows` clients.
std::string surname(long rows) { return rows == 100 ? "Cien" : rows == 1000 ? "Mil" : "Diezmil"; }

// The whole demo, then the clients with streets from 10,000 on: the first
// 11,100 carry the three searched surnames.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "parecidos.fdb",
      .registerTables = [] { registerLibraryFiles(); },
      .load = [](db::Connection& connection) {
        loadLibraryDemoData(connection);
        bench::insertRows(connection, 0, clients() - 1,
                          "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Id_Calle, "
                          "Nro, Depto, Activo, Fecha_Alta, Mercado) VALUES (10000 + :I, 'F', "
                          "(CASE WHEN :I < 100 THEN 'Cien' WHEN :I < 1100 THEN 'Mil' WHEN :I < 11100 THEN 'Diezmil' "
                          "ELSE 'Apellido ' || :I END) || ' Nombre', CASE WHEN :I < 100 THEN 'Cien' WHEN :I < 1100 "
                          "THEN 'Mil' WHEN :I < 11100 THEN 'Diezmil' ELSE 'Apellido ' || :I END, 'Nombre', "
                          "1 + MOD(:I, 10), MOD(:I, 3000), '', 1, TIMESTAMP '2020-01-01 10:00:00', 'I')");
      },
  });
  return *made;
}

void useDatabase() { database().use(); }

void BM_LookAlikeNameSearch(benchmark::State& state) {
  useDatabase();
  ClientLookAlikes list;
  list.open();
  const std::string last = surname(state.range(0));
  for (auto _ : state) {
    list.searchByName(last, "");
    benchmark::DoNotOptimize(list.queue().records());
  }
  state.SetLabel(std::to_string(list.queue().records()) + " filas");
  list.close();
  db::ThreadConnection::close();
}

void BM_RawJoinedSearch(benchmark::State& state) {
  useDatabase();
  db::Connection connection = db::Connection::open(database().settings());
  const std::string last = surname(state.range(0));
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    db::Statement query = connection.prepare(
        "SELECT C.*, S.Nombre, L.Descripcion, P.Descripcion FROM Clientes C JOIN Tab_Calles S ON S.Id_Calle = "
        "C.Id_Calle JOIN Tab_Localidades L ON L.Id_Localidad = S.Id_Localidad AND L.Id_Provincia = S.Id_Provincia "
        "AND L.Id_Pais = S.Id_Pais JOIN Tab_Provincias P ON P.Id_Provincia = S.Id_Provincia AND P.Id_Pais = "
        "S.Id_Pais WHERE C.Apellido LIKE ?",
        {.native = true});
    query.execute({db::SqlValue::text(last + "%")});
    rows = query.fetch(100000).size();
    query.close();
    connection.commit();
  }
  state.SetLabel(std::to_string(rows) + " filas");
}

BENCHMARK(BM_LookAlikeNameSearch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawJoinedSearch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  // Ended at once: the window threads' engine handles are not unwound.
  std::_Exit(kantova::bench::runInPrivateFolder(argc, argv, "kantova-lookalikes-bench"));
}
