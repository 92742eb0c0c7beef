// "Clientes2:Elegir" over a CLIENTES of a million rows, driven by a scripted
// user, beside the raw keyset query of the same page through db::Statement:
//
// - the first page of each of the 13 tabs (a tab far above the others has
//   lost its index);
// - a keystroke on each contains tab (2, 7, 8 and 10) that matches a few
//   rows;
// - the first page of tab 1 with the working business unit holding 50 %,
//   1 % and 0.1 % of the clients.
//
// The run makes a temporary folder with the database, removed at the end;
// KANTOVA_BENCH_CLIENTS sets the number of clients (1,000,000 by default).
// Report real time: the window runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "clients/pickers/Clientes2_Elegir.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kProcedure = "Clientes2:Elegir";

std::filesystem::path& runFolder() {
  static std::filesystem::path folder;
  return folder;
}

long clients() {
  static const long count = [] {
    const char* text = std::getenv("KANTOVA_BENCH_CLIENTS");
    return text ? std::atol(text) : 1000000L;
  }();
  return count;
}

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "clientes.fdb").string();
  return s;
}

// The name of client n, scattered so that name order is not number order.
std::string name(long n) {
  char text[40];
  std::snprintf(text, sizeof text, "Cliente %07ld", (n * 7919) % clients());
  return text;
}

// Units: "A" holds half the clients, "B" 1 %, "C" 0.1 %, "X" the rest.
const char* unit(long n) {
  if (n % 2 == 0) return "A";
  if (n % 100 == 1) return "B";
  if (n % 1000 == 3) return "C";
  return "X";
}

void createDatabase() {
  db::ConnectionSettings s = settings();
  s.forcedWrites = false;
  std::fprintf(stderr, "Creando %s con %ld clientes...\n", s.database.c_str(), clients());
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  frame::loadFrameDemoData(connection);
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, "
      "ValorInteger) "
      "VALUES (0, 'Creden_Mifare', 'Clientes', 'Lector', 0, 'INTEGER', 0)");
  const char* sql =
      "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Nombre_Fantasia, Direccion, Direccion_Cob, "
      "Telefono, "
      "Tel_Movil, Id_Cliente_Externo, Id_Tipo_Cli, Fecha_Nac, Credencial_Nro, Doc_Nro, Activo, "
      "Id_Cliente_Ref, "
      "Id_Unid_Negocio, Fecha_Alta) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)";
  connection.begin();
  db::Statement insert = connection.prepare(sql, {.native = true});
  for (long n = 1; n <= clients(); ++n) {
    const std::string who = name(n);
    const std::string code = std::to_string(n);
    insert.execute({db::SqlValue::integer(n), db::SqlValue::text(who),
                    db::SqlValue::text("Fantasía " + who), db::SqlValue::text("Calle " + who),
                    db::SqlValue::text("Cobro " + who), db::SqlValue::text("011 " + code),
                    db::SqlValue::text("+54 9 11 " + code), db::SqlValue::text("E" + code),
                    db::SqlValue::integer(n % 7), db::SqlValue::text("1980-01-01"),
                    db::SqlValue::text("C" + code), db::SqlValue::integer(20000000 + n),
                    db::SqlValue::integer(n % 10 == 0 ? 0 : 1), db::SqlValue::text(unit(n)),
                    db::SqlValue::text("2020-01-01 10:00:00")});
    if (n % 100000 == 0) {
      insert.close();
      connection.commit();
      connection.begin();
      insert = connection.prepare(sql, {.native = true});
    }
  }
  insert.close();
  connection.commit();
}

void useDatabase() {
  static bool ready = [] {
    data::registerFiles();
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    registerClientsFiles();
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

void open(runtime::ScriptedUser& user) {
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Clientes2_Elegir();
  });
  user.waitWindow(kProcedure);
}

void close(runtime::ScriptedUser& user) {
  user.press("Cancelar");
  user.waitReturn();
}

// Each tab's order and condition as a raw first page.
struct TabQuery {
  int tab;
  const char* order;
  const char* where;
};
const TabQuery kTabs[] = {
    {1, "Razon_Social, Id_Cliente", "Activo = 1"},
    {2, "Razon_Social, Id_Cliente", "Activo = 1"},
    {3, "Id_Cliente", "Activo = 1"},
    {4, "Razon_Social, Id_Cliente", "1 = 1"},
    {5, "Id_Cliente_Externo, Id_Cliente", "Activo = 1"},
    {6, "Id_Tipo_Cli, Razon_Social, Id_Cliente", "Activo = 1"},
    {7, "Nombre_Fantasia, Razon_Social, Id_Cliente", "Activo = 1"},
    {8, "Direccion, Id_Cliente", "Activo = 1"},
    {9, "Direccion_Cob, Id_Cliente", "Activo = 1"},
    {10, "Tel_Movil, Razon_Social, Id_Cliente", "Activo = 1"},
    {11, "Fecha_Nac, Id_Cliente", "1 = 1"},
    {12, "Credencial_Nro, Id_Cliente", "1 = 1"},
    {13, "Doc_Nro, Id_Cliente", "1 = 1"},
};

