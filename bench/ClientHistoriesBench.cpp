// A client's histories on a large database: 100,000 invoices of 10 items
// (1,000,000 items) spread over 100 clients, so that client 7 has 10,000
// items; 1,000,000 access passages over the last 1,000 days, 10,000 of them
// client 7's (about 910 in the last 91 days).
//
// - BM_SalesLoad: the sales history's load (its statement sent through the
//   SQL object, every row turned into a list row), beside BM_SalesRaw, the
//   same statement as the dialect renders it, through the db layer.
// - BM_BackFill: the statement that gives the voucher's client to items
//   without one, run before each load (nothing left to fill after the first).
// - BM_AccessLoad and BM_AccessRaw: the access history's load and its
//   statement alone.
// - BM_ReportPdfCsv: the access report of 10,000 rows, from "Go" to its end,
//   on the "PDF" printer with the CSV export; BM_RawCsvLines writes the same
//   CSV lines in a plain loop.
//
// The run makes a temporary folder with the database, removed at the end.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchRunFolder.h"
#include "clients/form/ClientAccessRows.h"
#include "clients/form/ClientSalesQuery.h"
#include "clients/form/ClientSalesRows.h"
#include "clients/form/EntradaSalida_Rpt.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

// Times the loading of two client histories and the printing of a report against plain
// equivalents, on one Firebird file built at first use. The benchmarks that touch the database
// call useDatabase before their timed loop, since it also sets up the thread connection and the
// globals. A load and its raw partner share one statement held in a function static, so both send
// the same SQL and values. The report and the CSV loop likewise share one queue of made-up rows.
constexpr runtime::Long kClient = 7;
constexpr int kVouchers = 100000;
constexpr int kItemsPerVoucher = 10;
constexpr int kPassages = 1000000;
constexpr int kClients = 100;
// Sizes the shared queue and also divides the time in both per-row counters, so the queue must
// keep exactly this many rows.
constexpr int kReportRows = 10000;

using bench::runFolder;

// Creation, the forced-writes switch and the thread connection must all name the same file, so
// each takes its settings from here. Every call returns a fresh copy: what createDatabase changes
// in its own does not reach the others.
db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "historiales.fdb").string();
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
  // The generated items all name this product.
  connection.execute("INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Id_Familia, Flag_Periodo) "
                     "VALUES ('BENCH', 'Producto de prueba', 20, 1)");
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; BEGIN WHILE (:I <= " + std::to_string(kVouchers) +
      ") DO BEGIN "
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Fecha, Imp_Total, "
      "Id_Estado_Cbte) VALUES (:I + 100000, 1, 'FA', :I, MOD(:I, " + std::to_string(kClients) +
      "), TIMESTAMP '2026-01-01 10:00:00' + MOD(:I, 300), 1000, 1); "
      "J = 1; WHILE (:J <= " + std::to_string(kItemsPerVoucher) + ") DO BEGIN "
      "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Descripcion_Producto, Cantidad, Precio, "
      "Imp_Final, Porc_Iva, Fecha_QA, Fecha_Venc) VALUES (:I + 100000, :J, 'BENCH', MOD(:I, " +
      std::to_string(kClients) + "), 'Item de prueba', 1, 100, 121, 21, DATE '2026-01-01', DATE '2026-01-31'); "
      "J = :J + 1; END I = :I + 1; END END");
  // MOD(I, 1000) sets how many days back a passage lies. Client 7 has the numbers 7, 107, 207 and
  // so on, hence passages 7, 107, up to 907 days back. Of the generated ones, only those 7 days
  // back fall in the 91-day range of accessStatement: 1,000 rows.
  connection.executeDefinition(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= " + std::to_string(kPassages) + ") DO BEGIN "
      "INSERT INTO CD_ES (Id_es, Tipo, Origen, id_tarjeta, fecha, resultado, id_controlador, id_acceso, "
      "observacion, Id_Cliente) VALUES (:I, 'Entrada', 'Molinete', 'T-' || :I, "
      "CAST(CURRENT_DATE AS TIMESTAMP) - MOD(:I, 1000) + MOD(:I, 86400) / 86400.0, 'A', 1, 2, 'Ingreso', "
      "MOD(:I, " + std::to_string(kClients) + ")); I = :I + 1; END END");
}

