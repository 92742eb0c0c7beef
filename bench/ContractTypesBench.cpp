// The contract-type picker over 2,000 types, driven by a scripted user as a
// person would: Contratos_Tipos:Elegir opened until its first page shows,
// and closed, beside the raw first page of 25 rows read with the same right
// written in SQL and the user bound. Two shares of limited types, set by the
// argument: one type in three limited to another user (3), and 99 types in
// 100 (100).
//
// Were the right checked row by row after the read, the second share would
// read nearly the whole table for one page: the ratio of the picker to its
// raw statement shows whether that happens. Report real time: the window
// runs on a thread of its own.

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "contracts/pickers/Contratos_Tipos_Elegir.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::contracts {
namespace {

constexpr long kTypes = 2000;
constexpr int kUser = 7;
constexpr int kOther = 99;

const char* kRawPage =
    "SELECT FIRST 25 A.Id_Tipo_Con, A.Descripcion FROM CONTRATOS_TIPOS A WHERE A.Activo = 1 AND (NOT EXISTS "
    "(SELECT 1 FROM CONTRATOS_TIPOS_USERS U WHERE U.ID_TIPO_CON = A.Id_Tipo_Con) OR EXISTS (SELECT 1 FROM "
    "CONTRATOS_TIPOS_USERS U WHERE U.ID_TIPO_CON = A.Id_Tipo_Con AND U.Id_Usuario = ?)) ORDER BY A.Descripcion, "
    "A.Id_Tipo_Con";

// Types numbered 1 to 2,000 whose descriptions do not follow their codes.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "contract-types.fdb",
      .registerTables = [] {
        dictionary::registerDataLibDictionary();
        dictionary::registerContractsDictionary();
      },
      .load = [](db::Connection& connection) {
        bench::insertRows(connection, 1, kTypes,
                          "INSERT INTO CONTRATOS_TIPOS (Id_Tipo_Con, Descripcion, Activo) VALUES (:I, " +
                              bench::numberedText("Tipo ", "MOD(:I * 7919, " + std::to_string(kTypes) + ")", 5) +
                              ", 1)");
      },
      .user = kUser,
  });
  return *made;
}

void useDatabase() { database().use(); }

db::Connection& raw() { return database().raw(); }

// Limits the types to another user: one in three (share 3), or all but one
// in a hundred (share 100).
void limitTypes(long share) {
  static long current = 0;
  if (current == share) return;
  current = share;
  db::Connection& connection = raw();
  connection.begin();
  connection.execute("DELETE FROM CONTRATOS_TIPOS_USERS");
  db::Statement named = connection.prepare(
      "INSERT INTO CONTRATOS_TIPOS_USERS (ID_TIPO_CON, Id_Usuario) VALUES (?, ?)", {.native = true});
  for (long n = 1; n <= kTypes; ++n) {
    const bool limited = share == 3 ? n % 3 == 0 : n % 100 != 0;
    if (limited) named.execute({db::SqlValue::integer(n), db::SqlValue::integer(kOther)});
  }
  named.close();
  connection.commit();
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

void BM_PickerFirstPage(benchmark::State& state) {
  useDatabase();
  limitTypes(state.range(0));
  runtime::ScriptedUser user(patient());
  int shown = 0;
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = data::SelectRecord;
      Contratos_Tipos_Elegir();
    });
    user.waitWindow("Contratos_Tipos:Elegir");
    shown = user.rows();
    user.press("&Cancelar");
    user.waitReturn();
  }
  state.counters["rows_shown"] = shown;
}

void BM_RawFirstPage(benchmark::State& state) {
  limitTypes(state.range(0));
  db::Connection& connection = raw();
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(kRawPage, {db::SqlValue::integer(kUser)}).rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_PickerFirstPage)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawFirstPage)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::contracts

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-contract-types-bench");
}
