// The contract price query over 100,000 and 1,000,000 products, driven by a
// scripted user as a person would: Precios_Contratos:Elegir opened until
// its first page shows in description order, and the description filter
// applied (a bound LIKE '%text%'), each beside its raw statement: the
// keyset first page of 25 rows, and the same page with the containing
// condition. The ratio of each pair shows what the window adds to the
// statement. Report real time: the window runs on a thread of its own.

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "contracts/pickers/Precios_Contratos_Elegir.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::contracts {
namespace {

// The typed text matches one product in 1,000 ("Producto 000123" and every
// code ending in 123 of a longer run).
constexpr const char* kTyped = "123 ";

const char* kRawPage =
    "SELECT FIRST 25 A.Id_Producto, A.Descripcion_Detallada FROM PRODUCTOS A WHERE A.Vendible = 1 AND A.Activo = 1 "
    "ORDER BY A.Descripcion_Detallada, A.Id_Producto";
const char* kRawContaining =
    "SELECT FIRST 25 A.Id_Producto, A.Descripcion_Detallada FROM PRODUCTOS A WHERE A.Vendible = 1 AND A.Activo = 1 "
    "AND A.Descripcion_Detallada LIKE ? ORDER BY A.Descripcion_Detallada, A.Id_Producto";

// Saleable products whose descriptions do not follow their codes, each with
// a price in the general list; one database per count of products.
bench::BenchDatabase& database(long products) {
  static auto* const made = new std::map<long, bench::BenchDatabase*>;
  bench::BenchDatabase*& one = (*made)[products];
  if (one == nullptr)
    one = new bench::BenchDatabase({
        .file = "price-query-" + std::to_string(products) + ".fdb",
        .registerTables = [] {
          dictionary::registerDataLibDictionary();
          company::registerCompanyFiles();
          dictionary::registerTreasuryDictionary();
          dictionary::registerProductsDictionary();
        },
        .load = [products](db::Connection& connection) {
          connection.execute(
              "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorString) "
              "VALUES (0, 'Moneda_Nacional', 'Contratos', 'Moneda nacional', 0, 'STRING', 'PES')");
          connection.execute(
              "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
              "VALUES (0, 'Incl_Iva_Cons_Pcios', 'Contratos', 'Incluir el IVA', 0, 'INTEGER', 0)");
          connection.execute(
              "INSERT INTO PROD_LISTAS_PRECIOS (Id_Lista_Precio, Descripcion, Flag_Permitir_Usu, Activo, "
              "Cant_Cuotas) VALUES (1, 'Lista General', 2, 1, 0)");
          const std::string code = bench::numberedText("P", ":I", 7);
          bench::insertRows(connection, 1, products,
                            "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Vendible, Activo, Id_Familia) "
                            "VALUES (" + code + ", " +
                                bench::numberedText("Producto ", "MOD(:I * 7919, " + std::to_string(products) + ")", 6) +
                                " || ' ', 1, 1, 0); "
                                "INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, "
                                "Precio) VALUES (1, " + code + ", 'PES', 100 + MOD(:I, 900))");
        },
    });
  return *one;
}

void useDatabase(long products) { database(products).use(); }

db::Connection& raw(long products) {
  useDatabase(products);
  return database(products).raw();
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(300);
  return t;
}

void BM_QueryFirstPage(benchmark::State& state) {
  useDatabase(state.range(0));
  runtime::ScriptedUser user(patient());
  int shown = 0;
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = data::SelectRecord;
      Precios_Contratos_Elegir();
    });
    user.waitWindow("Precios_Contratos:Elegir");
    shown = user.rows("?Browse:1");
    user.press("&Cancelar");
    user.waitReturn();
  }
  state.counters["rows_shown"] = shown;
}

void BM_QueryDescriptionFilter(benchmark::State& state) {
  useDatabase(state.range(0));
  runtime::ScriptedUser user(patient());
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Precios_Contratos_Elegir();
  });
  user.waitWindow("Precios_Contratos:Elegir");
  int shown = 0;
  for (auto _ : state) {
    user.type("?Loc:FiltroDesc", kTyped);
    user.press("?AplicarFiltro");
    shown = user.rows("?Browse:1");
    user.press("?LimpiarFiltro");
  }
  user.press("&Cancelar");
  user.waitReturn();
  state.counters["rows_shown"] = shown;
}

void BM_RawFirstPage(benchmark::State& state) {
  db::Connection& connection = raw(state.range(0));
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(kRawPage).rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// The filter's pair: the containing page and the first page again, as the
// window reads both (apply, then clear).
void BM_RawDescriptionFilter(benchmark::State& state) {
  db::Connection& connection = raw(state.range(0));
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(kRawContaining, {db::SqlValue::text(std::string("%") + kTyped + "%")}).rows.size();
    connection.query(kRawPage);
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_QueryFirstPage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawFirstPage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QueryDescriptionFilter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawDescriptionFilter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::contracts

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-price-query-bench");
}
