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

#include "bench/BenchRunFolder.h"
#include "clients/form/Clientes_Ficha.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/exports/LibraryFiles.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kForm = "Clientes:Ficha";

using bench::runFolder;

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

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "ficha.fdb").string();
  return s;
}

void createDatabase() {
  db::ConnectionSettings s = settings();
  s.forcedWrites = false;
  std::fprintf(stderr, "Creando %s con %ld clientes y %ld e-mails del cliente 3...\n", s.database.c_str(),
               clients(), mails());
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  loadLibraryDemoData(connection);
  const char* client =
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Nombre_Fantasia, Apellido, Nombre, Sexo, "
      "Cuit, Id_Cliente_Externo, Doc_Nro, Id_Tipo_Cli, Activo, Id_Cliente_Ref, Fecha_Alta, Mercado) "
      "VALUES (?, 'F', ?, ?, ?, 'Nombre', 'M', '', ?, ?, 1, 1, 0, '2020-01-01 10:00:00', 'I')";
  connection.begin();
  db::Statement insert = connection.prepare(client, {.native = true});
  for (long n = 1000; n < 1000 + clients(); ++n) {
    const std::string code = std::to_string(n);
    insert.execute({db::SqlValue::integer(n), db::SqlValue::text("Cliente " + code),
                    db::SqlValue::text("Fantasía " + code), db::SqlValue::text("Apellido " + code),
                    db::SqlValue::text("B-" + code), db::SqlValue::integer(30000000 + n)});
    if (n % 100000 == 0) {
      insert.close();
      connection.commit();
      connection.begin();
      insert = connection.prepare(client, {.native = true});
    }
  }
  insert.close();
  db::Statement mail = connection.prepare(
      "INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion) VALUES (3, ?, ?, ?)", {.native = true});
  for (long item = 1000; item < 1000 + mails(); ++item)
    mail.execute({db::SqlValue::integer(item), db::SqlValue::text("otro" + std::to_string(item) + "@example.com"),
                  db::SqlValue::text("Casilla " + std::to_string(item))});
  mail.close();
  connection.commit();
}

void useDatabase() {
  static bool ready = [] {
    registerLibraryFiles();
    createDatabase();
    db::ThreadConnection::configure(settings());
    frame::XPARAM.setInteractive(false);
    frame::XPARAM.Load();
    data::GLO.MotorDB = std::string("FIREBIRD");
    return true;
  }();
  (void)ready;
}

db::Connection& raw() {
  static db::Connection* connection = nullptr;
  if (!connection) {
    useDatabase();
    connection = new db::Connection(db::Connection::open(settings()));
  }
  return *connection;
}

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
