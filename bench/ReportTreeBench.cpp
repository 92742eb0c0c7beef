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

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/reports/ReportsDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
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

// The frame's demo; the catalogue is made for each size.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "report-tree.fdb",
      .registerTables = [] {
        dictionary::registerDataLibDictionary();
        dictionary::registerReportsDictionary();
      },
  });
  return *made;
}

void useDatabase() { database().use(); }

db::Connection& raw() { return database().raw(); }

// A catalogue of `rows` rows: a group every tenth row, the reports of each
// group after it; descriptions that do not follow the order.
void catalogue(long rows) {
  static long current = 0;
  if (current == rows) return;
  current = rows;
  db::Connection& connection = raw();
  connection.execute("DELETE FROM TAB_REPORTES");
  const std::string order = "MOD(:I * 7919, " + std::to_string(rows) + ")";
  bench::insertRows(connection, 1, rows,
                    "INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, "
                    "Id_Reporte_Padre, Orden) VALUES (" + bench::numberedText("RPT", ":I", 6) +
                        ", IIF(MOD(:I, 10) = 1, " + bench::numberedText("Grupo ", order, 6) + ", " +
                        bench::numberedText("Reporte ", order, 6) +
                        "), IIF(MOD(:I, 10) = 1, 1, 0), 'Q', 0, '', MOD(:I, 32000))");
  // The rows of the previous size are deleted but still stored: the first
  // read after the insert would clean them up on the engine's behalf and be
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
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-report-tree-bench");
}
