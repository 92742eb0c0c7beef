// The phone-type picker (Tab_Tel_Tipos:Elegir) over a large TAB_TEL_TIPOS,
// driven by a scripted user as a person would, beside the raw cost of the
// statements each action needs, run by the engine alone:
//
// - opening and closing, timed together (the call until the first page
//   shows, then "Cancelar" until the call returns), beside the same
//   statements the frame runs for it (the customisation and list-format
//   reads, the picker's own first page, the entry and exit audit rows) in
//   one transaction each way through plain SOCI, each statement prepared
//   once as the frame keeps its own;
// - the picker's first page alone, with the picker's own statement text and
//   row count, through plain SOCI in one transaction and through the
//   project's Connection, so that the Connection's own share shows;
// - a text typed into the filter locator of "Por Descripción", beside the
//   picker's own locator statement through plain SOCI and through
//   Connection;
// - a text typed into the "contains" locator of the "(+)" tab, searched
//   through the whole table (a text no description holds), beside the one
//   raw statement.
//
// The statements the raw benchmarks run are checked against the picker's
// statement log once per size, so that a change in the picker's statements
// fails the benchmark instead of comparing it with something else.
//
// Each run makes a temporary folder of its own (the frame keeps its settings
// file in the working folder) with one database per size, loaded with forced
// writes off and then switched to forced writes, as a site's database runs;
// the folder is removed when the run ends. Sizes: 10,000, 100,000 and
// 1,000,000 rows (the largest takes some seconds to load). Report real time:
// the window runs on a thread of its own, so the CPU column shows the
// benchmark's waiting thread only.

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchRunFolder.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "frame/services/XParamClass.h"
#include "pickers/Tab_Tel_Tipos_Elegir.h"
#include "dictionary/pickers/PickerFiles.h"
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

// SOCI starts Firebird transactions with the engine's default parameter
// block (snapshot, read-write). The raw statements run in the same kind of
// transaction the project's Connection starts (read committed, read-only for
// reads), so the comparison is of the statements, not of the transaction:
// the transaction is started here and handed to the SOCI session through its
// backend's handle, which only an explicit instantiation may name.
isc_tr_handle soci::firebird_session_backend::*benchTransactionMember();

template <isc_tr_handle soci::firebird_session_backend::*Member>
struct BenchTransactionAccess {
  friend isc_tr_handle soci::firebird_session_backend::*benchTransactionMember() { return Member; }
};
template struct BenchTransactionAccess<&soci::firebird_session_backend::trhp_>;

