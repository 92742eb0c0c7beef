// The vouchers of a carrier and the voucher state change on a CBTES of
// 1,000,000 rows (ids from 1,000 on; the demo vouchers below). Carrier 1
// delivers 1,000 of them, carrier 2 10,000, every other row a carrier of
// its own among 5,000.
//
// - BM_CarrierFirstPage: the first page of carrier 1's list, read again on
//   each return to its first tab, beside BM_CarrierFirstPageRaw, the same
//   page as one query through the db layer.
// - BM_CarrierTagAll: "Marcar &Todos" over carrier 2's 10,000 vouchers,
//   beside BM_CarrierTagAllRaw, the query of their ids and a SETTAG:PTRM
//   loop.
// - BM_StateChangeTagged: a run of the state change over carrier 1's 1,000
//   vouchers, tagged (from the window's call to its final report), beside
//   BM_StateChangeRaw, the same five statements per voucher, prepared once,
//   in one transaction each.
//
// The run makes a temporary folder with the database, removed at the end.
// Report real time: the windows run on a thread of their own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "vouchers/operations/Cbte_CambiarEstado.h"
#include "vouchers/pickers/Cbtes3_PorTransporte_ElegirConTag.h"

namespace kantova::vouchers {
namespace {

constexpr int kRows = 1000000;
constexpr int kFirstId = 1000;
constexpr runtime::Long kKind = 300;

using bench::runFolder;

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "estados.fdb").string();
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
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = " + std::to_string(kFirstId) + "; BEGIN WHILE (:I < " +
      std::to_string(kFirstId + kRows) +
      ") DO BEGIN "
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, Fecha, "
      "Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Transportista) VALUES (:I, 1, 'FA', :I, MOD(:I, 5000), "
      "'Cliente', DATEADD(-MOD(:I, 3650) DAY TO TIMESTAMP '2026-12-01 10:00:00'), 100, 100, 1, 0, "
      "CASE WHEN MOD(:I, 1000) = 0 THEN 1 WHEN MOD(:I, 100) = 1 THEN 2 ELSE 3 + MOD(:I, 5000) END); "
      "IF (MOD(:I, 1000) = 0) THEN BEGIN "
      "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Importe, Saldo, Id_Estado_Cbte) VALUES "
      "(:I, 1, MOD(:I, 5000), 100, 100, 1); "
      "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Descripcion_Producto, Cantidad) VALUES "
      "(:I, 1, 'GIMNASIO', 'Gimnasio', 1); END "
      "I = :I + 1; END END");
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

std::vector<runtime::Long> idsOf(runtime::Long carrier) {
  std::vector<runtime::Long> ids;
  const db::QueryResult rows = db::ThreadConnection::get().query(
      "SELECT A.Id_Trans FROM CBTES A JOIN CBTES_TIPOS B ON B.Id_Tipo_Cbte = A.Id_Tipo_Cbte "
      "WHERE B.Compromete_Factura IN (1, -1) AND A.Id_Transportista = ? AND A.Id_Estado_Cbte <> 3 ORDER BY A.Id_Trans",
      {db::SqlValue::integer(carrier)});
  for (const db::SqlRow& row : rows.rows)
    ids.push_back(std::stoi(*row[0]));
  return ids;
}

void openCarrier(runtime::ScriptedUser& user, runtime::Long carrier) {
  data::NEWTAG_PTRM(kKind);
  user.call([carrier] { Cbtes3_PorTransporte_ElegirConTag(carrier); });
  user.waitWindow("Cbtes3:PorTransporte:ElegirConTag");
}

void BM_CarrierFirstPage(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  openCarrier(user, 1);
  for (auto _ : state) {
    state.PauseTiming();
    user.tab(2);
    state.ResumeTiming();
    user.tab(1);
  }
  user.press("&Cancelar");
  user.waitReturn();
}

void BM_CarrierFirstPageRaw(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  for (auto _ : state) {
    const db::QueryResult rows = connection.query(
        "SELECT FIRST 40 A.Id_Trans, A.Id_Tipo_Cbte, A.Comprobante_Nro, A.Fecha, A.Destinatario, A.Imp_Total, "
        "A.Observacion, A.Persona_Recibe, A.Id_Transportista, B.Compromete_Stock FROM CBTES A "
        "LEFT JOIN CBTES_TIPOS B ON B.Id_Tipo_Cbte = A.Id_Tipo_Cbte WHERE (B.Compromete_Factura = 1 OR "
        "B.Compromete_Factura = -1) AND A.Id_Transportista = ? AND A.Id_Estado_Cbte <> 3 ORDER BY A.Id_Trans",
        {db::SqlValue::integer(1)});
    benchmark::DoNotOptimize(rows.rows.size());
  }
}

void BM_CarrierTagAll(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  openCarrier(user, 2);
  for (auto _ : state) {
    state.PauseTiming();
    data::NEWTAG_PTRM(kKind);
    state.ResumeTiming();
    user.press("Marcar &Todos");
  }
  state.counters["marcados"] = static_cast<double>(data::CNTTAG_PTRM(kKind));
  user.press("&Cancelar");
  user.waitReturn();
}

void BM_CarrierTagAllRaw(benchmark::State& state) {
  useDatabase();
  for (auto _ : state) {
    data::NEWTAG_PTRM(kKind);
    for (runtime::Long id : idsOf(2))
      data::SETTAG_PTRM(kKind, id);
  }
  state.counters["marcados"] = static_cast<double>(data::CNTTAG_PTRM(kKind));
}

void BM_StateChangeTagged(benchmark::State& state) {
  useDatabase();
  const std::vector<runtime::Long> ids = idsOf(1);
  runtime::ScriptedUser user(patient());
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    data::NEWTAG_PTRM(kKind);
    for (runtime::Long id : ids)
      data::SETTAG_PTRM(kKind, id);
    const std::string newState = ++round % 2 ? "5" : "1";
    state.ResumeTiming();
    user.call([] { Cbte_CambiarEstado(); });
    user.waitWindow("Cbte:CambiarEstado");
    user.type("?LOC:ID_ESTADO_CBTE", newState);
    user.press("?Cambiar");
    user.answer("&Si");
    user.answer("&Aceptar");
    user.press("&Cancelar");
    user.waitReturn();
  }
  state.counters["pendientes"] = static_cast<double>(data::CNTTAG_PTRM(kKind));
}

