// "Facturar Contrato" driven by a scripted user as a person would: the
// window opened on a club contract (five billable items, its type searching
// one unpaid earlier period), "Procesar" pressed until the run ends, and the
// window closed; beside it, the raw side sends exactly the statements the
// window sent for that billing, taken from its connection's statement log,
// in the same transactions (each explicit transaction as logged; the
// statements between them, which the window runs one short transaction at a
// time or in a statement group, in one group), and commits as it does.
//
// BM_BillContract bills the demo's contract 9 over a CBTES of 10,000 and of
// 1,000,000 vouchers of five items each (argument: the number of vouchers),
// warm (the window's thread and the raw connection kept from one billing to
// the next) and cold (a new thread, or a new raw connection, per billing).
// BM_BillContracts bills 10,000 contracts of their own clients in a batch
// (the window closes by itself after each), as a site bills a month; its
// raw side sends the statements of one such billing again for each
// contract, with the contract, its client, the new transaction number and
// the audit id of each. What a run wrote is removed between iterations,
// outside the timing.
//
// KANTOVA_BENCH_SQL=1 shows the statements, and the transactions of each
// step, of one billing instead. The run makes a temporary folder with one
// database per size, removed at the end. Report real time: the window runs
// on a thread of its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "bench/StatementReplay.h"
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
// The batch's contracts and their clients: numbers no other row of the
// billing shares, so that a logged value names one of them alone.
constexpr long kBatchContracts = 10000;
constexpr long kFirstBatchContract = 500001;
constexpr long kBatchClientOffset = 100000;
constexpr const char* kBatch = "LOTE-BANCO";

// The columns of a table, as stored, in order; computed ones left out.
std::vector<std::string> storedColumns(db::Connection& connection, const char* table) {
  const db::QueryResult columns = connection.query(
      "SELECT TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS F JOIN RDB$FIELDS D ON D.RDB$FIELD_NAME = "
      "F.RDB$FIELD_SOURCE WHERE F.RDB$RELATION_NAME = ? AND D.RDB$COMPUTED_BLR IS NULL ORDER BY F.RDB$FIELD_POSITION",
      {db::SqlValue::text(table)});
  std::vector<std::string> names;
  for (const db::SqlRow& row : columns.rows)
    names.push_back(*row[0]);
  return names;
}

// For each :I of the batch, copies the rows of `table` that `where` picks,
// the columns named in `replaced` taking the expressions given.
void copyForBatch(db::Connection& connection, const char* table, const char* where,
                  const std::map<std::string, std::string>& replaced) {
  std::string columns, values;
  for (const std::string& column : storedColumns(connection, table)) {
    columns += (columns.empty() ? "" : ", ") + column;
    const auto found = replaced.find(column);
    values += (values.empty() ? "" : ", ") + (found == replaced.end() ? column : found->second);
  }
  bench::insertRows(connection, kFirstBatchContract, kFirstBatchContract + kBatchContracts - 1,
                    std::string("INSERT INTO ") + table + " (" + columns + ") SELECT " + values + " FROM " + table +
                        " WHERE " + where);
}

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
  // The batch: contracts like the club's, each of a client of its own like
  // the club, so that no contract finds another's voucher unpaid.
  const std::string client = ":I + " + std::to_string(kBatchClientOffset);
  copyForBatch(connection, "CLIENTES", "ID_CLIENTE = 40", {{"ID_CLIENTE", client}});
  copyForBatch(connection, "CONTRATOS", "ID_CONTRATO = 9", {{"ID_CONTRATO", ":I"}, {"ID_CLIENTE", client}});
  copyForBatch(connection, "CONTRATOS_PROD", "ID_CONTRATO = 9", {{"ID_CONTRATO", ":I"}});
  // The runs' new numbers follow this one, far above the stored ones, so
  // the clean-up finds them by number alone.
  connection.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (?, 'Tope', "
                     "TIMESTAMP '2025-01-01 10:00:00', 1)",
                     {db::SqlValue::integer(kFirstTrans + 2000000)});
  bench::refreshIndexStatistics(connection,
                                {"CBTES", "CBTES_ITEMS", "TRANSACCIONES", "CLIENTES_CTACTE", "CBTES_CTAS_CONTABLES", "CLIENTES",
                                 "CONTRATOS", "CONTRATOS_PROD"});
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

// One billing through the window: opened on `contract` with `batch`,
// "Procesar" pressed, and closed; with a batch text the window closes by
// itself. Returns why it failed, or nothing.
std::optional<std::string> billThroughWindow(runtime::ScriptedUser& user, long contract, const std::string& batch) {
  user.call([contract, batch] { Contrato_Facturar(contract, 0, 0, batch); });
  user.waitWindow("Facturar Contrato");
  user.press("Procesar");
  if (batch.empty()) {
    user.current();
    if (user.rows("?List:Resultado") != 1 || user.messageShowing()) {
      // The run's messages say why: the last one carries the failure.
      std::string shown = "the run did not list its voucher";
      while (user.messageShowing()) {
        shown = user.message().text;
        user.answer("OK");
      }
      user.press("?Cancelar");
      user.waitReturn();
      return shown;
    }
    user.press("?Cancelar");
  }
  user.waitReturn();
  return std::nullopt;
}