namespace kantova::pickers {
namespace {

// Starts a read-committed transaction on a plain SOCI session; the
// session's commit() ends it.
void beginRaw(soci::session& sql, bool readOnly) {
  auto* backend = static_cast<soci::firebird_session_backend*>(sql.get_backend());
  isc_tr_handle& handle = backend->*benchTransactionMember();
  const char tpb[] = {isc_tpb_version3, static_cast<char>(readOnly ? isc_tpb_read : isc_tpb_write),
                      isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
  ISC_STATUS_ARRAY status;
  if (handle != 0 || isc_start_transaction(status, &handle, 1, &backend->dbhp_, sizeof tpb, tpb))
    throw std::runtime_error("no se pudo iniciar la transacción de la sentencia directa");
}

const char* kCaption = "Elegir tipo telefono";
const char* kProcedure = "Tab_Tel_Tipos:Elegir";

// The statements the frame and the picker run for the actions measured, as
// the connection sends them to the engine (checked against the picker's
// statement log before anything is timed, see checkStatements). The page is
// as tall as the list plus one row, which tells whether more follow.
const char* kCustomisationSql =
    "SELECT FIRST 1 Id_Ventana, Titulo, Fuente, Fuente_Tamanio, Fuente_Color, Fuente_Estilo, Fuente_Charset "
    "FROM xVentanas WHERE Id_Ventana = ? ORDER BY Id_Ventana";
const char* kAuditEntrySql =
    "INSERT INTO SEG_AUDITORIA (ID_AUDITORIA, ID_USUARIO, PROCEDIMIENTO, VENTANA, SOLICITUD, INGRESO) "
    "VALUES (?, ?, ?, ?, ?, ?)";
const char* kPageSql =
    "SELECT FIRST 11 A.ID_TIPO_TEL, A.DESCRIPCION FROM TAB_TEL_TIPOS A ORDER BY A.DESCRIPCION, A.ID_TIPO_TEL";
const char* kListFormatSql =
    "SELECT FIRST 1 APLICACION, PROCEDIMIENTO, ID_USUARIO, NRO_LISTA, NRO_FORMATO, NOMBRE, CAMPOS, FORMATO "
    "FROM XLISTAS_FORMATOS WHERE APLICACION = ? AND PROCEDIMIENTO = ? AND ID_USUARIO = ? AND NRO_LISTA = ? "
    "AND NRO_FORMATO = ? ORDER BY APLICACION, PROCEDIMIENTO, ID_USUARIO, NRO_LISTA, NRO_FORMATO";
const char* kAuditExitSql = "UPDATE SEG_AUDITORIA SET RESPUESTA = ?, EGRESO = ? WHERE ID_AUDITORIA = ?";
const char* kStartingWithSql =
    "SELECT FIRST 11 A.ID_TIPO_TEL, A.DESCRIPCION FROM TAB_TEL_TIPOS A WHERE A.DESCRIPCION STARTING WITH ? "
    "ORDER BY A.DESCRIPCION, A.ID_TIPO_TEL";
// The "contains" search as one statement: the picker's page statement with
// the text and nothing else.
const char* kContainingSql =
    "SELECT FIRST 11 A.ID_TIPO_TEL, A.DESCRIPCION FROM TAB_TEL_TIPOS A WHERE A.DESCRIPCION CONTAINING ? "
    "ORDER BY A.DESCRIPCION, A.ID_TIPO_TEL";
constexpr std::size_t kPageRows = 11;
const char* kUserId = "-1";

// The run's own folder, removed when the program ends.
using bench::runFolder;

std::string databasePath(long rows) { return (runFolder() / ("picker-" + std::to_string(rows) + ".fdb")).string(); }

// The description of row n: the numbers scattered so that description order
// is not code order.
std::string description(long n, long rows) {
  char text[32];
  std::snprintf(text, sizeof text, "Tipo %07ld", (n * 7919) % rows);
  return text;
}

// The text typed for the i-th keystroke: a description without its last two
// digits, so that each matches a hundred rows (or fewer at the end).
std::string target(std::size_t i, long rows) {
  std::string text = description(static_cast<long>((i * 104729) % static_cast<std::size_t>(rows)), rows);
  return text.substr(0, text.size() - 2);
}

// A text inside no description: the "contains" search reads the whole table.
const char* kNowhere = "zzz";

void registerFilesOnce() {
  static bool done = [] {
    data::registerFiles();
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    registerPickerFiles();
    return true;
  }();
  (void)done;
}

db::ConnectionSettings settingsFor(long rows) {
  db::ConnectionSettings settings;
  settings.database = databasePath(rows);
  return settings;
}

// Switches a database to forced writes: every commit waits for the disk.
void forceWrites(const std::string& path) {
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  const std::string user = "SYSDBA";
  dpb += static_cast<char>(isc_dpb_user_name);
  dpb += static_cast<char>(user.size());
  dpb += user;
  dpb += static_cast<char>(isc_dpb_force_write);
  dpb += static_cast<char>(4);
  dpb.append(std::string_view("\x01\0\0\0", 4));
  ISC_STATUS_ARRAY status;
  isc_db_handle database = 0;
  if (isc_attach_database(status, 0, path.c_str(), &database, static_cast<short>(dpb.size()), dpb.data()))
    throw std::runtime_error("no se pudo activar la escritura forzada en " + path);
  isc_detach_database(status, &database);
}

void createDatabase(long rows) {
  db::ConnectionSettings settings = settingsFor(rows);
  settings.forcedWrites = false;
  std::fprintf(stderr, "Creando %s con %ld filas...\n", settings.database.c_str(), rows);
  db::Connection::createFirebirdDatabase(settings);
  {
    db::Connection connection = db::Connection::open(settings);
    data::SchemaCreator::createAll(connection);
    frame::loadFrameDemoData(connection);
    const char* insertSql = "INSERT INTO TAB_TEL_TIPOS (ID_TIPO_TEL, DESCRIPCION) VALUES (?, ?)";
    connection.begin();
    db::Statement insert = connection.prepare(insertSql, {.native = true});
    for (long n = 0; n < rows; ++n) {
      char code[24];
      std::snprintf(code, sizeof code, "T%07ld", n);
      insert.execute({db::SqlValue::text(code), db::SqlValue::text(description(n, rows))});
      if (n % 100000 == 99999) {
        insert.close();
        connection.commit();
        connection.begin();
        insert = connection.prepare(insertSql, {.native = true});
      }
    }
    insert.close();
    connection.commit();
  }
  forceWrites(settings.database);
}

// Points every thread at the database of that size, creating it first when
// missing, and reads the frame's parameters from it.
void useDatabase(long rows) {
  registerFilesOnce();
  static long current = 0;
  if (current == rows)
    return;
  if (!std::filesystem::exists(databasePath(rows)))
    createDatabase(rows);
  if (db::ThreadConnection::isOpen())
    db::ThreadConnection::close();
  db::ThreadConnection::configure(settingsFor(rows));
  frame::XPARAM.clear();
  frame::XPARAM.setInteractive(false);
  frame::XPARAM.Load();
  data::GLO.MotorDB = std::string("FIREBIRD");
  current = rows;
}

// The raw statements use connections of their own per size, kept to the end
// of the process: the embedded engine shuts down before static destructors
// run.
db::Connection& rawConnection(long rows) {
  static std::map<long, db::Connection*> connections;
  db::Connection*& found = connections[rows];
  if (found == nullptr) {
    useDatabase(rows);
    found = new db::Connection(db::Connection::open(settingsFor(rows)));
  }
  return *found;
}

soci::session& rawSession(long rows) {
  static std::map<long, soci::session*> sessions;
  soci::session*& found = sessions[rows];
  if (found == nullptr) {
    useDatabase(rows);
    found = new soci::session(soci::firebird, "service=" + databasePath(rows) + " user=SYSDBA charset=UTF8");
    int forced = 0;
    *found << "SELECT MON$FORCED_WRITES FROM MON$DATABASE", soci::into(forced);
    found->commit();
    if (forced != 1)
      throw std::runtime_error("la base " + databasePath(rows) + " no tiene la escritura forzada activa");
  }
  return *found;
}

// A search through a million rows on a busy machine takes seconds: the
// scripted user waits for it rather than failing the run.
runtime::ScriptTimeouts patientTimeouts() {
  runtime::ScriptTimeouts timeouts;
  timeouts.window = std::chrono::seconds(120);
  timeouts.settle = std::chrono::seconds(120);
  timeouts.answer = std::chrono::seconds(120);
  timeouts.call = std::chrono::seconds(120);
  return timeouts;
}

void startPicker(runtime::ScriptedUser& user) {
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Tab_Tel_Tipos_Elegir();
  });
}

void closePicker(runtime::ScriptedUser& user) {
  user.press("Cancelar");
  user.waitReturn();
}

// Shows the statements of one opening and closing (KANTOVA_BENCH_SQL=1).
void showStatements(long rows) {
  useDatabase(rows);
  runtime::ScriptedUser user(patientTimeouts());
  user.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
  startPicker(user);
  user.waitWindow(kCaption);
  user.type("?TTEL:DESCRIPCION", target(1, rows));
  user.press("(+)");
  user.type("?TTEL:DESCRIPCION:2", kNowhere);
  closePicker(user);
  user.runOnHost([] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries()) {
      std::string params;
      for (const std::string& p : entry.params)
        params += " [" + p + "]";
      std::fprintf(stderr, "%s%s\n   -> %s\n", entry.callerSql.c_str(), params.c_str(), entry.sentSql.c_str());
    }
  });
}

