// "Validar Percepciones" of "Clientes:Ficha" over a provincial register
// (AR_PADRON_IIBB) of 100,000 rows, beside the raw statement it stands on:
//
// - the button pressed on demo client 2, whose CUIT the register lists with
//   two perceptions and one withholding: the register read by the CUIT,
//   each type looked up, the perceptions put into the withholdings list
//   (added the first time, replaced after) and the window redrawn, until
//   the form waits for the user again;
// - the raw "SELECT ... FROM AR_PADRON_IIBB WHERE Cuit = ?" with the same
//   CUIT bound, all its rows fetched.
//
// Report the ratio of the two. The run makes a private temporary folder
// with the database, removed at the end; KANTOVA_BENCH_ROWS sets the
// register's rows (100,000 by default). Report real time: the form runs on
// a thread of its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "clients/form/Clientes_Ficha.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kForm = "Clientes:Ficha";
constexpr const char* kCuit = "30712345671";  // demo client 2

long registerRows() {
  static const long count = [] {
    const char* text = std::getenv("KANTOVA_BENCH_ROWS");
    return text ? std::atol(text) : 100000L;
  }();
  return count;
}

// The demo's register rows of client 2, then other CUITs up to the count,
// made inside the engine in one block.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "percepciones.fdb",
      .registerTables = [] { registerLibraryFiles(); },
      .load = [](db::Connection& connection) {
        loadLibraryDemoData(connection);
        const std::string listed = connection.queryValue("SELECT COUNT(*) FROM AR_PADRON_IIBB").value_or("0");
        const long others = registerRows() - std::atol(listed.c_str());
        bench::insertRows(connection, 0, others - 1,
                          "INSERT INTO AR_PADRON_IIBB (Cuit, Id_Reten_Tipo, Alicuota, Coeficiente) VALUES (" +
                              bench::numberedText("20", ":I", 9) +
                              ", IIF(MOD(:I, 2) = 0, 'PIIBB-BA', 'IIBB-BA'), 1.5 + MOD(:I, 3), 1)");
        bench::refreshIndexStatistics(connection, {"AR_PADRON_IIBB"});
      },
  });
  return *made;
}

void useDatabase() { database().use(); }

db::Connection& raw() { return database().raw(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

void BM_FormPerceptions(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  user.call([] {
    data::GLO.MotorDB = std::string("FIREBIRD");
    data::RelationManager& clients = data::RelationManager::of(CLIENTES);
    clients.open();
    CLI.clear();
    CLI.Id_Cliente = 2;
    data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
    data::GlobalRequest = data::ChangeRecord;
    Clientes_Ficha();
    clients.close();
    db::ThreadConnection::close();
  });
  user.waitWindow(kForm);
  user.tab("&6 - Percepciones/Retenciones");
  for (auto _ : state) user.press("?AGRPERCEP");
  state.counters["filas_lista"] = static_cast<double>(user.rows("?CHILDLIST:3"));
  user.press("?CANCEL");
  if (user.messageShowing()) user.answer("&Si");
  user.waitReturn();
  state.SetLabel(std::to_string(registerRows()) + " filas del padrón");
}

void BM_RawPerceptions(benchmark::State& state) {
  useDatabase();
  std::size_t rows = 0;
  for (auto _ : state) {
    db::Connection& c = raw();
    c.begin();
    db::Statement read = c.prepare(
        "SELECT Id_Reten_Tipo, Alicuota, Coeficiente FROM AR_PADRON_IIBB WHERE Cuit = ? ORDER BY Id_Reten_Tipo",
        {.native = true});
    read.execute({db::SqlValue::text(kCuit)});
    rows = read.fetch(100).size();
    benchmark::DoNotOptimize(rows);
    read.close();
    c.commit();
  }
  state.counters["filas_padron"] = static_cast<double>(rows);
  state.SetLabel(std::to_string(registerRows()) + " filas del padrón");
}

BENCHMARK(BM_FormPerceptions)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawPerceptions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-perceptions-bench");
}