// The static's initialiser runs once per process, however often the library calls a benchmark
// again to settle its iteration count. The tables are registered before createDatabase asks for
// the schema, and the connection is configured before a benchmark fetches it.
void useDatabase() {
  static bool ready = [] {
    data::registerFiles();
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    pickers::registerPickerFiles();
    company::registerCompanyFiles();
    registerClientsFiles();
    dictionary::registerDataLibDictionary();
    dictionary::registerProductsDictionary();
    dictionary::registerVouchersDictionary();
    const auto start = std::chrono::steady_clock::now();
    createDatabase();
    // Loaded without forced writes, for speed; timed with them, as at a site.
    db::Connection::setFirebirdForcedWrites(settings(), true);
    // Goes to the standard error, so it stays out of results written to the standard output. The
    // time covers creation and the forced-writes switch, not the registrations.
    std::fprintf(stderr, "base de datos: %.1f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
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

// Built at the first call and then returned by reference, valid until the process ends.
const HistoryQuery& salesStatement() {
  static const HistoryQuery query = salesQuery(kClient, {}, {10}, "");
  return query;
}

void BM_SalesLoad(benchmark::State& state) {
  useDatabase();
  std::size_t rows = 0;
  for (auto _ : state) {
    // A new object per iteration, so no load starts with the rows of the one before; making and
    // destroying it is part of the time.
    ClientSalesRows sales;
    sales.fillSales(salesStatement(), 'V');
    rows = sales.sales().records();
  }
  state.counters["filas"] = static_cast<double>(rows);
}

db::SqlParams paramsOf(const HistoryQuery& query) { return data::toSqlParams(query.values); }

void BM_SalesRaw(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  // Rendered once, outside the timing; the conversion of the parameters stays inside the loop.
  const std::string sql = db::Dialect::toFirebird(salesStatement().sql);
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = connection.query(sql, paramsOf(salesStatement())).rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["filas"] = static_cast<double>(rows);
}

// The generated items already have a client, so this times the search for items to fill rather
// than the writing.
void BM_BackFill(benchmark::State& state) {
  useDatabase();
  const std::string statement = backFillStatement(kClient);
  for (auto _ : state) benchmark::DoNotOptimize(data::SQL.EXEC(statement));
}

// Both ends count, so today minus 90 to today spans 91 days. The static fixes the dates at first
// use, which keeps the load and the raw query on the same range even if midnight passes between
// them.
const HistoryQuery& accessStatement() {
  static const HistoryQuery query = ClientAccessRows::query(kClient, runtime::today() - 90, runtime::today());
  return query;
}

void BM_AccessLoad(benchmark::State& state) {
  useDatabase();
  std::size_t rows = 0;
  for (auto _ : state) {
    ClientAccessRows access;
    access.fill(accessStatement());
    rows = access.queue().records();
  }
  state.counters["filas"] = static_cast<double>(rows);
}

void BM_AccessRaw(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  const std::string sql = db::Dialect::toFirebird(accessStatement().sql);
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = connection.query(sql, paramsOf(accessStatement())).rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["filas"] = static_cast<double>(rows);
}

// Filled at the first call, which both callers make before their timed loop. The reference is not
// const, and whatever changes the rows changes them for both benchmarks.
runtime::Queue& reportRows() {
  static runtime::Queue rows = [] {
    runtime::Queue q = ClientAccessRows::makeQueue();
    for (int n = 1; n <= kReportRows; ++n) {
      q.clearBuffer();
      // A bare 0 is also a null pointer constant; the typed zero can only be an index. Fields
      // count from 0, while records, as BM_RawCsvLines reads them, count from 1.
      q.assign(std::size_t{0}, runtime::Value(static_cast<long long>(n)));
      q.assign(1, runtime::Value(std::string("Entrada")));
      q.assign(2, runtime::Value(std::string("Molinete")));
      q.assign(3, runtime::Value("T-" + std::to_string(n)));
      q.assign(4, runtime::Value(static_cast<long long>(runtime::today())));
      q.assign(5, runtime::Value(std::string("A")));
      q.assign(6, runtime::Value(1LL));
      q.assign(7, runtime::Value(2LL));
      q.assign(8, runtime::Value(std::string("Ingreso por molinete principal")));
      q.assign(9, runtime::Value(std::string("08:15:00")));
      q.add();
    }
    return q;
  }();
  return rows;
}

// These are upper limits, not pauses: raising them adds no time to a step that ends sooner.
runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

void BM_ReportPdfCsv(benchmark::State& state) {
  useDatabase();
  runtime::Queue& rows = reportRows();
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    // The script's steps depend on their order: the window must be up before the export is ticked,
    // and ticked before the run starts. Opening the window and answering its messages are timed
    // too.
    user.call([&rows] { EntradaSalida_Rpt(rows, runtime::today() - 90, runtime::today()); });
    user.waitWindow("EntradaSalida:RPT");
    user.check("?LOC:EXPORTAR", true);
    user.press("?PAUSE");
    user.answer("&Aceptar");
    user.answer("Cancelar");
    // Without this wait the next iteration could start a report while this one is still ending.
    user.waitReturn();
  }
  // The flags give the inverse of rows × iterations / time, in seconds per row. Three iterations
  // of 2 s make 30,000 rows in 6 s, or 0.0002 s, which the console prints as 200u.
  state.counters["por_fila_us"] =
      benchmark::Counter(static_cast<double>(kReportRows), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_RawCsvLines(benchmark::State& state) {
  runtime::Queue& rows = reportRows();
  const std::filesystem::path file = runFolder() / "crudo.csv";
  for (auto _ : state) {
    // Opened afresh and truncated each time; the stream closes at the end of the iteration, so the
    // last flush is timed.
    std::ofstream out(file, std::ios::trunc);
    out << "Codigo;Tipo;Origen;Tarjeta;Fecha;Resultado;Controlador;Acceso;Observacion\r\n";
    for (std::size_t n = 1; n <= rows.records(); ++n) {
      // Stops before field 9, the time of day, to match the nine headings.
      for (std::size_t f = 0; f < 9; ++f) out << (f ? ";" : "") << rows.cell(n, f).toText();
      out << "\r\n";
    }
  }
  state.counters["por_fila_us"] =
      benchmark::Counter(static_cast<double>(kReportRows), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

// Real time, because the CPU time of this thread would leave out waiting for the disk.
BENCHMARK(BM_SalesLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SalesRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BackFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AccessLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AccessRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
// A fixed count of 3 spares the trial runs the library would otherwise make to choose one.
BENCHMARK(BM_ReportPdfCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawCsvLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::clients

// Paths are worked out inside functions, not in global initialisers, so nothing asks for the run
// folder before this call.
int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-histories-bench");
}