// Checks that the raw benchmarks run the picker's own statements: one
// opening, a filter keystroke and closing, then the texts in the log.
bool checkStatements(long rows) {
  useDatabase(rows);
  runtime::ScriptedUser user(patientTimeouts());
  user.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
  startPicker(user);
  user.waitWindow(kCaption);
  user.type("?TTEL:DESCRIPCION", target(1, rows));
  closePicker(user);
  bool ok = true;
  user.runOnHost([&ok] {
    const db::StatementLog& log = db::ThreadConnection::get().statementLog();
    for (const char* sql :
         {kCustomisationSql, kAuditEntrySql, kPageSql, kListFormatSql, kAuditExitSql, kStartingWithSql}) {
      if (log.containsCallerSql(sql))
        continue;
      std::fprintf(stderr, "El selector ya no ejecuta: %s\n", sql);
      ok = false;
    }
  });
  return ok;
}

// A new audit id per opening: fourteen digits and six more, as the audit's own.
std::string rawAuditId() {
  static long next = 0;
  char id[32];
  std::snprintf(id, sizeof id, "20260101000000%06ld", ++next % 1000000);
  return id;
}

std::tm rawNow() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return parts;
}

// What the frame reads and writes to open and close the picker, through
// plain SOCI: one transaction to open, one to close. The five statements are
// prepared once, before the timing, as the frame's file managers keep
// theirs; each opening binds its own audit id and time.
void BM_RawOpenCloseSoci(benchmark::State& state) {
  soci::session& sql = rawSession(state.range(0));
  const std::string procedure = kProcedure;
  const std::string caption = kCaption;
  const std::string application = "KANTOVA";
  int user = std::stoi(kUserId);
  int request = data::SelectRecord;
  int response = data::RequestCancelled;
  int list = 1;
  int slot = 2;
  std::string id = rawAuditId();
  std::tm now = rawNow();
  soci::row customisation;
  soci::row format;
  std::vector<std::string> codes(kPageRows), descriptions(kPageRows);
  soci::statement readCustomisation = (sql.prepare << kCustomisationSql, soci::into(customisation), soci::use(procedure));
  soci::statement writeEntry = (sql.prepare << kAuditEntrySql, soci::use(id), soci::use(user), soci::use(procedure),
                                soci::use(caption), soci::use(request), soci::use(now));
  soci::statement readPage = (sql.prepare << kPageSql, soci::into(codes), soci::into(descriptions));
  soci::statement readFormat = (sql.prepare << kListFormatSql, soci::into(format), soci::use(application),
                                soci::use(procedure), soci::use(user), soci::use(list), soci::use(slot));
  soci::statement writeExit = (sql.prepare << kAuditExitSql, soci::use(response), soci::use(now), soci::use(id));
  // Preparing started the session's own transaction: it ends here, so that
  // each opening starts its own.
  sql.commit();
  std::size_t fetched = 0;
  for (auto _ : state) {
    id = rawAuditId();
    now = rawNow();
    {
      beginRaw(sql, false);
      readCustomisation.execute(true);
      writeEntry.execute(true);
      codes.resize(kPageRows);
      descriptions.resize(kPageRows);
      readPage.execute(true);
      fetched = codes.size();
      readFormat.execute(true);
      sql.commit();
    }
    {
      beginRaw(sql, false);
      writeExit.execute(true);
      sql.commit();
    }
  }
  if (fetched != kPageRows)
    state.SkipWithError("the first page is not full");
}

