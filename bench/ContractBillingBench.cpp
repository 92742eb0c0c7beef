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
// the next) and cold (a new thread on a new connection, or a new raw
// connection, per billing).
// BM_BillContracts bills a batch of contracts of their own clients (the
// window closes by itself after each), as a site bills a month (10,000
// contracts), warm and cold alike; its raw side sends the statements of
// one such billing again for each contract, with the contract, its client,
// the transaction numbers and the audit id of each. Both report per
// contract the time, the time in the batch's first and last tenth, and the
// transactions. The batch sizes are 100 and 1,000, or those listed in
// KANTOVA_BENCH_CONTRACTS ("100,1000,10000"). What a run wrote is removed
// between iterations, outside the timing.
//
// KANTOVA_BENCH_SQL=1 shows the statements, and the transactions of each
// step, of one billing instead, and checks that later contracts of a batch
// send the statements of the one the raw side repeats. The run makes a
// temporary folder (in KANTOVA_BENCH_FOLDER, when set) with one database
// per size, removed at the end. Report real time: the window runs on a
// thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// The write calls the process made so far: the engine runs inside it and
// writes each database page with a call of its own (on a forced-writes
// database each waits for the disk), so what a piece of work adds to them
// is the pages it wrote. The engine's own count (MON$IO_STATS) does not see
// the pages of other attachments.
long long processWrites() {
  long long calls = 0;
  if (std::FILE* io = std::fopen("/proc/self/io", "r")) {
    char line[128];
    while (std::fgets(line, sizeof line, io) != nullptr)
      if (std::sscanf(line, "syscw: %lld", &calls) == 1)
        break;
    std::fclose(io);
  }
  return calls;
}

// The engine's next transaction number and the pages written so far: what
// a piece of work adds to them is what it cost (each reading adds one
// transaction of its own).
struct EngineCount {
  long long transactions = 0;
  long long pageWrites = 0;
};

