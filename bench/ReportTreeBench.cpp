// The report tree and the report group picker over a large catalogue,
// driven by a scripted user as a person would, beside the raw statements.
//
// Reportes reads the catalogue through MirelFile and, as it adds each row,
// selects it and redisplays the list: the tree's load of 2,000 and 20,000
// rows against the raw query of the same rows shows whether that costs more
// than in proportion (the ratio must not grow with the rows). The group
// picker's first page and a "(*)" search over 100,000 rows are measured
// against the raw keyset queries of the same page. Report real time: the
// windows run on a thread of their own.

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/reports/ReportsDictionary.h"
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
#include "platform/runtime/window/ScriptedUser.h"
#include "reports/Reportes.h"
#include "reports/pickers/Tab_Reportes_Elegir_Grupo.h"

namespace kantova::reports {
namespace {

const char* kRawTree =
    "SELECT Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, Id_Reporte_Padre, Orden FROM TAB_REPORTES "
    "WHERE Id_Reporte <> '' ORDER BY Orden";
const char* kRawFirstPage =
    "SELECT FIRST 25 Id_Reporte, Descripcion FROM TAB_REPORTES WHERE Flag_Grupo = 1 ORDER BY Descripcion, "
    "Id_Reporte";
const char* kRawContains =
    "SELECT FIRST 25 Id_Reporte, Descripcion FROM TAB_REPORTES WHERE Flag_Grupo = 1 AND UPPER(Descripcion) "
    "CONTAINING ? ORDER BY Descripcion, Id_Reporte";

std::filesystem::path& runFolder() {
  static std::filesystem::path folder;
  return folder;
}

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "report-tree.fdb").string();
  return s;
}

void createDatabase() {
  data::registerFiles();
  data::registerDataLibFiles();
  classlib::registerListFormatFile();
  frame::registerFrameFiles();
  frame::registerHelperFiles();
  dictionary::registerDataLibDictionary();
  dictionary::registerReportsDictionary();
  db::ConnectionSettings s = settings();
  s.forcedWrites = false;
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  frame::loadFrameDemoData(connection);
}

void useDatabase() {
  static bool done = [] {
    createDatabase();
    db::ThreadConnection::configure(settings());
    frame::XPARAM.clear();
    frame::XPARAM.setInteractive(false);
    frame::XPARAM.Load();
    data::GLO.MotorDB = std::string("FIREBIRD");
    return true;
  }();
  (void)done;
}

db::Connection& raw() {
  static db::Connection* connection = [] {
    useDatabase();
    return new db::Connection(db::Connection::open(settings()));
  }();
  return *connection;
}

// A catalogue of `rows` rows: a group every tenth row, the reports of each
// group after it; descriptions that do not follow the order.
void catalogue(long rows) {
  static long current = 0;
  if (current == rows) return;
  current = rows;
  db::Connection& connection = raw();
  connection.begin();
  connection.execute("DELETE FROM TAB_REPORTES");
  db::Statement row = connection.prepare(
      "INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, Id_Reporte_Padre, Orden) "
      "VALUES (?, ?, ?, 'Q', 0, '', ?)",
      {.native = true});
  for (long n = 1; n <= rows; ++n) {
    char id[32];
    char text[64];
    std::snprintf(id, sizeof id, "RPT%06ld", n);
    const bool group = n % 10 == 1;
    std::snprintf(text, sizeof text, "%s %06ld", group ? "Grupo" : "Reporte", (n * 7919) % rows);
    row.execute({db::SqlValue::text(id), db::SqlValue::text(text), db::SqlValue::integer(group ? 1 : 0),
                 db::SqlValue::integer(n % 32000)});
  }
  row.close();
  connection.commit();
  // The rows of the previous size are deleted but still stored: the first
  // read after the commit would clean them up on the engine's behalf and be
  // charged for it. One full read here does that cleaning outside the timing.
  connection.begin();
  connection.query("SELECT COUNT(*) FROM TAB_REPORTES");
  connection.commit();
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

void BM_TreeLoad(benchmark::State& state) {
  useDatabase();
  catalogue(state.range(0));
  runtime::ScriptedUser user(patient());
  int shown = 0;
  for (auto _ : state) {
    user.call([] { Reportes(); });
    user.waitWindow("Reportes");
    shown = user.rows("?Arbol");
    user.press("&Salir");
    user.waitReturn();
  }
  state.counters["rows_shown"] = shown;
}

void BM_RawTree(benchmark::State& state) {
  catalogue(state.range(0));
  db::Connection& connection = raw();
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(kRawTree).rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_GroupPickerFirstPage(benchmark::State& state) {
  useDatabase();
  catalogue(100000);
  runtime::ScriptedUser user(patient());
  int shown = 0;
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = data::SelectRecord;
      Tab_Reportes_Elegir_Grupo();
    });
    user.waitWindow("Tab_Reportes:Elegir:Grupo");
    shown = user.rows();
    user.press("&Cancelar");
    user.waitReturn();
  }
  state.counters["rows_shown"] = shown;
}

void BM_GroupPickerContains(benchmark::State& state) {
  useDatabase();
  catalogue(100000);
  runtime::ScriptedUser user(patient());
  int shown = 0;
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Tab_Reportes_Elegir_Grupo();
  });
  user.waitWindow("Tab_Reportes:Elegir:Grupo");
  user.tab("(*)");
  int n = 0;
  for (auto _ : state) {
    user.type("?TRPT2:DESCRIPCION:2", ++n % 2 ? "0042" : "0917");
    shown = user.rows();
  }
  user.press("&Cancelar");
  user.waitReturn();
  state.counters["rows_shown"] = shown;
}

void BM_RawFirstPage(benchmark::State& state) {
  catalogue(100000);
  db::Connection& connection = raw();
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(kRawFirstPage).rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_RawContains(benchmark::State& state) {
  catalogue(100000);
  db::Connection& connection = raw();
  std::size_t rows = 0;
  int n = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(kRawContains, {db::SqlValue::text(++n % 2 ? "0042" : "0917")}).rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_TreeLoad)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawTree)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GroupPickerFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GroupPickerContains)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawContains)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::reports

int main(int argc, char** argv) {
  char folder[] = "/tmp/kantova-report-tree-bench-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  kantova::reports::runFolder() = folder;
  std::filesystem::current_path(folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(kantova::reports::runFolder(), ignored);
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