// One billing's statements, and the logged values that differ from one
// billing to the next.
struct LoggedBilling {
  bench::LoggedStatements statements;
  std::string contract, client, transaction, audit;
};

// What the window's connection sent for one billing, from the opening to
// the closing: on a new thread (cold) and on the same thread again (warm).
struct LoggedBillings {
  LoggedBilling cold, warm;
};

// Bills `contract` through the window twice, on a new thread, keeping what
// its connection sent each time; what the billings wrote goes.
LoggedBillings captureBillings(long vouchers, long contract, long client, const std::string& batch) {
  runtime::ScriptedUser user(patient());
  LoggedBillings both;
  for (LoggedBilling* billing : {&both.cold, &both.warm}) {
    user.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
    if (const auto failure = billThroughWindow(user, contract, batch))
      throw std::runtime_error("the billing to copy failed: " + *failure);
    billing->contract = std::to_string(contract);
    billing->client = std::to_string(client);
    user.runOnHost([billing] {
      const std::vector<db::StatementLogEntry> entries = db::ThreadConnection::get().statementLog().entries();
      billing->statements = bench::fromLog(entries);
      for (const db::StatementLogEntry& entry : entries) {
        if (entry.callerSql.rfind("INSERT INTO TRANSACCIONES", 0) == 0)
          billing->transaction = entry.params.at(0);
        if (entry.callerSql.rfind("INSERT INTO SEG_AUDITORIA", 0) == 0)
          billing->audit = entry.params.at(0);
      }
    });
    removeRunRows(raw(vouchers));
  }
  return both;
}

// A new audit id per raw billing: fourteen digits and six more, as the
// window's own, in a past no window writes.
std::string rawAuditId() {
  static long next = 0;
  char id[32];
  std::snprintf(id, sizeof id, "19990101000000%06ld", ++next % 1000000);
  return id;
}

// Sends a logged billing again on `connection`, in its transactions. The
// contract and the client become those given, the new transaction number
// the one read as the window reads it, and the audit id a new one.
void replayBilling(db::Connection& connection, bench::PreparedStatements& prepared, const LoggedBilling& billing,
                   long contract, long client) {
  std::map<std::string, std::string> replaced{{billing.contract, std::to_string(contract)},
                                              {billing.client, std::to_string(client)},
                                              {billing.audit, "'" + rawAuditId() + "'"}};
  bench::replayStatements(connection, prepared, billing.statements, replaced,
                          [&replaced, &billing](const std::string& sql, const db::QueryResult& rows) {
                            if (sql.rfind("SELECT MAX(Id_Trans) FROM", 0) == 0 && !rows.rows.empty())
                              replaced[billing.transaction] =
                                  std::to_string(std::stoll(rows.rows[0][0].value_or("0")) + 1);
                          });
}

// The logged billings of a size's database (contract 9, no batch), made once.
const LoggedBillings& loggedBillings(long vouchers) {
  static auto* const made = new std::map<long, LoggedBillings>;
  const auto found = made->find(vouchers);
  if (found != made->end())
    return found->second;
  return made->emplace(vouchers, captureBillings(vouchers, kContract, kClient, "")).first->second;
}

// Shows the transactions of the raw side of one billing (KANTOVA_BENCH_SQL=1).
void showRawTransactions(long vouchers) {
  const LoggedBilling& billing = loggedBillings(vouchers).warm;
  std::fprintf(stderr, "crudo en frío: %zu sentencias\n", loggedBillings(vouchers).cold.statements.size());
  db::Connection& counter = raw(vouchers);
  db::Connection connection = db::Connection::open(database(vouchers).settings());
  bench::PreparedStatements prepared;
  replayBilling(connection, prepared, billing, kContract, kClient);
  removeRunRows(counter);
  const EngineCount before = engineCount(counter);
  replayBilling(connection, prepared, billing, kContract, kClient);
  const EngineCount after = engineCount(counter);
  removeRunRows(counter);
  std::fprintf(stderr, "crudo: %zu sentencias, %lld transacciones\n", billing.statements.size(),
               after.transactions - before.transactions - 1);
}

// Contract 9 billed through the window, warm (argument 2 = 0: the window's
// thread and its connection kept, one billing before the timing) or cold
// (a new thread, so a new connection, per billing).
void BM_BillContract(benchmark::State& state) {
  const long vouchers = state.range(0);
  const bool cold = state.range(1) != 0;
  useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  auto user = std::make_unique<runtime::ScriptedUser>(patient());
  if (!cold) {
    if (const auto failure = billThroughWindow(*user, kContract, "")) {
      state.SkipWithError(failure->c_str());
      return;
    }
    removeRunRows(connection);
  }
  for (auto _ : state) {
    if (const auto failure = billThroughWindow(*user, kContract, "")) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.PauseTiming();
    removeRunRows(connection);
    if (cold)
      user = std::make_unique<runtime::ScriptedUser>(patient());
    state.ResumeTiming();
  }
}

