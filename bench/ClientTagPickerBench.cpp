// "Clientes:ElegirConTag" and "Clientes:ElegirConTagFile" over a CLIENTES
// of a million rows (three in ten active), driven by a scripted user, beside
// the same work sent raw:
//
// - the first page of tab 1 at opening, against the raw keyset page;
// - a keystroke in the "(+)" search of tab 2 that matches a few rows,
//   against a raw CONTAINING page;
// - "Marcar Todos" on tab 1, in memory against a raw select of the ids put
//   in a set, and into the tag file against one INSERT ... SELECT.
//
// The run makes a temporary folder with the database, removed at the end;
// KANTOVA_BENCH_CLIENTS sets the number of clients (1,000,000 by default).
// Report real time: the window runs on a thread of its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "clients/selection/Clientes_ElegirConTag.h"
#include "clients/selection/Clientes_ElegirConTagFile.h"
#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/products/PriceListFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/Statement.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kCaption = "Selección de Clientes";

long clients() {
  static const long count = [] {
    const char* text = std::getenv("KANTOVA_BENCH_CLIENTS");
    return text ? std::atol(text) : 1000000L;
  }();
  return count;
}

// The clients are made inside the engine, in one block: a statement per
// client sent from here made the million in about 25 minutes. Client n is
// named "Cliente" and (n * 7919) modulo the count in seven digits, so that
// name order is not number order.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "elegir.fdb",
      .registerTables = [] {
        registerClientsFiles();
        // The tables the range tabs show their parent's description from.
        dictionary::registerAccountingDictionary();
        dictionary::registerVouchersDictionary();
        dictionary::registerPriceListFiles();
        pickers::registerGeographyFiles();
        pickers::registerTownsFiles();
        pickers::registerPeopleFiles();
      },
      .load = [](db::Connection& connection) {
        connection.execute(
            "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
            "VALUES (0, 'Vend_Filtrar_Cli', 'Clientes', 'Vendedores', 0, 'INTEGER', 0)");
        const std::string name =
            bench::numberedText("Cliente ", "MOD(CAST(:I AS BIGINT) * 7919, " + std::to_string(clients()) + ")", 7);
        bench::insertRows(connection, 1, clients(),
                          "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Nombre_Fantasia, Activo, "
                          "Id_Unid_Negocio, Mercado, Id_Cliente_Ref) VALUES (:I, " + name + ", 'Fantasía ' || " +
                              name + ", IIF(MOD(:I, 10) < 3, 1, 0), '01', 'I', 0)");
        bench::refreshIndexStatistics(connection, {"CLIENTES"});
      },
      .user = 1,
      .userName = "Bench",
  });
  return *made;
}

void useDatabase() {
  database().use();
  data::GLO.Id_Unid_Negocio = "01";
}

db::Connection& raw() { return database().raw(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

void open(runtime::ScriptedUser& user, void (*procedure)()) {
  user.call(procedure);
  user.waitWindow(kCaption);
}

void close(runtime::ScriptedUser& user) {
  user.press("?CLOSE");
  user.waitReturn();
}

void rawPage(const std::string& where, const std::vector<db::SqlValue>& params = {}) {
  db::Connection& c = raw();
  db::Statement page = c.prepare(
      "SELECT FIRST 26 A.* FROM CLIENTES A WHERE " + where + " ORDER BY A.Razon_Social, A.Id_Cliente",
      {.native = true});
  page.execute(params);
  benchmark::DoNotOptimize(page.fetch(26));
  page.close();
  c.commit();
}

// Opening reads the first page of tab 1 with the unit condition; closing
// is not timed.
void BM_PickerOpen(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    open(user, Clientes_ElegirConTag);
    state.PauseTiming();
    close(user);
    state.ResumeTiming();
  }
}

void BM_RawOpen(benchmark::State& state) {
  for (auto _ : state) {
    raw().begin();
    rawPage("A.Activo = 1 AND COALESCE(A.Id_Unid_Negocio, '') IN (?)", {db::SqlValue::text("01")});
  }
}

std::string fewRows(std::size_t i) {
  char text[16];
  std::snprintf(text, sizeof text, "%06ld", static_cast<long>((i * 104729) % static_cast<std::size_t>(clients())));
  return text;
}

void BM_PickerContains(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  open(user, Clientes_ElegirConTag);
  user.tab(2);
  std::size_t i = 0;
  for (auto _ : state) user.type("?CLI:Razon_Social:2", fewRows(i++));
  close(user);
}

void BM_RawContains(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    raw().begin();
    rawPage("A.Activo = 1 AND COALESCE(A.Id_Unid_Negocio, '') IN (?) AND A.Razon_Social CONTAINING ?",
            {db::SqlValue::text("01"), db::SqlValue::text(fewRows(i++))});
  }
}

// "Marcar Todos" on tab 1; the marks are emptied outside the timing.
void tagAll(benchmark::State& state, void (*procedure)(), bool tagFile) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  open(user, procedure);
  long long marked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data::NEWTAG_PTRM(400);
    raw().execute("DELETE FROM TAGFILE_");
    state.ResumeTiming();
    user.press("?TAGALL");
    marked = tagFile ? data::CNTTAG_(400) : data::CNTTAG_PTRM(400);
  }
  close(user);
  state.counters["marcados"] = static_cast<double>(marked);
}

void BM_TagAllMemory(benchmark::State& state) { tagAll(state, Clientes_ElegirConTag, false); }
void BM_TagAllTagFile(benchmark::State& state) { tagAll(state, Clientes_ElegirConTagFile, true); }

void BM_RawTagAllMemory(benchmark::State& state) {
  for (auto _ : state) {
    db::QueryResult rows = raw().query(
        "SELECT Id_Cliente FROM CLIENTES WHERE Activo = 1 AND COALESCE(Id_Unid_Negocio, '') IN ('01')", {},
        {.native = true});
    std::unordered_set<long long> ids;
    for (const db::SqlRow& row : rows.rows)
      ids.insert(std::stoll(row[0].value_or("0")));
    benchmark::DoNotOptimize(ids);
    state.counters["marcados"] = static_cast<double>(ids.size());
  }
}

void BM_RawTagAllTagFile(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    raw().execute("DELETE FROM TAGFILE_");
    state.ResumeTiming();
    raw().begin();
    raw().execute(
        "INSERT INTO TAGFILE_ (TIPO, ID_USUARIO, PUNTERO, TEXTO) SELECT 400, 1, Id_Cliente, CAST(Id_Cliente AS "
        "VARCHAR(20)) FROM CLIENTES WHERE Activo = 1 AND COALESCE(Id_Unid_Negocio, '') IN ('01')",
        {}, {.native = true});
    raw().commit();
  }
}

BENCHMARK(BM_PickerOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PickerContains)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawContains)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TagAllMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawTagAllMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TagAllTagFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawTagAllTagFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  // Ended at once: the window threads' engine handles are not unwound.
  std::_Exit(kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-tag-picker-bench"));
}
