// The client selector's "&Marcar", driven by a scripted user, against a
// CLIENTES of 1,000,000 rows (three in ten active, in unit "01") and a
// CONTRATOS of 1,000,000 rows (one per client, none for every fifth client,
// two for the client after it):
//   - "Activos" in memory, beside a raw select of the same ids into a
//     std::unordered_set;
//   - the same into the tag file, beside one INSERT INTO TAGFILE_ ... SELECT
//     in one transaction;
//   - the no-contracts criterion in memory, beside its statement sent raw.
//
// The run makes a temporary folder with the database, removed at the end.
// Report real time: the window runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_set>

#include "bench/BenchRunFolder.h"
#include "clients/selection/Clientes_Seleccionador.h"
#include "clients/selection/Clientes_Seleccionador_TagFile.h"
#include "clients/selection/SelectorSettings.h"
#include "clients/selection/SelectorValues.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/people/PeopleFiles.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr long kClients = 1000000;
constexpr const char* kCaption = "Seleccionador de Clientes y Contratos";

using bench::runFolder;

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "selector.fdb").string();
  return s;
}

void createDatabase() {
  db::ConnectionSettings s = settings();
  s.forcedWrites = false;
  std::fprintf(stderr, "Creando %s con %ld clientes y %ld contratos...\n", s.database.c_str(), kClients, kClients);
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  frame::loadFrameDemoData(connection);
  connection.begin();
  db::Statement client = connection.prepare(
      "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo, Id_Unid_Negocio) VALUES (?, ?, ?, '01')", {.native = true});
  for (long n = 1; n <= kClients; ++n)
    client.execute({db::SqlValue::integer(n), db::SqlValue::text("Cliente " + std::to_string(n)),
                    db::SqlValue::integer(n % 10 < 3 ? 1 : 0)});
  client.close();
  db::Statement contract = connection.prepare(
      "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Activo) VALUES (?, 'Cuota', ?, 1, 1)",
      {.native = true});
  // Every fifth client has none; the client after it has two.
  for (long n = 1; n <= kClients; ++n) {
    const long owner = n % 5 == 0 ? n + 1 : n;
    contract.execute({db::SqlValue::integer(n), db::SqlValue::integer(owner > kClients ? 1 : owner)});
  }
  contract.close();
  connection.commit();
}

void useDatabase() {
  static bool ready = [] {
    data::registerFiles();
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    registerClientsFiles();
    pickers::registerPeopleFiles();
    dictionary::registerContractsDictionary();
    createDatabase();
    // Loaded without forced writes, for speed; timed with them, as at a site.
    db::Connection::setFirebirdForcedWrites(settings(), true);
    db::ThreadConnection::configure(settings());
    frame::XPARAM.setInteractive(false);
    frame::XPARAM.Load();
    frame::XPARAM.Insert("Vend_Filtrar_Cli", "INTEGER", "bench", runtime::Value("0"));
    data::GLO.MotorDB = std::string("FIREBIRD");
    data::GLO.Id_Unid_Negocio = "01";
    data::Security.setUser(1, "Bench");
    return true;
  }();
  (void)ready;
}

db::Connection& raw() {
  static db::Connection* connection = nullptr;
  if (!connection) {
    useDatabase();
    connection = new db::Connection(db::Connection::open(settings()));
  }
  return *connection;
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

// The selector opens with the criteria stored for it, so the timing is one
// press of "&Marcar"; the marks are emptied outside the timing.
void markWith(benchmark::State& state, void (*procedure)(), const char* name, bool noContracts, bool tagFile) {
  useDatabase();
  SelectorValues values;
  values.set("Loc:Tipo", "C");
  values.set(noContracts ? "Loc:ConContrato" : "Loc:Marcar_Act", 1);
  values.set("Loc:Activos", "A");
  SelectorSettings::store(name, 0, values);
  runtime::ScriptedUser user(patient());
  user.call(procedure);
  user.waitWindow(kCaption);
  long long marked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data::NEWTAG_PTRM(400);
    raw().execute("DELETE FROM TAGFILE_");
    state.ResumeTiming();
    user.press("?MARCAR");
    user.answer("&Aceptar");
    marked = tagFile ? data::CNTTAG_(400) : data::CNTTAG_PTRM(400);
  }
  user.press("?CLOSE");
  user.waitReturn();
  state.counters["marcados"] = static_cast<double>(marked);
}

void BM_SelectorMemory(benchmark::State& state) {
  markWith(state, Clientes_Seleccionador, "Clientes:Seleccionador", false, false);
}
void BM_SelectorTagFile(benchmark::State& state) {
  markWith(state, Clientes_Seleccionador_TagFile, "Clientes:Seleccionador_TagFile", false, true);
}
void BM_SelectorNoContracts(benchmark::State& state) {
  markWith(state, Clientes_Seleccionador, "Clientes:Seleccionador", true, false);
}

void rawSelect(benchmark::State& state, const char* sql) {
  for (auto _ : state) {
    db::QueryResult rows = raw().query(sql, {}, {.native = true});
    std::unordered_set<long long> ids;
    for (const db::SqlRow& row : rows.rows)
      ids.insert(std::stoll(row[0].value_or("0")));
    benchmark::DoNotOptimize(ids);
    state.counters["marcados"] = static_cast<double>(ids.size());
  }
}

void BM_RawMemory(benchmark::State& state) {
  rawSelect(state, "select id_Cliente from clientes cli where cli.Activo = 1 AND cli.Id_Unid_Negocio = '01'");
}
void BM_RawNoContracts(benchmark::State& state) {
  rawSelect(state,
            "select id_Cliente from clientes cli where NOT EXISTS (SELECT 1 FROM CONTRATOS T WHERE T.ID_CLIENTE = "
            "CLI.ID_CLIENTE ) AND cli.Id_Unid_Negocio = '01'");
}
void BM_RawTagFile(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    raw().execute("DELETE FROM TAGFILE_");
    state.ResumeTiming();
    raw().begin();
    raw().execute(
        "INSERT INTO TAGFILE_ (TIPO, ID_USUARIO, PUNTERO, TEXTO) SELECT 400, 1, Id_Cliente, CAST(Id_Cliente AS "
        "VARCHAR(20)) FROM CLIENTES cli WHERE cli.Activo = 1 AND cli.Id_Unid_Negocio = '01'",
        {}, {.native = true});
    raw().commit();
  }
}

BENCHMARK(BM_SelectorMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SelectorTagFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawTagFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SelectorNoContracts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawNoContracts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-selector-bench");
}
