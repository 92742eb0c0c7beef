// One run of "Facturar Contrato", driven by a scripted user as a person
// would: the window opened on the demo's club contract (five billable
// items, its type searching one unpaid earlier period), "Procesar" pressed
// until "Resultado" lists the voucher written, and the window closed;
// beside the raw searches and inserts the run needs, sent directly in one
// transaction that is rolled back.
//
// Each figure is taken over a CBTES of 10,000 and of 1,000,000 vouchers of
// five items each (argument: the number of vouchers); the ratio of the
// window to its raw work must stay flat across the two sizes, which needs
// the descending key of TRANSACCIONES for the new number and the key of
// CBTES by client and voucher type for the unpaid search. What a run wrote
// is removed between iterations, outside the timing.
//
// The run makes a temporary folder with one database per size, removed at
// the end. Report real time: the window runs on a thread of its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "contracts/billing/Contrato_Facturar.h"
#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::contracts {
namespace {

constexpr int kContract = 9;
constexpr int kClient = 40;
constexpr long kFirstTrans = 100000;

// The demo's club contract gets three more billable items (five in all)
// and its type searches one unpaid period. The stored vouchers belong to
// 50,000 clients; twenty of them are the club's, all paid, so the search
// reads the club's vouchers and finds none to void. Each voucher has its
// transaction and five items; the rows are made inside the engine.
void load(db::Connection& connection, long vouchers) {
  pickers::loadPickerDemoData(connection);
  company::loadCompanyDemoData(connection);
  clients::loadClientsDemoData(connection);
  dictionary::loadProductsDictionaryDemoData(connection);
  dictionary::loadTreasuryDictionaryDemoData(connection);
  dictionary::loadAccountingDictionaryDemoData(connection);
  dictionary::loadVouchersDictionaryDemoData(connection);
  dictionary::loadContractsDictionaryDemoData(connection);
  connection.execute(
      "INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
      "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable) "
      "SELECT 0, 9, 2 + Item, 'CLUB-ABONO', 1, 100 * Item, '', 0, 0, 1, '', 0 FROM CONTRATOS_PROD "
      "WHERE Id_Contrato = 10");
  connection.execute(
      "INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
      "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable) "
      "VALUES (0, 9, 5, 'CLUB-MATRIC', 1, 300, '', 0, 0, 1, '', 0)");
  connection.execute("UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = 1 WHERE Id_Tipo_Con = 8");
  const std::string count = std::to_string(vouchers);
  const std::string first = std::to_string(kFirstTrans);
  const std::string clubEvery = std::to_string(vouchers / 20);
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE T INTEGER; DECLARE C INTEGER; DECLARE K INTEGER; "
      "BEGIN WHILE (:I < " + count + ") DO BEGIN T = " + first + " + :I; "
      "C = IIF(MOD(:I, " + clubEvery + ") = 0, " + std::to_string(kClient) + ", 1000 + MOD(:I, 50000)); "
      "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (:T, 'Carga', "
      "TIMESTAMP '2025-01-01 10:00:00', 1); "
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, Destinatario, "
      "Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Contrato) VALUES (:T, 1, IIF(MOD(:I, 3) = 0, 'FB', "
      "'FA'), 0, :I + 1, :C, 'Cliente', DATEADD(MOD(:I, 700) DAY TO TIMESTAMP '2024-01-01 10:00:00'), 121, "
      "IIF(:C = " + std::to_string(kClient) + ", 0, 121), IIF(:C = " + std::to_string(kClient) + ", 2, 1), 0, 0); "
      "K = 1; WHILE (:K <= 5) DO BEGIN "
      "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Descripcion_Producto, Cantidad, "
      "Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, Porc_Iva, Fecha_QA) VALUES (:T, :K, 'CLUB-ABONO', :C, 'Abono', "
      "1, 20, 20, 4.2, 24.2, 21, DATEADD(MOD(:I, 700) DAY TO TIMESTAMP '2024-01-01 00:00:00')); K = :K + 1; END "
      "I = :I + 1; END END");
  // The runs' new numbers follow this one, far above the stored ones, so
  // the clean-up finds them by number alone.
  connection.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (?, 'Tope', "
                     "TIMESTAMP '2025-01-01 10:00:00', 1)",
                     {db::SqlValue::integer(kFirstTrans + 2000000)});
  bench::refreshIndexStatistics(connection,
                                {"CBTES", "CBTES_ITEMS", "TRANSACCIONES", "CLIENTES_CTACTE", "CBTES_CTAS_CONTABLES"});
}

