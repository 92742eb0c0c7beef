// "Clientes:Ficha" on the demo database grown to many clients, driven by a
// scripted user, beside the raw side: exactly the statements the form sent
// for the same action, taken from its connection's statement log, sent
// again in the same transactions (see StatementReplay.h):
//
// - opening client 3 to change it, with its e-mail list grown to many rows,
//   until the window waits for the user; warm (the form's thread keeps its
//   connection, the raw side one connection) and cold (the thread's
//   connection closed after each opening, as after a call; the raw side a
//   new connection per opening, opened inside the timing);
// - saving a change of its trade name, from "Aceptar" until the form has
//   returned, on a warm connection both sides.
//
// The run makes a temporary folder with the database, removed at the end.
// KANTOVA_BENCH_CLIENTS sets the number of clients (100,000 by default),
// KANTOVA_BENCH_ROWS the e-mails of client 3 (1,000 by default). Report real
// time: the form runs on a thread of its own. KANTOVA_BENCH_SQL=1 writes the
// form's logged statements (openings and save) to the standard error.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "bench/StatementReplay.h"
#include "clients/form/Clientes_Ficha.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kForm = "Clientes:Ficha";
// The trade name the logged save gives client 3.
constexpr const char* kLoggedTradeName = "Richi 0";

long fromEnvironment(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : otherwise;
}

long clients() {
  static const long count = fromEnvironment("KANTOVA_BENCH_CLIENTS", 100000L);
  return count;
}

long mails() {
  static const long count = fromEnvironment("KANTOVA_BENCH_ROWS", 1000L);
  return count;
}

// The whole demo, then the clients from 1,000 on and the e-mails of demo
// client 3.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "ficha.fdb",
      .registerTables = [] { registerLibraryFiles(); },
      .load = [](db::Connection& connection) {
        loadLibraryDemoData(connection);
        bench::insertRows(connection, 1000, 1000 + clients() - 1,
                          "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Nombre_Fantasia, Apellido, "
                          "Nombre, Sexo, Cuit, Id_Cliente_Externo, Doc_Nro, Id_Tipo_Cli, Activo, Id_Cliente_Ref, "
                          "Fecha_Alta, Mercado) VALUES (:I, 'F', 'Cliente ' || :I, 'Fantasía ' || :I, "
                          "'Apellido ' || :I, 'Nombre', 'M', '', 'B-' || :I, 30000000 + :I, 1, 1, 0, "
                          "TIMESTAMP '2020-01-01 10:00:00', 'I')");
        bench::insertRows(connection, 1000, 1000 + mails() - 1,
                          "INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion) VALUES (3, :I, "
                          "'otro' || :I || '@example.com', 'Casilla ' || :I)");
      },
  });
  return *made;
}