// Opening and closing, timed together: the call until the first page shows,
// then "Cancelar" until the call returns.
void BM_PickerOpenClose(benchmark::State& state) {
  const long rows = state.range(0);
  useDatabase(rows);
  runtime::ScriptedUser user(patientTimeouts());
  int shown = 0;
  for (auto _ : state) {
    startPicker(user);
    user.waitWindow(kCaption);
    shown = user.rows();
    closePicker(user);
  }
  if (shown == 0)
    state.SkipWithError("the first page is empty");
  state.counters["rows_shown"] = shown;
}

void BM_RawPageSoci(benchmark::State& state) {
  soci::session& sql = rawSession(state.range(0));
  std::vector<std::string> codes(kPageRows), descriptions(kPageRows);
  soci::statement readPage = (sql.prepare << kPageSql, soci::into(codes), soci::into(descriptions));
  sql.commit();
  std::size_t fetched = 0;
  for (auto _ : state) {
    beginRaw(sql, true);
    codes.resize(kPageRows);
    descriptions.resize(kPageRows);
    readPage.execute(true);
    sql.commit();
    fetched = codes.size();
  }
  if (fetched != kPageRows)
    state.SkipWithError("the first page is not full");
}

void BM_RawPageConnection(benchmark::State& state) {
  db::Connection& connection = rawConnection(state.range(0));
  std::size_t fetched = 0;
  for (auto _ : state) {
    db::QueryResult page = connection.query(kPageSql);
    fetched = page.rows.size();
  }
  if (fetched != kPageRows)
    state.SkipWithError("the first page is not full");
}

// A text typed into the filter locator of "Por Descripción" and accepted: the
// list keeps the rows that begin with it. Each iteration types a new text,
// so that every one refills the list.
void BM_PickerFilterKey(benchmark::State& state) {
  const long rows = state.range(0);
  useDatabase(rows);
  runtime::ScriptedUser user(patientTimeouts());
  startPicker(user);
  user.waitWindow(kCaption);
  std::size_t i = 0;
  std::string typed;
  for (auto _ : state) {
    typed = target(i++, rows);
    user.type("?TTEL:DESCRIPCION", typed);
  }
  const int listed = user.rows();
  std::string first = listed > 0 ? user.cell(1, 2) : std::string();
  closePicker(user);
  if (listed == 0 || first.rfind(typed, 0) != 0)
    state.SkipWithError(("the list does not begin with " + typed + ": " + first).c_str());
}