void BM_StateChangeRaw(benchmark::State& state) {
  useDatabase();
  const std::vector<runtime::Long> ids = idsOf(1);
  db::Connection& connection = db::ThreadConnection::get();
  std::vector<db::Statement> statements;
  for (const char* sql : {"UPDATE Clientes_CtaCte SET Id_Estado_Cbte = ? WHERE Id_Trans = ?",
                          "UPDATE Proveedores_CtaCte SET Id_Estado_Cbte = ? WHERE Id_Trans = ?",
                          "UPDATE Cajas_Mov SET Id_Estado_Mov_Caja = ? WHERE Id_Trans = ?",
                          "UPDATE Cbtes_Items SET Id_Estado_Cbte = ? WHERE Id_Trans = ?",
                          "UPDATE Cbtes SET Id_Estado_Cbte = ?, Observacion = ? WHERE Id_Trans = ?"})
    statements.push_back(connection.prepare(sql));
  int round = 0;
  for (auto _ : state) {
    const db::SqlValue newState = db::SqlValue::integer(++round % 2 ? 5 : 1);
    for (runtime::Long id : ids) {
      const db::SqlValue key = db::SqlValue::integer(id);
      connection.begin();
      for (std::size_t i = 0; i < 4; ++i)
        statements[i].execute({newState, key});
      statements[4].execute({newState, db::SqlValue::text("\r\nEstado Anterior: Pendiente"), key});
      connection.commit();
    }
  }
}

BENCHMARK(BM_CarrierFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CarrierFirstPageRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CarrierTagAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CarrierTagAllRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_StateChangeTagged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_StateChangeRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
}  // namespace kantova::vouchers

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-voucher-states-bench");
}