// The database of a size, made once.
bench::BenchDatabase& database(long vouchers) {
  static auto* const made = new std::map<long, bench::BenchDatabase*>;
  bench::BenchDatabase*& one = (*made)[vouchers];
  if (one == nullptr)
    one = new bench::BenchDatabase({
        .file = "billing-" + std::to_string(vouchers) + ".fdb",
        .registerTables = [] {
          pickers::registerPickerFiles();
          company::registerCompanyFiles();
          clients::registerClientsFiles();
          dictionary::registerDataLibDictionary();
          dictionary::registerProductsDictionary();
          dictionary::registerTreasuryDictionary();
          dictionary::registerAccountingDictionary();
          dictionary::registerVouchersDictionary();
          dictionary::registerContractsDictionary();
        },
        .load = [vouchers](db::Connection& connection) { load(connection, vouchers); },
        .user = 1,
        .routines = true,
    });
  return *one;
}

// The thread's connection, the parameters and the user are those of the
// size's database.
void useDatabase(long vouchers) { database(vouchers).use(); }

// A connection of its own per size, for the raw work and the clean-up.
db::Connection& raw(long vouchers) { return database(vouchers).raw(); }

// What a run wrote goes, so that every iteration bills the same month
// against the same tables.
void removeRunRows(db::Connection& connection) {
  const long last = kFirstTrans + 2000000;
  connection.begin();
  for (const char* table : {"CBTES_CTAS_CONTABLES", "CLIENTES_CTACTE", "CBTES_ITEMS", "CBTES", "TRANSACCIONES"})
    connection.execute(std::string("DELETE FROM ") + table + " WHERE Id_Trans > ?", {db::SqlValue::integer(last)});
  connection.commit();
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

// The engine's next transaction number and the pages it wrote so far: what
// a piece of work adds to them is what it cost (each reading adds one
// transaction of its own).
struct EngineCount {
  long long transactions = 0;
  long long pageWrites = 0;
};

EngineCount engineCount(db::Connection& connection) {
  const db::QueryResult r = connection.query(
      "SELECT D.MON$NEXT_TRANSACTION, I.MON$PAGE_WRITES FROM MON$DATABASE D JOIN MON$IO_STATS I ON "
      "I.MON$STAT_ID = D.MON$STAT_ID");
  return {std::stoll(r.rows.at(0)[0].value_or("0")), std::stoll(r.rows.at(0)[1].value_or("0"))};
}

// Shows the statements, the transactions and the page writes of one
// billing, from the window's opening to its closing, step by step
// (KANTOVA_BENCH_SQL=1). The first billing stores the user's options; the
// second, shown, is as every later one.
void showStatements(long vouchers) {
  useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  runtime::ScriptedUser user(patient());
  std::vector<std::pair<const char*, EngineCount>> steps;
  for (int round = 0; round < 2; ++round) {
    steps.clear();
    user.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
    steps.emplace_back("", engineCount(connection));
    user.call([] { Contrato_Facturar(kContract, 0, 0, ""); });
    user.waitWindow("Facturar Contrato");
    steps.emplace_back("apertura", engineCount(connection));
    user.press("Procesar");
    user.current();
    steps.emplace_back("proceso", engineCount(connection));
    user.press("?Cancelar");
    user.waitReturn();
    steps.emplace_back("cierre", engineCount(connection));
    removeRunRows(connection);
  }
  user.runOnHost([] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries()) {
      std::string params;
      for (const std::string& p : entry.params)
        params += " [" + p + "]";
      std::fprintf(stderr, "%s%s\n", entry.callerSql.substr(0, 160).c_str(), params.substr(0, 80).c_str());
    }
  });
  for (std::size_t i = 1; i < steps.size(); ++i)
    std::fprintf(stderr, "%s: %lld transacciones, %lld páginas escritas\n", steps[i].first,
                 steps[i].second.transactions - steps[i - 1].second.transactions - 1,
                 steps[i].second.pageWrites - steps[i - 1].second.pageWrites);
}

