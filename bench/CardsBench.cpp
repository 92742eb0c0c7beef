// The card windows on a database of 1,000,000 card-batch items of 200,000
// clients and 10,000 credit cards, driven by a scripted user, beside raw
// queries through db::Statement:
//
// - "Lotes:Tarjetas:Socios" opened for a client that has a referenced
//   client (its first page), against the raw keyed read of one client's
//   items and the raw read of the two clients' items, in the index's order
//   and sorted after the read;
// - the voucher description that each row of that list asks for
//   (CBTES:DESCRIP), one call, so that a page's share shows;
// - "Marcar Todos" of the card tag twins over the 10,000 credit cards: the
//   in-memory set against the tag file.
//
// KANTOVA_BENCH_CARD_ITEMS sets the number of items (1,000,000 by default).
// The run makes a temporary folder with the database, removed at the end.
// Report real time: the window runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "treasury/Lotes_Tarjetas_Socios.h"
#include "treasury/Valores_Tarjetas_Cred_ElegirConTag.h"

namespace kantova::treasury {
namespace {

constexpr long kClients = 200000;
constexpr long kFirstClient = 1000;
constexpr long kCards = 10000;
constexpr long kItemsPerBatch = 1000;
// The client whose batch items are read, and the client it refers to.
constexpr long kClient = kFirstClient + 12345;
constexpr long kReferenced = kFirstClient + 54321;

long items() {
  static const long count = [] {
    const char* text = std::getenv("KANTOVA_BENCH_CARD_ITEMS");
    return text ? std::atol(text) : 1000000L;
  }();
  return count;
}

// Re-prepares a statement every 100,000 rows, committing what came before,
// so that one transaction never grows too large.
template <typename Row>
void bulk(db::Connection& connection, const char* sql, long count, Row row) {
  connection.begin();
  db::Statement insert = connection.prepare(sql, {.native = true});
  for (long n = 1; n <= count; ++n) {
    insert.execute(row(n));
    if (n % 100000 == 0) {
      insert.close();
      connection.commit();
      connection.begin();
      insert = connection.prepare(sql, {.native = true});
    }
  }
  insert.close();
  connection.commit();
}

// The demo, then the clients, the card batches and their items, and the
// credit cards.
void load(db::Connection& connection) {
  company::loadCompanyDemoData(connection);
  clients::loadClientsDemoData(connection);
  dictionary::loadVouchersDictionaryDemoData(connection);
  dictionary::loadTreasuryDictionaryDemoData(connection);
  bulk(connection, "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Id_Cliente_Externo, Activo, Id_Cliente_Ref) "
                   "VALUES (?, ?, ?, 1, ?)",
       kClients, [](long n) {
         const long id = kFirstClient + n;
         return std::vector<db::SqlValue>{db::SqlValue::integer(id), db::SqlValue::text("Socio " + std::to_string(id)),
                                          db::SqlValue::text("S-" + std::to_string(id)),
                                          db::SqlValue::integer(id == kClient ? kReferenced : 0)};
       });
  bulk(connection, "INSERT INTO VAL_TARJETAS_LOTES (Id_Tar_Lote, Id_Tarjeta, Fecha_D, Descripcion) "
                   "VALUES (?, 'VISA-BCO', '2026-10-10', ?)",
       items() / kItemsPerBatch + 1, [](long n) {
         return std::vector<db::SqlValue>{db::SqlValue::integer(1000 + n),
                                          db::SqlValue::text("Lote " + std::to_string(n))};
       });
  // Items spread over the clients; each row names one of the demo vouchers.
  bulk(connection, "INSERT INTO VAL_TARJETAS_LOTES_ITEMS (Id_Tar_Lote, Item, Id_Cliente, Id_Trans, Importe, Estado, "
                   "Descripcion) VALUES (?, ?, ?, ?, 1500, 'A', 'Aceptado')",
       items(), [](long n) {
         const long client = kFirstClient + (n * 7919) % kClients + 1;
         return std::vector<db::SqlValue>{db::SqlValue::integer(1000 + (n - 1) / kItemsPerBatch + 1),
                                          db::SqlValue::integer((n - 1) % kItemsPerBatch + 1),
                                          db::SqlValue::integer(client), db::SqlValue::integer(n % 3 + 1)};
       });
  bulk(connection, "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Comercio_Nro, Descripcion, Observacion, Tipo, "
                   "Flag_Valida_Long, Tipo_Valida_DV, Flag_Deb_Auto, Valida_PimerDig, Activo) "
                   "VALUES (?, '', ?, '', 'C', 16, 1, 1, '4', 1)",
       kCards, [](long n) {
         char code[12];
         std::snprintf(code, sizeof code, "T%05ld", n);
         return std::vector<db::SqlValue>{db::SqlValue::text(code),
                                          db::SqlValue::text("Tarjeta " + std::to_string((n * 7919) % kCards))};
       });
}

bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "tarjetas.fdb",
      .registerTables = [] {
        company::registerCompanyFiles();
        clients::registerClientsFiles();
        dictionary::registerVouchersDictionary();
        dictionary::registerTreasuryDictionary();
      },
      .load = load,
  });
  return *made;
}

