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

#include "bench/BenchRunFolder.h"
#include "contracts/pickers/Precios_Contratos_Elegir.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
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

using bench::runFolder;

db::ConnectionSettings settings(long products) {
  db::ConnectionSettings s;
  s.database = (runFolder() / ("price-query-" + std::to_string(products) + ".fdb")).string();
  return s;
}

void registerOnce() {
  static bool done = [] {
    data::registerFiles();
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    dictionary::registerDataLibDictionary();
    company::registerCompanyFiles();
    dictionary::registerTreasuryDictionary();
    dictionary::registerProductsDictionary();
    return true;
  }();
  (void)done;
}

// Saleable products whose descriptions do not follow their codes, each with
// a price in the general list.
void createDatabase(long products) {
  registerOnce();
  db::ConnectionSettings s = settings(products);
  s.forcedWrites = false;
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  frame::loadFrameDemoData(connection);
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorString) "
      "VALUES (0, 'Moneda_Nacional', 'Contratos', 'Moneda nacional', 0, 'STRING', 'PES')");
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
      "VALUES (0, 'Incl_Iva_Cons_Pcios', 'Contratos', 'Incluir el IVA', 0, 'INTEGER', 0)");
  connection.execute(
      "INSERT INTO PROD_LISTAS_PRECIOS (Id_Lista_Precio, Descripcion, Flag_Permitir_Usu, Activo, Cant_Cuotas) "
      "VALUES (1, 'Lista General', 2, 1, 0)");
  connection.begin();
  db::Statement product = connection.prepare(
      "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Vendible, Activo, Id_Familia) VALUES (?, ?, 1, 1, 0)",
      {.native = true});
  db::Statement price = connection.prepare(
      "INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, Precio) VALUES (1, ?, 'PES', ?)",
      {.native = true});
  for (long n = 1; n <= products; ++n) {
    char code[16];
    char text[48];
    std::snprintf(code, sizeof code, "P%07ld", n);
    std::snprintf(text, sizeof text, "Producto %06ld ", (n * 7919) % products);
    product.execute({db::SqlValue::text(code), db::SqlValue::text(text)});
    price.execute({db::SqlValue::text(code), db::SqlValue::integer(100 + n % 900)});
  }
  product.close();
  price.close();
  connection.commit();
}

void useDatabase(long products) {
  static long current = 0;
  if (current == products)
    return;
  static std::map<long, bool> created;
  if (!created[products]) {
    createDatabase(products);
    created[products] = true;
  }
  current = products;
  db::ThreadConnection::configure(settings(products));
  frame::XPARAM.clear();
  frame::XPARAM.setInteractive(false);
  frame::XPARAM.Load();
  data::GLO.MotorDB = std::string("FIREBIRD");
}

db::Connection& raw(long products) {
  static std::map<long, db::Connection*> connections;
  useDatabase(products);
  db::Connection*& connection = connections[products];
  if (!connection)
    connection = new db::Connection(db::Connection::open(settings(products)));
  return *connection;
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
