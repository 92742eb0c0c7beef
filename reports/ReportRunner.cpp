/*
 * Runs one report by its id. run() checks the user against the report's user list, reads the
 * report row into the shared TRPT buffer and hands the id to one of four ways of running, picked
 * by the row's kind letter. The helpers in the unnamed namespace do the outside work and show
 * their own failure messages. The texts they need are built by public static functions that touch
 * neither window nor database. run() itself shows nothing for a blank id, a missing row, a group
 * or an unknown letter, so the caller learns of these only from the false result.
 */
#include "reports/ReportRunner.h"

#include <filesystem>
#include <fstream>

#include "dictionary/reports/TabReportesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/HelpServices.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/settings/RuntimePath.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/Reporte_Rpt.h"

namespace kantova::reports {

namespace {

using dictionary::TRPT;

// The start argument in runExternal names rp.ini a second time, so a new file name has to be set
// in both places.
constexpr std::string_view kExchangeFile = ".\\rp.ini";
constexpr std::string_view kUserLibrary = ".\\User.DLL";
constexpr std::string_view kReportWriter = "Impresor";

// The loader's codes that are shown, with their texts.
struct CallFailure {
  int code;
  const char* text;
};
// Codes without an entry, such as 4, get an empty text: runLibraryProcedure then shows no message
// and leaves only the log line.
constexpr CallFailure kCallFailures[] = {
    {-1, "Procedure name cannot be resolved in a specified .DLL"},
    {2, "File not found"},
    {3, "Path not found"},
    {5, "Attempted to load a task, not a .DLL"},
    {6, "Library requires separate data segments for each task"},
    {10, "Wrong Windows version"},
    {11, "Invalid .EXE file (DOS file or error in program header)"},
    {12, "OS/2 application"},
    {13, "DOS 4.0 application"},
    {14, "Unknown .EXE type"},
    {15, "Attempt to load an .EXE created for an earlier version of Windows."},
    {16, "Attempt to load a second instance of an .EXE file containing multiple,writeable data segments."},
    {17, "EMS memory error on the second loading of a .DLL"},
    {18, "Attempt to load a protected-mode-only application while Windows is running in Real mode"},
};

// Writes the exchange file, then starts the writer. True means that the writer was started, not
// that the report was printed.
bool runExternal(const std::string& reportId) {
  const runtime::ResolvedPath file = runtime::RuntimePath::resolve(kExchangeFile);
  if (!file.ok()) {
    runtime::message("No se pudo escribir " + std::string(kExchangeFile) + ": " + file.error, "Error",
                     runtime::MessageIcon::Exclamation);
    return false;
  }
  // The result of the removal is dropped because there may be no earlier file, and an old one that
  // stays is emptied by the truncating open below.
  std::error_code ignored;
  std::filesystem::remove(file.path, ignored);
  // Binary mode keeps the CR LF pairs of exchangeFile as they are; text mode on Windows would turn
  // each into CR CR LF.
  std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
  out << ReportRunner::exchangeFile(reportId, runtime::clip(data::GLO.OwnerName.get()),
                                    runtime::clip(data::GLO.OwnerNameVelk.get()));
  // Closing flushes the buffered text, so the one test after it covers a failed open, write or
  // flush. It also has to come before the launch, or the writer could find a file that is still
  // incomplete.
  out.close();
  if (!out) {
    runtime::message("No se pudo escribir " + file.path.string(), "Error", runtime::MessageIcon::Exclamation);
    return false;
  }
  // The writer reads the file after the tree has moved on; how it ends is
  // not waited for. A writer that never started printed nothing, and the
  // person is told so rather than left before a tree that did nothing.
  const runtime::LaunchResult started =
      runtime::launch({.program = std::string(kReportWriter), .args = {"/Irp.ini"}, .wait = false});
  if (!started.started) {
    frame::Dbg_Log("Reporte " + reportId + ": " + std::string(kReportWriter) + " no arrancó: " + started.error);
    runtime::message("No se pudo ejecutar el programa de reportes " + std::string(kReportWriter) + ".", "Error",
                     runtime::MessageIcon::Exclamation);
    return false;
  }
  return true;
}

// The report id doubles as the procedure name: an id "rpt_x" calls "RPT_X@F". The code is logged
// on success too, before it is judged.
bool runLibraryProcedure(const std::string& reportId) {
  const int code = runtime::DynamicCall::call(kUserLibrary, runtime::upper(reportId) + "@F");
  frame::Dbg_Log("Reporte " + reportId + ": " + std::to_string(code));
  if (code == runtime::DynamicCall::kDone) return true;
  const std::string text = ReportRunner::callFailureText(code);
  if (!text.empty()) runtime::message(text, "", runtime::MessageIcon::None);
  return false;
}

// Fails only when the base address is blank. True says that the browser window was called, not
// that the page could be loaded.
bool runWebPage(const std::string& reportId, const std::string& description) {
  // The address may have been set since the tree opened.
  frame::XPARAM.refresh();
  const std::string base(runtime::clip(frame::XPARAM.Get("Dir_Erp_Web").toText()));
  if (base.empty()) {
    runtime::message("Se debe configurar el parámetro \"Dir_Erp_Web\"", "Error", runtime::MessageIcon::Exclamation);
    return false;
  }
  data::WEBBROWSER_CONLOGIN(ReportRunner::webAddress(base, data::GETXSYS("Instalar", "Cliente"), reportId),
                            description);
  return true;
}

}  // namespace

// Two counts decide: how many rows the report has in the user list, and how many of them are this
// user's. With users 4 and 7 listed, user 5 gets 2 and then 0 and is refused, while user 7 gets 2
// and then 1 and passes. The counts are compared as text, hence "0".
bool ReportRunner::mayRun(std::string_view reportId) {
  const runtime::Long user = data::Security.userId();
  if (user == data::SSEC::SecurityClass::NoUser) return true;
  const std::string id(runtime::clip(reportId));
  db::Connection& connection = db::ThreadConnection::get();
  // The id is bound, never written into the statement: an id with a quote
  // in it is only an id.
  const db::SqlCell listed = connection.queryValue(
      "SELECT COUNT(*) FROM Tab_Reportes_Users WHERE Id_Reporte = ?", {db::SqlValue::text(id)});
  if (!listed || *listed == "0") return true;
  const db::SqlCell allowed = connection.queryValue(
      "SELECT COUNT(*) FROM Tab_Reportes_Users WHERE Id_Reporte = ? AND Id_Usuario = ?",
      {db::SqlValue::text(id), db::SqlValue::integer(user)});
  if (allowed && *allowed != "0") return true;
  runtime::sound("exclamation");
  runtime::message("Acceso Denegado", "Error de Seguridad", runtime::MessageIcon::Exclamation);
  return false;
}

// The user is checked before the row is read, so a refused user gets the refusal message whatever
// the row holds.
bool ReportRunner::run(std::string_view reportId) {
  const std::string id(runtime::clip(reportId));
  if (id.empty() || !mayRun(id)) return false;
  data::FileManager& reports = data::FileManager::of(dictionary::TAB_REPORTES);
  if (reports.useFile() != data::ErrorCode::NoError) return false;
  // TRPT is shared with the other readers of the table, the report tree among them. Clearing comes
  // before the key is set; the other way round it would wipe the key.
  reports.clearBuffer();
  TRPT.Id_Reporte = id;
  if (reports.tryFetch(TRPT.PORID) != data::ErrorCode::NoError) return false;
  // Tested before the kind, so a group row runs nothing even if its kind holds a valid letter.
  if (TRPT.Flag_Grupo.get() != 0) return false;
  // The kind must be exactly one letter once trailing blanks are gone: "r " counts as "R", "RX"
  // matches nothing and ends in false.
  const std::string kind = runtime::upper(runtime::clip(TRPT.Tipo.get()));
  const std::string description(runtime::clip(TRPT.Descripcion.get()));
  if (kind == "R") return runExternal(id);
  if (kind == "D") return runLibraryProcedure(id);
  if (kind == "Q") {
    Reporte_Rpt(id);
    return true;
  }
  if (kind == "W") return runWebPage(id, description);
  return false;
}

// The id is clipped here, but the two names go in as given; runExternal clips them beforehand.
std::string ReportRunner::exchangeFile(std::string_view reportId, std::string_view ownerName,
                                       std::string_view ownerNameVelk) {
  // The writer reads a Windows profile file: each line ends in CR LF.
  const std::string eol = "\r\n";
  return "[Run]" + eol + "LIBRARY=Gestion.txr" + eol + "REPORT=" + std::string(runtime::clip(reportId)) + eol +
         "PREVIEW=1000" + eol + "DEVICE=?" + eol + "[Variables]" + eol + "Glo:OwnerName=" + std::string(ownerName) +
         eol + "GLO:OwnerNameVelk=" + std::string(ownerNameVelk) + eol;
}

// Only the first four characters are compared, so a base beginning with "https" is left alone as
// well. A base shorter than four characters is compared whole and gets the prefix. The id keeps
// its case here, unlike in runLibraryProcedure.
std::string ReportRunner::webAddress(std::string_view base, std::string_view customer, std::string_view reportId) {
  std::string address(runtime::clip(base));
  if (runtime::upper(address.substr(0, 4)) != "HTTP") address = "http://" + address;
  return address + "/modules/user/" + runtime::lower(runtime::clip(customer)) + "/" +
         std::string(runtime::clip(reportId)) + ".php";
}

std::string ReportRunner::callFailureText(int code) {
  for (const CallFailure& failure : kCallFailures)
    if (failure.code == code) return failure.text;
  return {};
}

}  // namespace kantova::reports
