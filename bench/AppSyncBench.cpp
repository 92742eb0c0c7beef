// The app device sync's database part: a reply from the notification server
// listing N client numbers (in quotes, as the server writes them) is read and
// its clients' app dates stamped in one transaction, beside a raw bound
// UPDATE of the same numbers, one statement per number, in one transaction.
// Every client starts without an app date, so each run stamps all N; the
// dates are cleared again outside the timing.
//
// The run makes a temporary folder with the database, removed at the end.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/clients/ClientsFiles.h"
#include "messaging/AppClientsStamp.h"
#include "messaging/web/DeviceSyncRequest.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::messaging {
namespace {

constexpr int kClients = 20000;

// Clients 1 to 20,000, none stamped yet.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "app.fdb",
      .registerTables = [] { clients::registerClientsFiles(); },
      .load = [](db::Connection& connection) {
        bench::insertRows(connection, 1, kClients,
                          "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo) VALUES (:I, 'Cliente ' || :I, 1)");
      },
  });
  return *made;
}

void useDatabase() { database().use(); }

std::string replyListing(int count) {
  std::string reply = R"({"status":200,"data":[)";
  for (int n = 1; n <= count; ++n) reply += (n == 1 ? "\"" : ",\"") + std::to_string(n) + "\"";
  return reply + "]}";
}

void clearStamps(db::Connection& connection) {
  connection.execute("UPDATE CLIENTES SET Fecha_App = NULL WHERE Fecha_App IS NOT NULL");
}

void BM_AppSync(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  const std::string reply = replyListing(static_cast<int>(state.range(0)));
  long long changed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clearStamps(connection);
    state.ResumeTiming();
    changed = stampAppClients(connection, syncedClients(reply).numbers);
  }
  state.counters["clientes"] = static_cast<double>(changed);
}

void BM_AppSyncRaw(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  const auto count = static_cast<int>(state.range(0));
  long long changed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clearStamps(connection);
    state.ResumeTiming();
    changed = 0;
    connection.begin();
    db::Statement update = connection.prepare(
        "UPDATE CLIENTES SET Fecha_App = CURRENT_TIMESTAMP WHERE Fecha_App IS NULL AND Id_Cliente = ?");
    for (int n = 1; n <= count; ++n) {
      update.execute({db::SqlValue::integer(n)});
      changed += update.rowsAffected();
    }
    connection.commit();
  }
  state.counters["clientes"] = static_cast<double>(changed);
}

BENCHMARK(BM_AppSync)->Arg(2000)->Arg(kClients)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AppSyncRaw)->Arg(2000)->Arg(kClients)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::messaging

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-app-sync-bench");
}
