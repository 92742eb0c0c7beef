// The client form and the contract form opened on a runtime thread of their
// own each time, as the frame's menu starts a window, on the whole demo
// database with forced writes:
//
// - warm: the thread takes the connection an earlier window's thread left
//   in the pool, with the statements it prepared;
// - cold: the pool is emptied before each opening, so the thread opens a new
//   connection and prepares every statement again;
// - raw warm and raw cold: what a warm or a cold opening sent (read from
//   its connection's statement log, with their bound values: the reads and
//   the audit row, a new audit id each time) sent again in the window's
//   transactions (see StatementReplay.h), on a connection of the
//   benchmark's own that keeps its prepared statements (warm) or on a new
//   one each time (cold).
//
// An opening is timed from the thread's start until the window waits for
// the person; closing it is not timed. Counters: the processor time of the
// window's thread until then (thread_cpu_ms; the rest of an opening's time
// is spent waiting, for the disk mostly), statements prepared and
// transactions started per opening (each start writes the database's
// header page, which waits for the disk), statements of the opening (its
// log), writes among them. Report real time: the forms run on threads of
// their own.

#include <benchmark/benchmark.h>

#include <time.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "bench/StatementReplay.h"
#include "clients/form/Clientes_Ficha.h"
#include "contracts/form/Contratos_Ficha.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::bench {
namespace {

bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "pool.fdb",
      .registerTables = [] { registerLibraryFiles(); },
      .load = [](db::Connection& connection) { loadLibraryDemoData(connection); },
      .user = -1,
      .routines = true,
  });
  return *made;
}

void useDatabase() {
  static bool forced = false;
  database().use();
  if (!forced) {
    // Every commit waits for the disk, as on a site's database.
    db::Connection::setFirebirdForcedWrites(database().settings(), true);
    forced = true;
  }
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

struct Form {
  const char* caption;
  const char* cancel;
  void (*open)(const std::vector<std::string>&);
};

void openClient(const std::vector<std::string>&) {
  data::GLO.MotorDB = std::string("FIREBIRD");
  data::RelationManager& clients = data::RelationManager::of(clients::CLIENTES);
  clients.open();
  clients::CLI.clear();
  clients::CLI.Id_Cliente = 3;
  data::FileManager::of(clients::CLIENTES).tryFetch(clients::CLI.PORID);
  data::GlobalRequest = data::ChangeRecord;
  clients::Clientes_Ficha();
  clients.close();
}

void openContract(const std::vector<std::string>&) {
  static const auto first = [] {
    db::QueryResult row =
        database().raw().query("SELECT FIRST 1 Id_Contrato, Id_Cliente FROM CONTRATOS ORDER BY Id_Contrato");
    return row.rows.empty() ? std::pair<long, long>{0, 0}
                            : std::pair<long, long>{std::stol(row.rows[0][0].value_or("0")),
                                                    std::stol(row.rows[0][1].value_or("0"))};
  }();
  data::GLO.MotorDB = std::string("FIREBIRD");
  data::GLO.ID_CLIENTE = first.second;
  data::GLO.ID_CONTRATO = 0;
  dictionary::CONT.Id_Contrato = first.first;
  data::FileManager::of(dictionary::CONTRATOS).tryFetch(dictionary::CONT.PORID);
  data::GlobalRequest = data::ChangeRecord;
  contracts::Contratos_Ficha();
}

const Form kClientForm{"Clientes:Ficha", "?CANCEL", openClient};
const Form kContractForm{"Ficha del Contrato", "?Cancel", openContract};

// What one opening did, read from its thread while the window waits.
struct Opening {
  std::size_t preparations = 0;
  std::size_t transactions = 0;
  double threadCpuMs = 0;  // the processor time of the window's thread
  std::vector<db::StatementLogEntry> log;
};

// Opens the form and waits until it waits for the person; `opened` runs
// then, before the form is cancelled and its thread has ended.
Opening openOnce(runtime::ScriptedUser& user, const Form& form, bool readLog, const std::function<void()>& opened = {}) {
  Opening opening;
  const std::size_t preparations = db::Connection::preparationsInProcess();
  const std::size_t transactions = db::Connection::transactionsInProcess();
  const int thread = runtime::Threads::start(form.open);
  user.waitWindow(form.caption);
  if (opened)
    opened();
  opening.preparations = db::Connection::preparationsInProcess() - preparations;
  opening.transactions = db::Connection::transactionsInProcess() - transactions;
  runtime::Threads::runOn(
      thread,
      [&] {
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        opening.threadCpuMs = static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
      },
      std::chrono::seconds(60));
  if (readLog)
    runtime::Threads::runOn(
        thread, [&] { opening.log = db::ThreadConnection::get().statementLog().entries(); }, std::chrono::seconds(60));
  user.press(form.cancel);
  while (runtime::Threads::running(thread))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  return opening;
}

// Closes the pooled connections, the one an ended window's thread hands
// back included: the next window's thread opens a new one.
void emptyPool() {
  // The ended thread hands its connection to the pool as it ends, just
  // after it stops running: emptied before, the pool would get it back.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (db::ThreadConnection::idleCount() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  db::ThreadConnection::closeIdle();
}

void benchOpening(benchmark::State& state, const Form& form, bool warm) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  openOnce(user, form, false);  // the form's own settings and formats, once
  std::size_t preparations = 0;
  std::size_t transactions = 0;
  std::size_t statements = 0;
  double threadCpuMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm)
      emptyPool();
    state.ResumeTiming();
    Opening opening = openOnce(user, form, false, [&state] { state.PauseTiming(); });
    preparations += opening.preparations;
    transactions += opening.transactions;
    threadCpuMs += opening.threadCpuMs;
    if (warm)
      statements = openOnce(user, form, true).log.size();
    state.ResumeTiming();
  }
  state.counters["prepared"] = benchmark::Counter(static_cast<double>(preparations), benchmark::Counter::kAvgIterations);
  state.counters["transactions"] =
      benchmark::Counter(static_cast<double>(transactions), benchmark::Counter::kAvgIterations);
  state.counters["thread_cpu_ms"] = benchmark::Counter(threadCpuMs, benchmark::Counter::kAvgIterations);
  if (warm)
    state.counters["statements"] = static_cast<double>(statements);
}

