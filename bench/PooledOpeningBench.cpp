// The client form and the contract form opened on a runtime thread of their
// own each time, as the frame's menu starts a window, on the whole demo
// database with forced writes:
//
// - warm: the thread takes the connection an earlier window's thread left
//   in the pool, with the statements it prepared;
// - cold: the pool is emptied before each opening, so the thread opens a new
//   connection and prepares every statement again;
// - raw: the queries the opening ran (read from its connection's statement
//   log, with their bound values) run again on a warm connection of the
//   benchmark's own, in one statement group; the opening's writes are left
//   out and counted.
//
// Counters: statements prepared per opening, statements of the opening (its
// log), writes left out of the raw side. Report real time: the forms run on
// threads of their own.

#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "clients/form/Clientes_Ficha.h"
#include "contracts/form/Contratos_Ficha.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementGroup.h"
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
  std::vector<db::StatementLogEntry> log;
};

Opening openOnce(runtime::ScriptedUser& user, const Form& form, bool readLog) {
  Opening opening;
  const std::size_t before = db::Connection::preparationsInProcess();
  const int thread = runtime::Threads::start(form.open);
  user.waitWindow(form.caption);
  opening.preparations = db::Connection::preparationsInProcess() - before;
  if (readLog)
    runtime::Threads::runOn(
        thread, [&] { opening.log = db::ThreadConnection::get().statementLog().entries(); }, std::chrono::seconds(60));
  user.press(form.cancel);
  while (runtime::Threads::running(thread))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  return opening;
}

void benchOpening(benchmark::State& state, const Form& form, bool warm) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  openOnce(user, form, false);  // the form's own settings and formats, once
  std::size_t preparations = 0;
  std::size_t statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!warm)
      db::ThreadConnection::closeIdle();
    state.ResumeTiming();
    Opening opening = openOnce(user, form, false);
    preparations += opening.preparations;
    state.PauseTiming();
    statements = openOnce(user, form, true).log.size();
    state.ResumeTiming();
  }
  // Every second opening only reads its log; the timed ones are counted.
  state.counters["prepared"] = benchmark::Counter(static_cast<double>(preparations), benchmark::Counter::kAvgIterations);
  state.counters["statements"] = static_cast<double>(statements);
}

// A logged value back as the value it was (SqlValue::toLogText's forms).
db::SqlValue loggedValue(const std::string& text) {
  auto quoted = [](std::string_view inner) {
    std::string out;
    for (std::size_t i = 0; i < inner.size(); ++i) {
      out += inner[i];
      if (inner[i] == '\'' && i + 1 < inner.size() && inner[i + 1] == '\'') ++i;
    }
    return out;
  };
  if (text == "NULL") return db::SqlValue::null();
  if (text.starts_with("'")) return db::SqlValue::text(quoted(std::string_view(text).substr(1, text.size() - 2)));
  for (const char* kind : {"DATE '", "TIME '", "TIMESTAMP '"}) {
    if (!text.starts_with(kind)) continue;
    std::string inner(text.substr(std::string(kind).size(), text.size() - std::string(kind).size() - 1));
    if (kind[1] == 'A') return db::SqlValue::dateFromIso(inner);
    if (std::string(kind) == "TIME '") return db::SqlValue::timeFromIso(inner);
    return db::SqlValue::timestampFromIso(inner);
  }
  if (text.find_first_of(".eE") != std::string::npos) return db::SqlValue::decimal(text);
  return db::SqlValue::integer(std::stoll(text));
}

bool isQuery(const std::string& sql) {
  std::size_t start = sql.find_first_not_of(" \t\r\n(");
  std::string head = sql.substr(start == std::string::npos ? 0 : start, 6);
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return head.starts_with("SELECT") || head.starts_with("WITH");
}

void benchRawOpening(benchmark::State& state, const Form& form) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  openOnce(user, form, false);
  std::vector<std::pair<std::string, db::SqlParams>> queries;
  std::size_t writes = 0;
  for (const db::StatementLogEntry& entry : openOnce(user, form, true).log) {
    if (!entry.ok) continue;
    if (!isQuery(entry.sentSql)) {
      if (entry.sentSql != "COMMIT" && entry.sentSql != "ROLLBACK") ++writes;
      continue;
    }
    db::SqlParams params;
    for (const std::string& text : entry.params) params.push_back(loggedValue(text));
    queries.emplace_back(entry.sentSql, std::move(params));
  }
  db::Connection& raw = database().raw();
  std::size_t failed = 0;
  for (auto _ : state) {
    db::StatementGroup group(raw);
    for (const auto& [sql, params] : queries) {
      try {
        db::Statement statement = raw.prepare(sql, {.native = true});
        statement.execute(params);
        benchmark::DoNotOptimize(statement.fetch(100000));
        statement.close();
      } catch (const db::DbError&) {
        ++failed;
      }
    }
    group.finish();
  }
  state.counters["queries"] = static_cast<double>(queries.size());
  state.counters["writes_left_out"] = static_cast<double>(writes);
  state.counters["failed"] = static_cast<double>(failed);
}

void BM_ClientFormOpeningWarm(benchmark::State& state) { benchOpening(state, kClientForm, true); }
void BM_ClientFormOpeningCold(benchmark::State& state) { benchOpening(state, kClientForm, false); }
void BM_ClientFormOpeningRaw(benchmark::State& state) { benchRawOpening(state, kClientForm); }
void BM_ContractFormOpeningWarm(benchmark::State& state) { benchOpening(state, kContractForm, true); }
void BM_ContractFormOpeningCold(benchmark::State& state) { benchOpening(state, kContractForm, false); }
void BM_ContractFormOpeningRaw(benchmark::State& state) { benchRawOpening(state, kContractForm); }

BENCHMARK(BM_ClientFormOpeningWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ClientFormOpeningCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ClientFormOpeningRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContractFormOpeningWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContractFormOpeningCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ContractFormOpeningRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace kantova::bench

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-pooled-opening-bench");
}
