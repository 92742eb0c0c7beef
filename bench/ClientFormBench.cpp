// "Clientes:Ficha" on the demo database grown to many clients, driven by a
// scripted user, beside the raw statements of the same rows:
//
// - opening client 3 to change it, with its e-mail list grown to many rows,
//   until the window waits for the user; against the raw SELECTs of the
//   client row, its e-mails and its change history;
// - saving a change of its trade name, from "Aceptar" until the form has
//   returned; against the raw UPDATE of the row and the rewrite of its
//   e-mails in one transaction.
//
// The run makes a temporary folder with the database, removed at the end.
// KANTOVA_BENCH_CLIENTS sets the number of clients (100,000 by default),
// KANTOVA_BENCH_ROWS the e-mails of client 3 (1,000 by default). Report real
// time: the form runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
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

db::Connection& raw() { return database().raw(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

// Opens client 3 to change it, as CLIENTES:CAMBIAR does, on the user's thread.
void open(runtime::ScriptedUser& user) {
  user.call([] {
    data::GLO.MotorDB = std::string("FIREBIRD");
    data::RelationManager& clients = data::RelationManager::of(CLIENTES);
    clients.open();
    CLI.clear();
    CLI.Id_Cliente = 3;
    data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
    data::GlobalRequest = data::ChangeRecord;
    Clientes_Ficha();
    clients.close();
    db::ThreadConnection::close();
  });
  user.waitWindow(kForm);
}

void BM_FormOpen(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    open(user);
    state.PauseTiming();
    user.press("?CANCEL");
    user.waitReturn();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

void rawRows(const char* sql) {
  db::Statement rows = raw().prepare(sql, {.native = true});
  rows.execute({});
  benchmark::DoNotOptimize(rows.fetch(100000));
  rows.close();
}

void BM_RawOpen(benchmark::State& state) {
  useDatabase();
  for (auto _ : state) {
    raw().begin();
    rawRows("SELECT * FROM CLIENTES WHERE Id_Cliente = 3");
    rawRows("SELECT * FROM CLIENTES_MAILS WHERE Id_Cliente = 3 ORDER BY Item");
    rawRows("SELECT * FROM CLIENTES_HIST WHERE Id_Cliente = 3 ORDER BY Fecha, Item");
    raw().commit();
  }
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

// One change of the trade name, saved with everything the form writes.
void BM_FormSave(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  long round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    open(user);
    user.type("?CLI:NOMBRE_FANTASIA", "Richi " + std::to_string(++round));
    state.ResumeTiming();
    user.press("?OK");
    user.waitReturn();
  }
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

void BM_RawSave(benchmark::State& state) {
  useDatabase();
  long round = 0;
  for (auto _ : state) {
    db::Connection& c = raw();
    c.begin();
    c.execute("UPDATE CLIENTES SET Nombre_Fantasia = ? WHERE Id_Cliente = 3",
              {db::SqlValue::text("Crudo " + std::to_string(++round))});
    c.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente = 3 AND Item >= 1000");
    db::Statement mail = c.prepare(
        "INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion) VALUES (3, ?, ?, ?)", {.native = true});
    for (long item = 1000; item < 1000 + mails(); ++item)
      mail.execute({db::SqlValue::integer(item), db::SqlValue::text("otro" + std::to_string(item) + "@example.com"),
                    db::SqlValue::text("Casilla " + std::to_string(item))});
    mail.close();
    c.commit();
  }
  state.SetLabel(std::to_string(mails()) + " e-mails");
}

BENCHMARK(BM_FormOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  // Ended at once: the window threads' engine handles are not unwound.
  std::_Exit(kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-form-bench"));
}
