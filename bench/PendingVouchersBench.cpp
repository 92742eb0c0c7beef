// The pending vouchers of the user on CBTES and TRANSACCIONES of 1,000,000
// rows each (ids from 1,000 on; the demo vouchers below). Every row belongs
// to one of about a thousand users; user 77, whose security row blocks on
// pending vouchers, recorded every thousandth row, and every tenth of those
// (100 invoices) is still pending and a year old; the rest of theirs are
// settled.
//
// - BM_PendingWindow: the window's call with 30 days, from the call to its
//   return once "&Salir" is pressed, listing the 100 invoices.
// - BM_PendingRaw: the same statement, as the dialect renders it for
//   Firebird, through the db layer, every row read.
//
// Before the first run the engine's plan of the statement is read (through
// the client library's statement information) and printed; the run fails
// when the plan does not use the key on Transacciones.Id_Usuario.
//
// The run makes a temporary folder with the database, removed at the end.
// Report real time: the window runs on a thread of its own.

#include <ibase.h>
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
#include "vouchers/operations/Usuarios_Cbtes_Pendientes.h"

namespace kantova::vouchers {
namespace {

constexpr int kRows = 1000000;
constexpr int kFirstId = 1000;
constexpr runtime::Long kUser = 77;
constexpr runtime::Short kDays = 30;
constexpr runtime::Long kPending = 100;

using bench::runFolder;

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "pendientes.fdb").string();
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
  connection.execute("INSERT INTO SEG_USER (No, Nombre, Bloquear_Cbtes_Pendientes) VALUES (?, 'Prueba', 1)",
                     {db::SqlValue::integer(kUser)});
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = " + std::to_string(kFirstId) + "; DECLARE U INTEGER; BEGIN WHILE (:I < " +
      std::to_string(kFirstId + kRows) +
      ") DO BEGIN "
      "U = CASE WHEN MOD(:I, 1000) = 0 THEN " + std::to_string(kUser) + " ELSE 100 + MOD(:I, 997) END; "
      "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES "
      "(:I, 'Venta', TIMESTAMP '2025-12-01 10:00:00', :U); "
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, Fecha, "
      "Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento) VALUES (:I, 1, 'FA', :I, MOD(:I, 5000), 'Cliente', "
      "TIMESTAMP '2025-12-01 10:00:00', 100, 100, CASE WHEN MOD(:I, 10000) = 0 THEN 1 ELSE 2 END, 0); "
      "I = :I + 1; END END");
  // The indexes were made on empty tables: their statistics are brought up
  // to date, as on a working database, so that the optimizer sees how few
  // rows one user has.
  const db::QueryResult indexes = connection.query(
      "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('CBTES', 'TRANSACCIONES')");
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
    data::Security.setUser(kUser, "Prueba", 0);
    return true;
  }();
  (void)ready;
}

std::string statusText(const ISC_STATUS* status) {
  char buffer[512];
  std::string text;
  const ISC_STATUS* vector = status;
  while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
    text += std::string(text.empty() ? "" : " ") + buffer;
  return text;
}

// The engine's plan of `sql`, prepared on an attachment of its own; the
// engine's error text when it cannot be prepared.
std::string firebirdPlan(const std::string& database, const std::string& sql) {
  ISC_STATUS_ARRAY status{};
  isc_db_handle attachment = 0;
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  dpb += static_cast<char>(isc_dpb_user_name);
  dpb += static_cast<char>(6);
  dpb += "SYSDBA";
  if (isc_attach_database(status, 0, database.c_str(), &attachment, static_cast<short>(dpb.size()), dpb.data()))
    return "(sin conexión) " + statusText(status);
  isc_tr_handle transaction = 0;
  isc_stmt_handle statement = 0;
  std::string plan;
  if (isc_start_transaction(status, &transaction, 1, &attachment, 0, nullptr) ||
      isc_dsql_allocate_statement(status, &attachment, &statement) ||
      isc_dsql_prepare(status, &transaction, &statement, 0, sql.c_str(), SQL_DIALECT_V6, nullptr)) {
    plan = "(sin plan) " + statusText(status);
  } else {
    char item = isc_info_sql_get_plan;
    char buffer[8192] = {};
    if (isc_dsql_sql_info(status, &statement, 1, &item, sizeof buffer, buffer) == 0 &&
        buffer[0] == isc_info_sql_get_plan) {
      const int length = static_cast<int>(isc_vax_integer(buffer + 1, 2));
      plan.assign(buffer + 3, static_cast<std::size_t>(length));
    }
  }
  if (statement)
    isc_dsql_free_statement(status, &statement, DSQL_drop);
  if (transaction)
    isc_commit_transaction(status, &transaction);
  isc_detach_database(status, &attachment);
  return plan;
}

std::string firebirdStatement() { return db::Dialect::toFirebird(pendingVouchersStatement()); }

// Checked once: a plan that reads Transacciones without its user key would
// make every measure below meaningless.
bool planUsesUserKey(benchmark::State& state) {
  static const std::string plan = firebirdPlan(settings().database, firebirdStatement());
  static const bool printed = [] {
    std::fprintf(stderr, "Plan: %s\n", plan.c_str());
    return true;
  }();
  (void)printed;
  if (plan.find("PORUSUARIO") != std::string::npos)
    return true;
  state.SkipWithError(("el plan no usa la clave de Transacciones.Id_Usuario: " + plan).c_str());
  return false;
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

void BM_PendingWindow(benchmark::State& state) {
  useDatabase();
  if (!planUsesUserKey(state))
    return;
  runtime::ScriptedUser user(patient());
  runtime::Long listed = 0;
  for (auto _ : state) {
    user.call([&listed] { listed = Usuarios_Cbtes_Pendientes(kDays); });
    user.waitWindow("Usuarios:Cbtes_Pendientes");
    user.press("&Salir");
    user.waitReturn();
  }
  state.counters["listados"] = static_cast<double>(listed);
  if (listed != kPending)
    state.SkipWithError("la ventana no listó los 100 comprobantes pendientes");
}

void BM_PendingRaw(benchmark::State& state) {
  useDatabase();
  if (!planUsesUserKey(state))
    return;
  db::Connection& connection = db::ThreadConnection::get();
  const std::string sql = firebirdStatement();
  std::size_t listed = 0;
  for (auto _ : state) {
    const db::QueryResult rows =
        connection.query(sql, {db::SqlValue::integer(kUser), db::SqlValue::integer(kDays)});
    listed = rows.rows.size();
    benchmark::DoNotOptimize(listed);
  }
  state.counters["listados"] = static_cast<double>(listed);
}

BENCHMARK(BM_PendingWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PendingRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::vouchers

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-pending-vouchers-bench");
}