void rawPage(const std::string& where, const char* order,
             const std::vector<db::SqlValue>& params = {}) {
  db::Connection& c = raw();
  db::Statement page = c.prepare(
      std::string("SELECT FIRST 26 A.* FROM CLIENTES A WHERE ") + where + " ORDER BY " + order,
      {.native = true});
  page.execute(params);
  benchmark::DoNotOptimize(page.fetch(26));
  page.close();
  c.commit();
}

// Switching to the tab reads its first page; the way back to tab 3 (the
// client number) is not timed.
void BM_PickerTab(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  runtime::ScriptedUser user(patient());
  open(user);
  const int tab = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    user.tab(tab == 3 ? 1 : 3);
    state.ResumeTiming();
    user.tab(tab);
  }
  close(user);
}

void BM_RawTab(benchmark::State& state) {
  const TabQuery& q = kTabs[state.range(0) - 1];
  raw().begin();
  raw().commit();
  for (auto _ : state) {
    raw().begin();
    rawPage(q.where, q.order);
  }
}

// A keystroke that matches a few rows: the last digits of a client's code.
struct ContainsTab {
  int tab;
  const char* entry;
  const char* column;
  const char* order;
};
const ContainsTab kContains[] = {
    {2, "?CLI2:RAZON_SOCIAL:2", "Razon_Social", "Razon_Social, Id_Cliente"},
    {7, "?CLI2:NOMBRE_FANTASIA", "Nombre_Fantasia", "Nombre_Fantasia, Razon_Social, Id_Cliente"},
    {8, "?CLI2:DIRECCION", "Direccion", "Direccion, Id_Cliente"},
    {10, "?CLI2:TELEFONO", "Telefono", "Tel_Movil, Razon_Social, Id_Cliente"},
};

std::string fewRows(std::size_t i) {
  char text[16];
  std::snprintf(text, sizeof text, "%06ld",
                static_cast<long>((i * 104729) % static_cast<std::size_t>(clients())));
  return text;
}

void BM_PickerContains(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  const ContainsTab& c = kContains[state.range(0)];
  runtime::ScriptedUser user(patient());
  open(user);
  user.tab(c.tab);
  std::size_t i = 0;
  for (auto _ : state) user.type(c.entry, fewRows(i++));
  close(user);
  state.SetLabel("tab " + std::to_string(c.tab));
}

void BM_RawContains(benchmark::State& state) {
  const ContainsTab& c = kContains[state.range(0)];
  std::size_t i = 0;
  for (auto _ : state) {
    raw().begin();
    rawPage(std::string("Activo = 1 AND ") + c.column + " CONTAINING ?", c.order,
            {db::SqlValue::text(fewRows(i++))});
  }
  state.SetLabel("tab " + std::to_string(c.tab));
}

const char* const kUnits[] = {"A", "B", "C"};

void BM_PickerUnit(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set(kUnits[state.range(0)]);
  data::GLO.ID_UNID_NEGOCIO_INC.set("");
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    open(user);
    state.PauseTiming();
    close(user);
    state.ResumeTiming();
  }
  data::GLO.Id_Unid_Negocio.set("");
  state.SetLabel(std::string("unit ") + kUnits[state.range(0)]);
}

void BM_RawUnit(benchmark::State& state) {
  for (auto _ : state) {
    raw().begin();
    rawPage("Activo = 1 AND COALESCE(Id_Unid_Negocio, '') IN (?)", "Razon_Social, Id_Cliente",
            {db::SqlValue::text(kUnits[state.range(0)])});
  }
  state.SetLabel(std::string("unit ") + kUnits[state.range(0)]);
}

void tabs(benchmark::internal::Benchmark* b) {
  b->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void three(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void four(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_PickerTab)->Apply(tabs);
BENCHMARK(BM_RawTab)->Apply(tabs);
BENCHMARK(BM_PickerContains)->Apply(four);
BENCHMARK(BM_RawContains)->Apply(four);
BENCHMARK(BM_PickerUnit)->Apply(three);
BENCHMARK(BM_RawUnit)->Apply(three);

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  char folder[] = "/tmp/kantova-client-bench-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  kantova::clients::runFolder() = folder;
  std::filesystem::current_path(folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(kantova::clients::runFolder(), ignored);
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(nullptr);
  std::filesystem::remove_all(folder);
  std::_Exit(0);
}
