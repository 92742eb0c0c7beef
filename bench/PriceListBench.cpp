// The price-list pickers over 30,000 lists (the code is 16-bit), 90% of
// them for named users only, the test user named on 1% of those, driven by
// a scripted user as a person would, beside the raw statements that read
// the same rows with the user right written in SQL:
//
// - Prod_Listas_Precios:Elegir opened on "Por Descripción" until its first
//   page shows, and closed, beside the raw first page of 25 rows;
// - a "(*)" search for a text in a few descriptions, beside the raw search;
// - "Marcar Todos" of Prod_Listas_Precios:ElegirConTag over the lists the
//   user sees, beside a raw SELECT of their codes.
//
// Were the right tested row by row after the read, one page would read
// nearly the whole table (a user sees one list in ten): the ratio of the
// picker to its raw statement shows whether that happens. Report real time:
// the windows run on a thread of their own.

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/products/ProductsDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "products/Prod_Listas_Precios_ElegirConTag.h"
#include "products/Prod_Listas_Precios_Elegir.h"

namespace kantova::products {
namespace {

constexpr long kLists = 30000;
constexpr int kUser = 7;
// A text in the descriptions of one list in a thousand.
const char* kSearch = "Lista 0123";

// The user right as the picker adds it, and the raw reads with it.
const char* kRight =
    "(COALESCE(A.Flag_Permitir_Usu, 0) NOT IN (0, 1) OR (A.Flag_Permitir_Usu = 1 AND EXISTS (SELECT 1 FROM "
    "PROD_LISTAS_PRECIOS_USUARIOS U WHERE U.Id_Lista_Precio = A.Id_Lista_Precio AND U.Id_Usuario = ?)) OR "
    "(COALESCE(A.Flag_Permitir_Usu, 0) = 0 AND NOT EXISTS (SELECT 1 FROM PROD_LISTAS_PRECIOS_USUARIOS U WHERE "
    "U.Id_Lista_Precio = A.Id_Lista_Precio AND U.Id_Usuario = ?)))";
std::string rawPage() {
  return std::string("SELECT FIRST 25 A.Id_Lista_Precio, A.Descripcion FROM PROD_LISTAS_PRECIOS A WHERE "
                     "A.Activo = 1 AND ") + kRight + " ORDER BY A.Descripcion, A.Id_Lista_Precio";
}
std::string rawSearch() {
  return std::string("SELECT FIRST 25 A.Id_Lista_Precio, A.Descripcion FROM PROD_LISTAS_PRECIOS A WHERE "
                     "A.Activo = 1 AND A.Descripcion CONTAINING ? AND ") + kRight +
         " ORDER BY A.Descripcion, A.Id_Lista_Precio";
}
std::string rawCodes() {
  return std::string("SELECT A.Id_Lista_Precio FROM PROD_LISTAS_PRECIOS A WHERE A.Activo = 1 AND ") + kRight;
}

// Lists numbered 1 to 30,000 whose descriptions do not follow their codes;
// one in ten open to all, the others for named users, the test user named
// on one in a hundred of those.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "price-lists.fdb",
      .registerTables = [] { dictionary::registerProductsDictionary(); },
      .load = [](db::Connection& connection) {
        bench::insertRows(connection, 1, kLists,
                          "INSERT INTO PROD_LISTAS_PRECIOS (Id_Lista_Precio, Descripcion, Flag_Permitir_Usu, Activo, "
                          "Flag_Localidades) VALUES (:I, " +
                              bench::numberedText("Lista ", "MOD(:I * 7919, " + std::to_string(kLists) + ")", 5) +
                              ", IIF(MOD(:I, 10) = 0, 2, 1), 1, 0)");
        // Lists 1, 101, 201 …: none of them open to all.
        bench::insertRows(connection, 0, (kLists - 1) / 100,
                          "INSERT INTO PROD_LISTAS_PRECIOS_USUARIOS (Id_Lista_Precio, Id_Usuario) VALUES (:I * 100 + "
                          "1, " + std::to_string(kUser) + ")");
      },
      .user = kUser,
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

void BM_PickerFirstPage(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  int shown = 0;
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = data::SelectRecord;
      Prod_Listas_Precios_Elegir();
    });
    user.waitWindow("Prod_Listas_Precios:Elegir");
    shown = user.rows();
    user.press("Cancelar");
    user.waitReturn();
  }
  state.counters["rows_shown"] = shown;
}

void BM_RawFirstPage(benchmark::State& state) {
  db::Connection& connection = raw();
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(rawPage(), {db::SqlValue::integer(kUser), db::SqlValue::integer(kUser)}).rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_PickerContains(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Prod_Listas_Precios_Elegir();
  });
  user.waitWindow("Prod_Listas_Precios:Elegir");
  user.tab("(*)");
  int shown = 0;
  for (auto _ : state) {
    user.type("?PROLP:Descripcion:2", kSearch);
    shown = user.rows();
    state.PauseTiming();
    user.type("?PROLP:Descripcion:2", "");
    state.ResumeTiming();
  }
  user.press("Cancelar");
  user.waitReturn();
  state.counters["rows_shown"] = shown;
}

void BM_RawContains(benchmark::State& state) {
  db::Connection& connection = raw();
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection
               .query(rawSearch(), {db::SqlValue::text(kSearch), db::SqlValue::integer(kUser),
                                    db::SqlValue::integer(kUser)})
               .rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_TagPickerMarkAll(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  data::NEWTAG_PTRM(230);
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Prod_Listas_Precios_ElegirConTag();
  });
  user.waitWindow("Prod_Listas_Precios:ElegirConTag");
  for (auto _ : state)
    user.press("Marcar &Todos");
  state.counters["marked"] = static_cast<double>(data::CNTTAG_PTRM(230));
  user.press("Cancelar");
  user.waitReturn();
}

void BM_RawCodes(benchmark::State& state) {
  db::Connection& connection = raw();
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(rawCodes(), {db::SqlValue::integer(kUser), db::SqlValue::integer(kUser)}).rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_PickerFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PickerContains)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawContains)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TagPickerMarkAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawCodes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::products

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-price-list-bench");
}