void BM_RawStartingWithSoci(benchmark::State& state) {
  const long rows = state.range(0);
  soci::session& sql = rawSession(rows);
  std::size_t i = 0;
  std::string text;
  std::vector<std::string> codes(kPageRows), descriptions(kPageRows);
  soci::statement search = (sql.prepare << kStartingWithSql, soci::into(codes), soci::into(descriptions), soci::use(text));
  sql.commit();
  std::size_t fetched = 0;
  for (auto _ : state) {
    text = target(i++, rows);
    beginRaw(sql, true);
    codes.resize(kPageRows);
    descriptions.resize(kPageRows);
    search.execute(true);
    sql.commit();
    fetched = codes.size();
  }
  if (fetched == 0)
    state.SkipWithError("nothing found");
}

void BM_RawStartingWithConnection(benchmark::State& state) {
  const long rows = state.range(0);
  db::Connection& connection = rawConnection(rows);
  std::size_t i = 0;
  std::size_t fetched = 0;
  for (auto _ : state) {
    db::QueryResult page = connection.query(kStartingWithSql, {db::SqlValue::text(target(i++, rows))});
    fetched = page.rows.size();
  }
  if (fetched == 0)
    state.SkipWithError("nothing found");
}

// A text typed into the "(+)" tab's locator that no description holds: the
// search goes through the whole table. The texts differ from one iteration
// to the next so that each is searched anew.
std::string nowhere(std::size_t i) { return std::string(kNowhere) + static_cast<char>('a' + i % 26); }

void BM_PickerContains(benchmark::State& state) {
  const long rows = state.range(0);
  useDatabase(rows);
  runtime::ScriptedUser user(patientTimeouts());
  startPicker(user);
  user.waitWindow(kCaption);
  user.press("(+)");
  std::size_t i = 0;
  for (auto _ : state)
    user.type("?TTEL:DESCRIPCION:2", nowhere(i++));
  const int listed = user.rows();
  closePicker(user);
  if (listed != 0)
    state.SkipWithError("the search found rows it should not");
}

void BM_RawContainsSoci(benchmark::State& state) {
  soci::session& sql = rawSession(state.range(0));
  std::size_t i = 0;
  std::string text;
  std::vector<std::string> codes(kPageRows), descriptions(kPageRows);
  soci::statement search = (sql.prepare << kContainingSql, soci::into(codes), soci::into(descriptions), soci::use(text));
  sql.commit();
  std::size_t fetched = 0;
  for (auto _ : state) {
    text = nowhere(i++);
    beginRaw(sql, true);
    codes.resize(kPageRows);
    descriptions.resize(kPageRows);
    search.execute(true);
    sql.commit();
    fetched = codes.size();
  }
  if (fetched != 0)
    state.SkipWithError("the search found rows it should not");
}

// The small tables first. The contains search reads the whole table, so its
// iterations are few.
void sizes(benchmark::internal::Benchmark* b) {
  // Warmed up before the timing, on both sides: a short run is not decided
  // by one cold opening.
  b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinWarmUpTime(0.5);
}
void searchSizes(benchmark::internal::Benchmark* b) {
  sizes(b);
  b->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

BENCHMARK(BM_PickerOpenClose)->Apply(sizes);
BENCHMARK(BM_RawOpenCloseSoci)->Apply(sizes);
BENCHMARK(BM_RawPageSoci)->Apply(sizes);
BENCHMARK(BM_RawPageConnection)->Apply(sizes);
BENCHMARK(BM_PickerFilterKey)->Apply(sizes);
BENCHMARK(BM_RawStartingWithSoci)->Apply(sizes);
BENCHMARK(BM_RawStartingWithConnection)->Apply(sizes);
BENCHMARK(BM_PickerContains)->Apply(searchSizes);
BENCHMARK(BM_RawContainsSoci)->Apply(searchSizes);

}  // namespace
}  // namespace kantova::pickers

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-picker-bench", []() -> std::optional<int> {
    if (std::getenv("KANTOVA_BENCH_SQL")) {
      kantova::pickers::showStatements(10000);
      return 0;
    }
    if (!kantova::pickers::checkStatements(10000))
      return 1;
    return std::nullopt;
  });
}
