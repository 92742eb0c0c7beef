// The application editor "Cbtes_Aplica" filtering by destination over
// 1,000,000 application rows, 5 of which arrive at the destination.
//
// - BM_EditorFilterByDestination: the destination typed and accepted on the
//   open window: both vouchers read, the three lists filtered and their
//   first pages shown.
// - BM_EditorFilterRaw: the raw indexed query of the rows arriving at the
//   destination, in the list's order, every row read.
// - BM_EditorFilterRawPlain: the same rows in no order, the floor.
//
// The run makes a temporary folder with the database, removed at the end.
// Report real time: the window runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchRunFolder.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "vouchers/operations/Cbtes_Aplica.h"

namespace kantova::vouchers {
namespace {

// 1,000,000 application rows: voucher kFirst + i settled by voucher
// kFirstSettling + i / 5, so that each settling voucher has 5 rows arriving
// at it, spread over the whole table in the list's key order.
constexpr int kRows = 1'000'000;
constexpr int kPerSettling = 5;
constexpr int kFirst = 1'000'000;
constexpr int kFirstSettling = 3'000'000;
constexpr int kDestination = kFirstSettling + kRows / kPerSettling / 2;

using bench::runFolder;

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "aplicaciones.fdb").string();
  return s;
}

void createDatabase() {
  db::ConnectionSettings s = settings();
  s.forcedWrites = false;
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  frame::loadFrameDemoData(connection);
  dictionary::loadVouchersDictionaryDemoData(connection);
  const std::string destination = std::to_string(kDestination);
  connection.executeDefinition(
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, Fecha, "
      "Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento) VALUES (" + destination + ", 1, 'RC', 1, 3, 'Cliente', "
      "TIMESTAMP '2026-11-20 10:00:00', 500, 0, 2, 0)");
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (:I < " + std::to_string(kRows) + ") DO BEGIN "
      "INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) VALUES (" +
      std::to_string(kFirst) + " + :I, 1, " + std::to_string(kFirstSettling) + " + :I / " +
      std::to_string(kPerSettling) + ", 1, 0, 100); I = :I + 1; END END");
  // The indexes were made on an empty table: their statistics are brought up
  // to date, as on a working database.
  const db::QueryResult indexes = connection.query(
      "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CBTES_APLICA'");
  for (const db::SqlRow& index : indexes.rows)
    connection.executeDefinition("SET STATISTICS INDEX " + *index[0]);
}

void useDatabase() {
  static bool ready = [] {
    data::registerFiles();
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    pickers::registerPickerFiles();
    company::registerCompanyFiles();
    clients::registerClientsFiles();
    dictionary::registerVouchersDictionary();
    createDatabase();
    // Loaded without forced writes, for speed; timed with them, as at a site.
    db::Connection::setFirebirdForcedWrites(settings(), true);
    db::ThreadConnection::configure(settings());
    frame::XPARAM.setInteractive(false);
    frame::XPARAM.Load();
    data::GLO.MotorDB = std::string("FIREBIRD");
    data::GLO.ID_EMPRESA = 1;
    data::Security.setUser(-1, "Administrador", 0);
    return true;
  }();
  (void)ready;
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

// The destination typed and accepted: both vouchers read and the three lists
// filtered, each showing its first page.
void BM_EditorFilterByDestination(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  user.call([] { Cbtes_Aplica(""); });
  user.waitWindow("Cbtes_Aplica");
  int rows = 0;
  for (auto _ : state) {
    user.type("?LOC:DESTINO", std::to_string(kDestination));
    rows = user.rows("?Browse:1");
  }
  if (rows != kPerSettling)
    state.SkipWithError("the list does not show the destination's rows");
  state.counters["filas"] = rows;
  user.key("Esc");
  user.waitReturn();
}

// The rows arriving at the destination, in the list's order, through its
// index.
void BM_EditorFilterRaw(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  std::size_t rows = 0;
  for (auto _ : state) {
    const db::QueryResult result = connection.query(
        "SELECT Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe FROM CBTES_APLICA WHERE Id_Trans_D = ? "
        "ORDER BY Id_Trans_D, Id_Trans, Item, Item_D",
        {db::SqlValue::integer(kDestination)});
    rows = result.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["filas"] = static_cast<double>(rows);
}

void BM_EditorFilterRawPlain(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  std::size_t rows = 0;
  for (auto _ : state) {
    const db::QueryResult result = connection.query(
        "SELECT Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe FROM CBTES_APLICA WHERE Id_Trans_D = ?",
        {db::SqlValue::integer(kDestination)});
    rows = result.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["filas"] = static_cast<double>(rows);
}
BENCHMARK(BM_EditorFilterRawPlain)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_EditorFilterByDestination)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditorFilterRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::vouchers

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-application-editor-bench");
}
