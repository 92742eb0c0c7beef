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

#include "bench/BenchRunFolder.h"
#include "clients/variants/ClientLookAlikes.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/exports/LibraryFiles.h"

namespace kantova::clients {
namespace {

using bench::runFolder;

long clients() {
  static const long count = [] {
    const char* text = std::getenv("KANTOVA_BENCH_CLIENTS");
    return text ? std::atol(text) : 1000000L;
  }();
  return count;
}

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "parecidos.fdb").string();
  return s;
}

// The surname that lists `rows` clients.
std::string surname(long rows) { return rows == 100 ? "Cien" : rows == 1000 ? "Mil" : "Diezmil"; }

void createDatabase() {
  db::ConnectionSettings s = settings();
  s.forcedWrites = false;
  std::fprintf(stderr, "Creando %s con %ld clientes con calle...\n", s.database.c_str(), clients());
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  loadLibraryDemoData(connection);
  const char* client =
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Id_Calle, Nro, Depto, "
      "Activo, Fecha_Alta, Mercado) VALUES (?, 'F', ?, ?, 'Nombre', ?, ?, '', 1, '2020-01-01 10:00:00', 'I')";
  connection.begin();
  db::Statement insert = connection.prepare(client, {.native = true});
  for (long n = 0; n < clients(); ++n) {
    // The first 11,100 clients carry the three searched surnames.
    const std::string last = n < 100 ? "Cien" : n < 1100 ? "Mil" : n < 11100 ? "Diezmil" : "Apellido " + std::to_string(n);
    const long id = 10000 + n;
    insert.execute({db::SqlValue::integer(id), db::SqlValue::text(last + " Nombre"), db::SqlValue::text(last),
                    db::SqlValue::integer(1 + n % 10), db::SqlValue::integer(n % 3000)});
    if (n % 100000 == 99999) {
      insert.close();
      connection.commit();
      connection.begin();
      insert = connection.prepare(client, {.native = true});
    }
  }
  insert.close();
  connection.commit();
}

void useDatabase() {
  static bool ready = [] {
    registerLibraryFiles();
    createDatabase();
    db::ThreadConnection::configure(settings());
    frame::XPARAM.setInteractive(false);
    frame::XPARAM.Load();
    data::GLO.MotorDB = std::string("FIREBIRD");
    return true;
  }();
  (void)ready;
}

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
  db::Connection connection = db::Connection::open(settings());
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