EngineCount engineCount(db::Connection& connection) {
  const long long writes = processWrites();
  const db::QueryResult r = connection.query("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE");
  return {std::stoll(r.rows.at(0)[0].value_or("0")), writes};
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

// A new window thread on a new connection: the previous thread ends, and
// the connection it leaves in the pool, prepared statements and all, is
// closed, so that the thread opens and prepares afresh as the raw side's
// new connection does.
std::unique_ptr<runtime::ScriptedUser> newColdUser(std::unique_ptr<runtime::ScriptedUser> previous) {
  previous.reset();
  db::ThreadConnection::closeIdle();
  return std::make_unique<runtime::ScriptedUser>(patient());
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
  const std::unique_ptr<runtime::ScriptedUser> cold = newColdUser(nullptr);
  runtime::ScriptedUser& user = *cold;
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

long batchClient(long contract) { return contract + kBatchClientOffset; }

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
                            if (sql.rfind("SELECT MAX(Id_Trans) FROM", 0) == 0 && !rows.rows.empty()) {
                              // The window locks the last number read and
                              // takes the next one.
                              const long long last = std::stoll(rows.rows[0][0].value_or("0"));
                              replaced[std::to_string(std::stoll(billing.transaction) - 1)] = std::to_string(last);
                              replaced[billing.transaction] = std::to_string(last + 1);
                            }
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
  std::fprintf(stderr, "crudo: %zu sentencias, %lld transacciones, %lld páginas escritas\n",
               billing.statements.size(), after.transactions - before.transactions - 1,
               after.pageWrites - before.pageWrites);
}

// Bills the batch's first contracts one after the other on one warm
// thread, as the batch benchmark does, and shows whether each sent the
// texts, in the transactions, of the billing the raw batch repeats
// (KANTOVA_BENCH_SQL=1). Returns how many differed.
int checkBatchStatements(long vouchers) {
  const LoggedBilling repeated =
      captureBillings(vouchers, kFirstBatchContract, batchClient(kFirstBatchContract), kBatch).warm;
  const std::unique_ptr<runtime::ScriptedUser> user = newColdUser(nullptr);
  int differing = 0;
  for (long contract = kFirstBatchContract; contract < kFirstBatchContract + 4; ++contract) {
    user->runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
    if (const auto failure = billThroughWindow(*user, contract, kBatch))
      throw std::runtime_error("the batch's billing failed: " + *failure);
    if (contract == kFirstBatchContract)
      continue;
    bench::LoggedStatements sent;
    user->runOnHost([&sent] { sent = bench::fromLog(db::ThreadConnection::get().statementLog().entries()); });
    std::size_t same = 0;
    while (same < sent.size() && same < repeated.statements.size() &&
           sent[same].sql == repeated.statements[same].sql &&
           sent[same].params.size() == repeated.statements[same].params.size())
      ++same;
    const bool alike = same == sent.size() && same == repeated.statements.size();
    differing += alike ? 0 : 1;
    std::fprintf(stderr, "lote: contrato %ld: %zu sentencias, %s\n", contract, sent.size(),
                 alike ? "las del crudo" : ("distintas desde la " + std::to_string(same + 1) + ": " +
                                            (same < sent.size() ? sent[same].sql.substr(0, 120) : std::string("(fin)")))
                                               .c_str());
  }
  removeRunRows(raw(vouchers));
  return differing;
}

// Contract 9 billed through the window, warm (argument 2 = 0: the window's
// thread and its connection kept, one billing before the timing) or cold
// (a new thread, so a new connection, per billing).
void BM_BillContract(benchmark::State& state) {
  const long vouchers = state.range(0);
  const bool cold = state.range(1) != 0;
  useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  auto user = newColdUser(nullptr);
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
      user = newColdUser(std::move(user));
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

// The batch's vouchers, read back.
long long batchVouchers(db::Connection& connection) {
  return std::stoll(connection
                        .queryValue("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato BETWEEN ? AND ? AND Lote = ?",
                                    {db::SqlValue::integer(kFirstBatchContract),
                                     db::SqlValue::integer(kFirstBatchContract + kBatchContracts - 1),
                                     db::SqlValue::text(kBatch)})
                        .value_or("0"));
}

// The process's resident memory now, in megabytes.
double residentMegabytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What one batch cost: its time, the time of its first and its last tenth
// of contracts (a cost that grows with the batch shows there), and the
// transactions the process began.
struct BatchCost {
  double seconds = 0, firstTenth = 0, lastTenth = 0;
  std::size_t transactions = 0;
  long long pageWrites = 0;
};

// Runs `bill` for each contract of a batch of `contracts`, timing it.
// `bill` returns why it failed, or nothing.
// With KANTOVA_BENCH_TENTHS set, each tenth's time per contract goes to
// the standard error, to see where in the batch a cost grows.
template <typename Bill>
std::optional<std::string> runBatch(long contracts, BatchCost& cost, Bill&& bill) {
  using Clock = std::chrono::steady_clock;
  const long tenth = std::max(1L, contracts / 10);
  const bool showTenths = std::getenv("KANTOVA_BENCH_TENTHS") != nullptr;
  const std::size_t transactions = db::Connection::transactionsInProcess();
  const long long writes = processWrites();
  const Clock::time_point start = Clock::now();
  Clock::time_point lastTenthStart = start, tenthStart = start;
  for (long i = 0; i < contracts; ++i) {
    if (i == tenth)
      cost.firstTenth += std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(tenth);
    if (i == contracts - tenth)
      lastTenthStart = Clock::now();
    if (showTenths && i > 0 && i % tenth == 0) {
      const Clock::time_point now = Clock::now();
      std::fprintf(stderr, "%ld-%ld: %.2f ms\n", i - tenth, i - 1,
                   1000.0 * std::chrono::duration<double>(now - tenthStart).count() / static_cast<double>(tenth));
      tenthStart = now;
    }
    if (auto failure = bill(kFirstBatchContract + i))
      return failure;
  }
  const Clock::time_point end = Clock::now();
  if (contracts < 2 * tenth)
    cost.firstTenth += std::chrono::duration<double>(end - start).count() / static_cast<double>(contracts);
  cost.lastTenth += std::chrono::duration<double>(end - lastTenthStart).count() / static_cast<double>(tenth);
  cost.seconds += std::chrono::duration<double>(end - start).count();
  cost.transactions += db::Connection::transactionsInProcess() - transactions;
  cost.pageWrites += processWrites() - writes;
  return std::nullopt;
}

// What a batch run reports: the vouchers it wrote (each iteration must
// write one per contract), and per contract the time, the time in the
// first and in the last tenth of the batch, the transactions and the
// pages written; the
// process's resident memory after the last batch.
void reportBatch(benchmark::State& state, long long written, long contracts, const BatchCost& cost) {
  const double runs = static_cast<double>(state.iterations());
  const double perRun = runs * static_cast<double>(contracts);
  state.counters["written"] = static_cast<double>(written);
  state.counters["per_contract_ms"] = 1000.0 * cost.seconds / perRun;
  state.counters["first_tenth_ms"] = 1000.0 * cost.firstTenth / runs;
  state.counters["last_tenth_ms"] = 1000.0 * cost.lastTenth / runs;
  state.counters["transactions"] = static_cast<double>(cost.transactions) / perRun;
  state.counters["page_writes"] = static_cast<double>(cost.pageWrites) / perRun;
  state.counters["resident_MB"] = residentMegabytes();
}

// Contracts (argument 1: how many of the batch) billed through the window
// one after the other, each window closing by itself, on one thread: warm
// (argument 2 = 0: one billing on that thread before the timing) or cold (a
// new thread on a new connection, the batch's first billing preparing its
// statements).
void BM_BillContracts(benchmark::State& state) {
  const long vouchers = 10000;
  const long contracts = state.range(0);
  const bool cold = state.range(1) != 0;
  useDatabase(vouchers);
  db::Connection& connection = raw(vouchers);
  std::unique_ptr<runtime::ScriptedUser> user = newColdUser(nullptr);
  if (!cold) {
    if (const auto failure = billThroughWindow(*user, kFirstBatchContract, kBatch)) {
      state.SkipWithError(failure->c_str());
      return;
    }
    removeRunRows(connection);
  }
  long long written = 0;
  BatchCost cost;
  for (auto _ : state) {
    const auto failure = runBatch(contracts, cost, [&user](long contract) {
      return billThroughWindow(*user, contract, kBatch);
    });
    if (failure) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.PauseTiming();
    written = batchVouchers(connection);
    removeRunRows(connection);
    if (written != contracts) {
      state.SkipWithError(("the batch wrote " + std::to_string(written) + " vouchers").c_str());
      break;
    }
    if (cold)
      user = newColdUser(std::move(user));
    state.ResumeTiming();
  }
  reportBatch(state, written, contracts, cost);
}

// The same batch raw: the statements of a batch contract's billing, as the
// window sent them, sent again for each contract with its client, on one
// connection: warm (kept, one billing sent before the timing) or cold (a
// new one, opened inside the timing, its first billing sending what the
// window sent on its new connection).
void BM_RawBillContracts(benchmark::State& state) {
  const long vouchers = 10000;
  const long contracts = state.range(0);
  const bool cold = state.range(1) != 0;
  useDatabase(vouchers);
  db::Connection& cleaner = raw(vouchers);
  static const LoggedBillings billings =
      captureBillings(vouchers, kFirstBatchContract, batchClient(kFirstBatchContract), kBatch);
  std::optional<db::Connection> connection;
  bench::PreparedStatements prepared;
  if (!cold) {
    connection.emplace(db::Connection::open(database(vouchers).settings()));
    replayBilling(*connection, prepared, billings.warm, kFirstBatchContract, batchClient(kFirstBatchContract));
    removeRunRows(cleaner);
  }
  long long written = 0;
  BatchCost cost;
  for (auto _ : state) {
    const auto failure = runBatch(contracts, cost, [&](long contract) -> std::optional<std::string> {
      const bool first = !connection.has_value();
      if (first)
        connection.emplace(db::Connection::open(database(vouchers).settings()));
      replayBilling(*connection, prepared, first ? billings.cold : billings.warm, contract, batchClient(contract));
      return std::nullopt;
    });
    if (failure)
      break;
    state.PauseTiming();
    written = batchVouchers(cleaner);
    removeRunRows(cleaner);
    if (cold) {
      prepared.clear();
      connection.reset();
    }
    state.ResumeTiming();
  }
  state.counters["statements"] = static_cast<double>(billings.warm.statements.size());
  reportBatch(state, written, contracts, cost);
}

// The batch sizes: KANTOVA_BENCH_CONTRACTS ("100,1000,10000"; a site's
// month is 10,000) or 100 and 1,000 for a short run. A batch of 10,000
// takes most of an hour a side on a disk that waits for each commit: run it
// with KANTOVA_BENCH_FOLDER on a memory-backed folder.
void batchSizes(benchmark::internal::Benchmark* bench) {
  std::vector<long> sizes;
  if (const char* given = std::getenv("KANTOVA_BENCH_CONTRACTS")) {
    std::string text = given;
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t comma = std::min(text.find(',', from), text.size());
      const long size = std::strtol(text.substr(from, comma - from).c_str(), nullptr, 10);
      if (size > 0 && size <= kBatchContracts)
        sizes.push_back(size);
      from = comma + 1;
    }
  }
  if (sizes.empty())
    sizes = {100, 1000};
  bench->ArgNames({"contracts", "cold"});
  for (const long size : sizes)
    for (const long cold : {0L, 1L})
      bench->Args({size, cold});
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
BENCHMARK(BM_BillContracts)->Apply(batchSizes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RawBillContracts)->Apply(batchSizes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace kantova::contracts

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-contract-billing-bench", []() -> std::optional<int> {
    if (std::getenv("KANTOVA_BENCH_SQL")) {
      kantova::contracts::showStatements(10000);
      kantova::contracts::showRawTransactions(10000);
      return kantova::contracts::checkBatchStatements(10000) == 0 ? 0 : 1;
    }
    return std::nullopt;
  });
}