// The same billing's statements sent raw, warm (what the window sent on
// its warm thread, on one connection kept, once before the timing) or cold
// (what it sent on a new thread, on a new connection per billing, opened
// inside the timing as the window's thread opens its own).
void BM_RawBillContract(benchmark::State& state) {
  const long vouchers = state.range(0);
  const bool cold = state.range(1) != 0;
  useDatabase(vouchers);
  const LoggedBilling& billing = cold ? loggedBillings(vouchers).cold : loggedBillings(vouchers).warm;
  db::Connection& cleaner = raw(vouchers);
  std::optional<db::Connection> connection;
  bench::PreparedStatements prepared;
  if (!cold) {
    connection.emplace(db::Connection::open(database(vouchers).settings()));
    replayBilling(*connection, prepared, billing, kContract, kClient);
    removeRunRows(cleaner);
  }
  for (auto _ : state) {
    if (cold)
      connection.emplace(db::Connection::open(database(vouchers).settings()));
    replayBilling(*connection, prepared, billing, kContract, kClient);
    state.PauseTiming();
    if (cold) {
      prepared.clear();
      connection.reset();
    }
    removeRunRows(cleaner);
    state.ResumeTiming();
  }
  state.counters["statements"] = static_cast<double>(billing.statements.size());
}

long batchClient(long contract) { return contract + kBatchClientOffset; }

// The batch's vouchers, read back.
long long batchVouchers(db::Connection& connection) {
  return std::stoll(connection
                        .queryValue("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato BETWEEN ? AND ? AND Lote = ?",
                                    {db::SqlValue::integer(kFirstBatchContract),
                                     db::SqlValue::integer(kFirstBatchContract + kBatchContracts - 1),
                                     db::SqlValue::text(kBatch)})
                        .value_or("0"));
}

// What a batch run reports: the vouchers it wrote and the time per contract.
void reportBatch(benchmark::State& state, long long written, long contracts) {
  state.counters["written"] = static_cast<double>(written);
  state.counters["per_contract"] =
      benchmark::Counter(static_cast<double>(contracts), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

// Contracts (argument: how many of the batch) billed through the window one after the other, each
// window closing by itself, on one warm thread.
void BM_BillContracts(benchmark::State& state) {
  const long vouchers = 10000;
  const long contracts = state.range(0);
  useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  runtime::ScriptedUser user(patient());
  long long written = 0;
  for (auto _ : state) {
    std::optional<std::string> failure;
    for (long contract = kFirstBatchContract; contract < kFirstBatchContract + contracts && !failure; ++contract)
      failure = billThroughWindow(user, contract, kBatch);
    if (failure) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.PauseTiming();
    written = batchVouchers(connection);
    removeRunRows(connection);
    state.ResumeTiming();
  }
  reportBatch(state, written, contracts);
}

// The same batch raw: the statements of the first contract's billing sent
// again for each contract, on one warm connection.
void BM_RawBillContracts(benchmark::State& state) {
  const long vouchers = 10000;
  const long contracts = state.range(0);
  useDatabase(vouchers);
  db::Connection& cleaner = raw(vouchers);
  static const LoggedBilling billing =
      captureBillings(vouchers, kFirstBatchContract, batchClient(kFirstBatchContract), kBatch).warm;
  db::Connection connection = db::Connection::open(database(vouchers).settings());
  bench::PreparedStatements prepared;
  long long written = 0;
  for (auto _ : state) {
    for (long contract = kFirstBatchContract; contract < kFirstBatchContract + contracts; ++contract)
      replayBilling(connection, prepared, billing, contract, batchClient(contract));
    state.PauseTiming();
    written = batchVouchers(cleaner);
    removeRunRows(cleaner);
    state.ResumeTiming();
  }
  reportBatch(state, written, contracts);
}

BENCHMARK(BM_BillContract)
    ->ArgNames({"vouchers", "cold"})
    ->ArgsProduct({{10000, 1000000}, {0, 1}})
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RawBillContract)
    ->ArgNames({"vouchers", "cold"})
    ->ArgsProduct({{10000, 1000000}, {0, 1}})
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// A site's month (10,000 contracts) and a slice of it for a short run.
BENCHMARK(BM_BillContracts)->Arg(200)->Arg(kBatchContracts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RawBillContracts)->Arg(200)->Arg(kBatchContracts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace kantova::contracts

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-contract-billing-bench", []() -> std::optional<int> {
    if (std::getenv("KANTOVA_BENCH_SQL")) {
      kantova::contracts::showStatements(10000);
      kantova::contracts::showRawTransactions(10000);
      return 0;
    }
    return std::nullopt;
  });
}