void useDatabase() { database().use(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

// Opens client 3 to change it, as CLIENTES:CAMBIAR does, on the user's
// thread; `cold` closes the thread's connection when the call returns, so
// that the next opening opens a new one.
void open(runtime::ScriptedUser& user, bool cold) {
  user.call([cold] {
    data::GLO.MotorDB = std::string("FIREBIRD");
    data::RelationManager& clients = data::RelationManager::of(CLIENTES);
    clients.open();
    CLI.clear();
    CLI.Id_Cliente = 3;
    data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
    data::GlobalRequest = data::ChangeRecord;
    Clientes_Ficha();
    clients.close();
    if (cold)
      db::ThreadConnection::close();
  });
  user.waitWindow(kForm);
}

void cancel(runtime::ScriptedUser& user) {
  user.press("?CANCEL");
  user.waitReturn();
}

void clearLog(runtime::ScriptedUser& user) {
  user.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
}

bench::LoggedStatements takeLog(runtime::ScriptedUser& user) {
  bench::LoggedStatements statements;
  user.runOnHost([&statements] { statements = bench::fromLog(db::ThreadConnection::get().statementLog().entries()); });
  return statements;
}

// What the form sent: a cold opening (the thread's first), a warm one, and
// a save of the trade name.
struct FormLogs {
  bench::LoggedStatements coldOpening, warmOpening, save;
};

const FormLogs& formLogs() {
  static const FormLogs logs = [] {
    useDatabase();
    FormLogs made;
    runtime::ScriptedUser user(patient());
    // The thread's connection opens with the first statement of the call.
    user.runOnHost([] { db::ThreadConnection::close(); });
    user.call([] { db::ThreadConnection::get().statementLog().clear(); });
    user.waitReturn();
    open(user, false);
    made.coldOpening = takeLog(user);
    cancel(user);
    clearLog(user);
    open(user, false);
    made.warmOpening = takeLog(user);
    cancel(user);
    open(user, false);
    user.type("?CLI:NOMBRE_FANTASIA", kLoggedTradeName);
    clearLog(user);
    user.press("?OK");
    user.waitReturn();
    made.save = takeLog(user);
    if (const char* show = std::getenv("KANTOVA_BENCH_SQL"); show && *show == '1') {
      for (const auto& [name, statements] : {std::pair{"cold opening", &made.coldOpening},
                                             std::pair{"warm opening", &made.warmOpening},
                                             std::pair{"save", &made.save}}) {
        std::fprintf(stderr, "-- %s: %zu statements\n", name, statements->size());
        for (const bench::LoggedStatement& statement : *statements) {
          std::fprintf(stderr, "%s%s", statement.ok ? "" : "[failed] ", statement.sql.c_str());
          for (const std::string& param : statement.params)
            std::fprintf(stderr, " | %s", param.c_str());
          std::fprintf(stderr, "\n");
        }
      }
    }
    return made;
  }();
  return logs;
}

void BM_FormOpen(benchmark::State& state) {
  useDatabase();
  const bool cold = state.range(0) != 0;
  runtime::ScriptedUser user(patient());
  if (!cold) {
    open(user, false);
    cancel(user);
  }
  for (auto _ : state) {
    open(user, cold);
    state.PauseTiming();
    cancel(user);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

// Audit ids of the raw side's own, in a past no window writes.
std::string rawAuditId() {
  static long next = 0;
  char id[32];
  std::snprintf(id, sizeof id, "'19990102000000%06ld'", ++next % 1000000);
  return id;
}

// The logged audit id of `statements`, given a new one per replay.
std::map<std::string, std::string> newAuditIds(const bench::LoggedStatements& statements) {
  std::map<std::string, std::string> replaced;
  for (const bench::LoggedStatement& statement : statements)
    if (statement.sql.find("INSERT INTO SEG_AUDITORIA") != std::string::npos && !statement.params.empty())
      replaced[statement.params[0]] = rawAuditId();
  return replaced;
}

void BM_RawOpen(benchmark::State& state) {
  useDatabase();
  const bool cold = state.range(0) != 0;
  const bench::LoggedStatements& statements = cold ? formLogs().coldOpening : formLogs().warmOpening;
  std::optional<db::Connection> connection;
  bench::PreparedStatements prepared;
  if (!cold) {
    connection.emplace(db::Connection::open(database().settings()));
    std::map<std::string, std::string> replaced = newAuditIds(statements);
    bench::replayStatements(*connection, prepared, statements, replaced);
  }
  for (auto _ : state) {
    std::map<std::string, std::string> replaced = newAuditIds(statements);
    if (cold)
      connection.emplace(db::Connection::open(database().settings()));
    bench::replayStatements(*connection, prepared, statements, replaced);
    if (cold) {
      state.PauseTiming();
      prepared.clear();
      connection.reset();
      state.ResumeTiming();
    }
  }
  state.counters["statements"] = static_cast<double>(statements.size());
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

// One change of the trade name, saved with everything the form writes.
void BM_FormSave(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  long round = 0;
  std::size_t transactions = 0;
  for (auto _ : state) {
    state.PauseTiming();
    open(user, false);
    user.type("?CLI:NOMBRE_FANTASIA", "Richi " + std::to_string(++round));
    const std::size_t before = db::Connection::transactionsInProcess();
    state.ResumeTiming();
    user.press("?OK");
    user.waitReturn();
    transactions += db::Connection::transactionsInProcess() - before;
  }
  state.counters["transactions"] = benchmark::Counter(static_cast<double>(transactions), benchmark::Counter::kAvgIterations);
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

void BM_RawSave(benchmark::State& state) {
  useDatabase();
  const bench::LoggedStatements& statements = formLogs().save;
  db::Connection connection = db::Connection::open(database().settings());
  bench::PreparedStatements prepared;
  const std::size_t before = db::Connection::transactionsInProcess();
  long round = 0;
  for (auto _ : state) {
    std::map<std::string, std::string> replaced = newAuditIds(statements);
    // A new trade name each round, as the form saves: the same name again
    // would leave the table's indexes unchanged and write fewer pages.
    replaced["'" + std::string(kLoggedTradeName) + "'"] = "'Raw " + std::to_string(++round) + "'";
    bench::replayStatements(connection, prepared, statements, replaced);
  }
  state.counters["transactions"] = benchmark::Counter(
      static_cast<double>(db::Connection::transactionsInProcess() - before), benchmark::Counter::kAvgIterations);
  state.counters["statements"] = static_cast<double>(statements.size());
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

BENCHMARK(BM_FormOpen)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_RawOpen)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-form-bench");
}