void BM_BillContract(benchmark::State& state) {
  const long vouchers = state.range(0);
  useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  runtime::ScriptedUser user(patient());
  int listed = 0;
  for (auto _ : state) {
    user.call([] { Contrato_Facturar(kContract, 0, 0, ""); });
    user.waitWindow("Facturar Contrato");
    user.press("Procesar");
    user.current();
    listed = user.rows("?List:Resultado");
    if (listed != 1 || user.messageShowing()) {
      // The run's messages say why: the last one carries the failure.
      std::string shown;
      while (user.messageShowing()) {
        shown = user.message().text;
        user.answer("OK");
      }
      state.SkipWithError(("the run did not list its voucher: " + shown).c_str());
      break;
    }
    user.press("?Cancelar");
    user.waitReturn();
    state.PauseTiming();
    removeRunRows(connection);
    state.ResumeTiming();
  }
  state.counters["listed"] = listed;
}

// The searches and writes of one run, sent raw: the contract, its type and
// client, the unpaid search, the new number, the transaction, the voucher,
// its five items, its account row and its journal, the contract's last
// billing and the voucher type's next number; rolled back.
void BM_RawBillingWork(benchmark::State& state) {
  const long vouchers = state.range(0);
  useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  const auto integer = [](long long v) { return db::SqlValue::integer(v); };
  for (auto _ : state) {
    connection.begin();
    connection.query("SELECT * FROM CONTRATOS WHERE Id_Contrato = ?", {integer(kContract)});
    connection.query("SELECT * FROM CONTRATOS_TIPOS WHERE Id_Tipo_Con = 8");
    connection.query("SELECT * FROM CLIENTES WHERE Id_Cliente = ?", {integer(kClient)});
    connection.query("SELECT * FROM CONTRATOS_PROD WHERE Id_Contrato = ? AND Flag_Facturable <> 0",
                     {integer(kContract)});
    connection.query("SELECT Id_Trans FROM Cbtes WHERE Id_Cliente = ? AND Id_Tipo_Cbte = 'FA' AND Id_Estado_Cbte <> 3 "
                     "AND Fecha < CURRENT_DATE AND Imp_Total <> 0 AND Imp_Total = Saldo",
                     {integer(kClient)});
    const long long trans =
        std::stoll(connection.queryValue("SELECT MAX(Id_Trans) FROM Transacciones").value_or("0")) + 1;
    connection.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (?, "
                       "'Facturación', CURRENT_TIMESTAMP, 1)",
                       {integer(trans)});
    connection.execute("INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, "
                       "Id_Cliente, Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Contrato) "
                       "VALUES (?, 1, 'FA', 0, ?, ?, 'Club', CURRENT_TIMESTAMP, 100, 100, 3, 0, ?)",
                       {integer(trans), integer(trans), integer(kClient), integer(kContract)});
    for (int item = 1; item <= 5; ++item)
      connection.execute("INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Descripcion_Producto, "
                         "Cantidad, Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, Porc_Iva, Fecha_QA) VALUES (?, ?, "
                         "'CLUB-ABONO', ?, 'Abono', 1, 20, 20, 4.2, 24.2, 21, CURRENT_DATE)",
                         {integer(trans), integer(item), integer(kClient)});
    connection.execute("INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Importe, Saldo, "
                       "Id_Estado_Cbte) VALUES (?, 1, ?, CURRENT_TIMESTAMP, 100, 100, 1)",
                       {integer(trans), integer(kClient)});
    for (int line = 1; line <= 4; ++line)
      connection.execute("INSERT INTO CBTES_CTAS_CONTABLES (Id_Trans, Item, Id_Cta_Contable, Fecha, Debe, Haber) "
                         "VALUES (?, ?, 1, CURRENT_TIMESTAMP, 25, 25)",
                         {integer(trans), integer(line)});
    connection.execute("UPDATE CONTRATOS SET Ult_Imp_Final = 100, Ult_Fecha_IF = CURRENT_TIMESTAMP "
                       "WHERE Id_Contrato = ?",
                       {integer(kContract)});
    connection.queryValue("SELECT MAX(Comprobante_Nro) FROM Cbtes WHERE Id_Tipo_Cbte = 'FA' AND Id_Sucursal = 1");
    connection.execute("UPDATE CBTES_TIPOS SET Prox_Nro = Prox_Nro + 1 WHERE Id_Tipo_Cbte = 'FA'");
    connection.rollback();
  }
}

BENCHMARK(BM_BillContract)->Arg(10000)->Arg(1000000)->MinTime(3.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawBillingWork)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::contracts

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-contract-billing-bench", []() -> std::optional<int> {
    if (std::getenv("KANTOVA_BENCH_SQL")) {
      kantova::contracts::showStatements(10000);
      kantova::bench::removeRunFolder();
      std::_Exit(0);
    }
    return std::nullopt;
  });
}
