// The bank-account pickers over a BANCOS_CTAS of 30,000 accounts (the key is
// 16-bit, so no more than 32,767 fit) with 50,000 co-holder rows, driven by a
// scripted user, beside raw queries through db::Statement:
//
// - "Bancos_Ctas_CLI:Elegir" opened for one client (its first page), against
//   the raw read of that client's own accounts by its index and against the
//   raw query with the picker's holder-or-co-holder condition;
// - "Bancos_Ctas:Elegir" opened while the working unit owns 1 % of the
//   company's accounts, against the raw keyset page with the unit in SQL;
// - "Marcar Todos" of "Bancos_Ctas_CLI:ElegirConTag" over the rows that the
//   working unit leaves visible (every unit, then the 1 % unit).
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
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "treasury/Bancos_Ctas_CLI_ElegirConTag.h"
#include "treasury/Bancos_Ctas_CLI_Elegir.h"
#include "treasury/Bancos_Ctas_Elegir.h"

namespace kantova::treasury {
namespace {

constexpr long kAccounts = 30000;
constexpr long kCoHolders = 50000;
constexpr long kClients = 10000;
// The client whose accounts are read: it holds 2 accounts and co-holds 5.
constexpr long kClient = 4321;

// Every third account is the company's; the others belong to clients 1 to
// 10,000. Unit "B" owns 1 % of the accounts, "A" the rest.
long holder(long n) { return n % 3 == 0 ? 0 : n % kClients + 1; }
const char* unit(long n) { return n % 100 == 9 ? "B" : "A"; }

// The account types and banks, the accounts and their co-holders.
void load(db::Connection& connection) {
  connection.begin();
  for (int type = 1; type <= 8; ++type)
    connection.execute("INSERT INTO BANCOS_CTAS_TIPO (Id_Bco_Cta_Tipo, Descripcion) VALUES (" +
                       std::to_string(type) + ", 'Tipo " + std::to_string(type) + "')");
  for (int bank = 1; bank <= 20; ++bank)
    connection.execute("INSERT INTO BANCOS (Id_Banco, Descripcion) VALUES (" + std::to_string(bank) + ", 'Banco " +
                       std::to_string(bank) + "')");
  db::Statement account = connection.prepare(
      "INSERT INTO BANCOS_CTAS (Id_Cta_Banco, Cuenta_Nro, Id_Banco, Activo, Id_Moneda, Descripcion, "
      "Id_Unid_Negocio, Id_Cliente, Id_Bco_Cta_Tipo) VALUES (?, ?, ?, ?, 'PES', ?, ?, ?, ?)",
      {.native = true});
  for (long n = 1; n <= kAccounts; ++n) {
    char description[40];
    std::snprintf(description, sizeof description, "Cuenta %06ld", (n * 7919) % kAccounts);
    account.execute({db::SqlValue::integer(n), db::SqlValue::text("NRO-" + std::to_string(n)),
                     db::SqlValue::integer(n % 20 + 1), db::SqlValue::integer(n % 17 == 0 ? 0 : 1),
                     db::SqlValue::text(description), db::SqlValue::text(unit(n)),
                     db::SqlValue::integer(holder(n)), db::SqlValue::integer(n % 8 + 1)});
  }
  account.close();
  // Co-holders of client accounts: co-holder rows spread over the accounts,
  // the client of interest on five of them.
  db::Statement coHolder = connection.prepare(
      "INSERT INTO BANCOS_CTAS_TITULARES (Id_Cta_Banco, Id_Cliente) VALUES (?, ?)", {.native = true});
  long written = 0;
  for (long i = 0; written < kCoHolders; ++i) {
    // Each pass over the accounts gives every client account one more
    // co-holder, a different client each pass.
    const long n = i % kAccounts + 1;
    const long client = (n * 13 + (i / kAccounts) * 4999) % kClients + 1;
    if (holder(n) == 0 || client == kClient) continue;
    coHolder.execute({db::SqlValue::integer(n), db::SqlValue::integer(client)});
    ++written;
  }
  for (long n : {11L, 22L, 35L, 47L, 58L})
    coHolder.execute({db::SqlValue::integer(n), db::SqlValue::integer(kClient)});
  coHolder.close();
  connection.commit();
}

bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "cuentas.fdb",
      .registerTables = [] {
        company::registerCompanyFiles();
        clients::registerClientsFiles();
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
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

void close(runtime::ScriptedUser& user) {
  user.press("Cancelar");
  user.waitReturn();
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

constexpr const char* kAccountView =
    "SELECT FIRST 26 A.*, B.Descripcion, C.Id_Cliente FROM BANCOS_CTAS A "
    "LEFT JOIN BANCOS_CTAS_TIPO B ON B.Id_Bco_Cta_Tipo = A.Id_Bco_Cta_Tipo "
    "LEFT JOIN BANCOS_CTAS_TITULARES C ON C.Id_Cta_Banco = A.Id_Cta_Banco ";

// Opening the client picker reads its first page.
void BM_ClientAccountsPicker(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = data::SelectRecord;
      Bancos_Ctas_CLI_Elegir(kClient);
    });
    user.waitWindow("Bancos_Ctas_CLI:Elegir");
    state.PauseTiming();
    close(user);
    state.ResumeTiming();
  }
}

// The client's own accounts through the index on the holder.
void BM_RawClientAccountsByHolder(benchmark::State& state) {
  raw();
  for (auto _ : state)
    rawPage(std::string(kAccountView) +
                "WHERE A.Id_Cliente = ? AND A.Activo = 1 ORDER BY A.Descripcion, A.Id_Cta_Banco",
            {db::SqlValue::integer(kClient)});
}

// The picker's condition: holder or co-holder across the outer join, which
// no single index answers.
void BM_RawClientAccountsHolderOrCoHolder(benchmark::State& state) {
  raw();
  for (auto _ : state)
    rawPage(std::string(kAccountView) +
                "WHERE (A.Id_Cliente = ? OR C.Id_Cliente = ?) AND A.Id_Bco_Cta_Tipo NOT IN (8, 4) "
                "AND A.Activo = 1 ORDER BY A.Descripcion, A.Id_Cta_Banco",
            {db::SqlValue::integer(kClient), db::SqlValue::integer(kClient)});
}

void BM_CompanyAccountsPickerSmallUnit(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("B");
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = data::SelectRecord;
      Bancos_Ctas_Elegir();
    });
    user.waitWindow("Bancos_Ctas:Elegir");
    state.PauseTiming();
    close(user);
    state.ResumeTiming();
  }
  data::GLO.Id_Unid_Negocio.set("");
}