void useDatabase() { database().use(); }

db::Connection& raw() { return database().raw(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(300);
  return t;
}

// The raw benchmarks open the database before their timed loop: the first
// one to run would otherwise time its creation.
void rawPage(const std::string& sql, const std::vector<db::SqlValue>& params) {
  db::Connection& c = raw();
  c.begin();
  db::Statement page = c.prepare(sql, {.native = true});
  page.execute(params);
  benchmark::DoNotOptimize(page.fetch(26));
  page.close();
  c.commit();
}

void BM_CardBatchPicker(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    user.call([] { Lotes_Tarjetas_Socios(kClient); });
    user.waitWindow("Lotes:Tarjetas:Socios");
    state.PauseTiming();
    user.press("Salir");
    user.waitReturn();
    state.ResumeTiming();
  }
}

void BM_RawOneClientItems(benchmark::State& state) {
  raw();
  for (auto _ : state)
    rawPage("SELECT FIRST 26 A.* FROM VAL_TARJETAS_LOTES_ITEMS A WHERE A.Id_Cliente = ? "
            "ORDER BY A.Id_Cliente, A.Item, A.Id_Tar_Lote",
            {db::SqlValue::integer(kClient)});
}

void BM_RawTwoClientsItems(benchmark::State& state) {
  raw();
  for (auto _ : state)
    rawPage("SELECT FIRST 26 A.* FROM VAL_TARJETAS_LOTES_ITEMS A WHERE A.Id_Cliente = ? OR A.Id_Cliente = ? "
            "ORDER BY A.Id_Cliente, A.Item, A.Id_Tar_Lote",
            {db::SqlValue::integer(kClient), db::SqlValue::integer(kReferenced)});
}

// The same two clients with the order kept off the index, so that the
// engine reads the two clients' items by a bitmap of index lookups and sorts
// them: what the list's statement would cost without the walk down the
// whole index that its order asks for.
void BM_RawTwoClientsItemsSorted(benchmark::State& state) {
  raw();
  for (auto _ : state)
    rawPage("SELECT FIRST 26 A.* FROM VAL_TARJETAS_LOTES_ITEMS A WHERE A.Id_Cliente = ? OR A.Id_Cliente = ? "
            "ORDER BY A.Id_Cliente + 0, A.Item, A.Id_Tar_Lote",
            {db::SqlValue::integer(kClient), db::SqlValue::integer(kReferenced)});
}

// One row's description, as the list asks for it: the voucher in the
// buffer, its type not joined, so the type's letter and the branch's number
// are read from the database.
void BM_VoucherDescriptionPerRow(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  std::string description;
  user.runOnHost([&] {
    data::FileRegistry::findField("CBT:ID_TIPO_CBTE")->setValue(runtime::Value(std::string("FC")));
    data::FileRegistry::findField("CBT:ID_SUCURSAL")->setValue(runtime::Value(1LL));
    data::FileRegistry::findField("CBT:COMPROBANTE_NRO")->setValue(runtime::Value(500LL));
  });
  for (auto _ : state) user.runOnHost([&] { description = data::CBTES_DESCRIP(); });
  state.SetLabel(description);
}

// "Marcar Todos" over every credit card: range 0 the in-memory twin, 1 the
// tag-file twin.
void BM_CardTagAll(benchmark::State& state) {
  useDatabase();
  const bool file = state.range(0) == 1;
  runtime::ScriptedUser user(patient());
  auto clear = [&] {
    if (file)
      user.runOnHost([] { data::NEWTAGPOS_(kCardTags); });
    else
      data::NEWTAG_POSM(kCardTags);
  };
  clear();
  user.call([file] {
    data::GlobalRequest = data::SelectRecord;
    if (file)
      Valores_Tarjetas_Cred_ElegirConTagFile();
    else
      Valores_Tarjetas_Cred_ElegirConTag();
  });
  user.waitWindow("Marcar las Tarjetas Crédito / Débito");
  for (auto _ : state) {
    state.PauseTiming();
    clear();
    state.ResumeTiming();
    user.press("Marcar Todos");
  }
  user.press("Cancelar");
  user.waitReturn();
  clear();
  state.SetLabel(file ? "archivo de marcas" : "en memoria");
}

void realTime(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); }

BENCHMARK(BM_CardBatchPicker)->Apply(realTime);
BENCHMARK(BM_RawOneClientItems)->Apply(realTime);
BENCHMARK(BM_RawTwoClientsItems)->Apply(realTime);
BENCHMARK(BM_RawTwoClientsItemsSorted)->Apply(realTime);
BENCHMARK(BM_VoucherDescriptionPerRow)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CardTagAll)->DenseRange(0, 1)->Apply(realTime);

}  // namespace
}  // namespace kantova::treasury

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-card-bench");
}