bool isTransactionControl(const std::string& sql) {
  return sql == "BEGIN TRANSACTION" || sql == "COMMIT" || sql == "ROLLBACK" || sql.starts_with("SET TRANSACTION");
}

bool isQuery(const std::string& sql) {
  std::size_t start = sql.find_first_not_of(" \t\r\n(");
  std::string head = sql.substr(start == std::string::npos ? 0 : start, 6);
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return head.starts_with("SELECT") || head.starts_with("WITH");
}

void benchRawOpening(benchmark::State& state, const Form& form, bool warm) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  openOnce(user, form, false);
  // A cold opening runs what a warm one finds done on its connection (the
  // look for each file's table): each raw side sends what its own opening
  // sent.
  if (!warm)
    emptyPool();
  const bench::LoggedStatements logged = bench::fromLog(openOnce(user, form, true).log);
  std::size_t writes = 0;
  for (const bench::LoggedStatement& statement : logged)
    if (!isTransactionControl(statement.sql) && !isQuery(statement.sql)) ++writes;
  std::optional<db::Connection> connection(db::Connection::open(database().settings()));
  bench::PreparedStatements prepared;
  const auto replay = [&] {
    std::map<std::string, std::string> replaced;
    bench::newAuditIds(logged, replaced, "19990104");
    bench::replayStatements(*connection, prepared, logged, replaced);
  };
  replay();
  std::size_t transactions = 0;
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      prepared.clear();
      connection.reset();
      state.ResumeTiming();
      connection.emplace(db::Connection::open(database().settings()));
    }
    const std::size_t before = db::Connection::transactionsInProcess();
    replay();
    transactions += db::Connection::transactionsInProcess() - before;
  }
  prepared.clear();
  state.counters["statements"] = static_cast<double>(logged.size());
  state.counters["writes"] = static_cast<double>(writes);
  state.counters["transactions"] =
      benchmark::Counter(static_cast<double>(transactions), benchmark::Counter::kAvgIterations);
}

void BM_ClientFormOpeningWarm(benchmark::State& state) { benchOpening(state, kClientForm, true); }
void BM_ClientFormOpeningCold(benchmark::State& state) { benchOpening(state, kClientForm, false); }
void BM_ClientFormOpeningRawWarm(benchmark::State& state) { benchRawOpening(state, kClientForm, true); }
void BM_ClientFormOpeningRawCold(benchmark::State& state) { benchRawOpening(state, kClientForm, false); }
void BM_ContractFormOpeningWarm(benchmark::State& state) { benchOpening(state, kContractForm, true); }
void BM_ContractFormOpeningCold(benchmark::State& state) { benchOpening(state, kContractForm, false); }
void BM_ContractFormOpeningRawWarm(benchmark::State& state) { benchRawOpening(state, kContractForm, true); }
void BM_ContractFormOpeningRawCold(benchmark::State& state) { benchRawOpening(state, kContractForm, false); }

BENCHMARK(BM_ClientFormOpeningWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ClientFormOpeningCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ClientFormOpeningRawWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ClientFormOpeningRawCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContractFormOpeningWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContractFormOpeningCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContractFormOpeningRawWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContractFormOpeningRawCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace kantova::bench

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-pooled-opening-bench");
}