void BM_RawCompanyAccountsSmallUnit(benchmark::State& state) {
  raw();
  for (auto _ : state)
    rawPage("SELECT FIRST 26 A.*, B.Descripcion FROM BANCOS_CTAS A LEFT JOIN BANCOS B ON B.Id_Banco = A.Id_Banco "
            "WHERE A.Id_Cta_Banco <> 0 AND A.Id_Cliente < 1 AND A.Activo = 1 AND A.Id_Unid_Negocio = ? "
            "ORDER BY A.Descripcion, A.Id_Cta_Banco",
            {db::SqlValue::text("B")});
}

// "Marcar Todos" over the accounts of type 2 that the working unit shows:
// every unit (range 0) or the 1 % unit (range 1).
void BM_TagAllVisible(benchmark::State& state) {
  useDatabase();
  const char* working = state.range(0) == 0 ? "" : "B";
  data::GLO.Id_Unid_Negocio.set(working);
  runtime::ScriptedUser user(patient());
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Bancos_Ctas_CLI_ElegirConTag(2);
  });
  user.waitWindow("Bancos_Ctas_CLI:ElegirConTag");
  for (auto _ : state) {
    state.PauseTiming();
    data::NEWTAG_PTRM(kAccountTags);
    state.ResumeTiming();
    user.press("Marcar Todos");
  }
  long marked = 0;
  for (runtime::Long key = data::FSTTAG_PTRM(kAccountTags); key != 0; key = data::NXTTAG_PTRM(kAccountTags)) ++marked;
  close(user);
  data::NEWTAG_PTRM(kAccountTags);
  data::GLO.Id_Unid_Negocio.set("");
  state.SetLabel(std::string("unidad '") + working + "', " + std::to_string(marked) + " marcadas");
}

void realTime(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); }

BENCHMARK(BM_ClientAccountsPicker)->Apply(realTime);
BENCHMARK(BM_RawClientAccountsByHolder)->Apply(realTime);
BENCHMARK(BM_RawClientAccountsHolderOrCoHolder)->Apply(realTime);
BENCHMARK(BM_CompanyAccountsPickerSmallUnit)->Apply(realTime);
BENCHMARK(BM_RawCompanyAccountsSmallUnit)->Apply(realTime);
BENCHMARK(BM_TagAllVisible)->DenseRange(0, 1)->Apply(realTime);

}  // namespace
}  // namespace kantova::treasury

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-account-bench");
}
