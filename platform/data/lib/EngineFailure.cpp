#include "platform/data/lib/EngineFailure.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <mutex>
#include <utility>

#include "platform/data/dict/FileManager.h"
#include "platform/db/DbError.h"
#include "platform/db/OpenedConnections.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::data {

namespace {

std::mutex traceMutex;

// The last failure this thread told in the system's words.
thread_local std::string lastTold;

EngineTrace& installedTrace() {
  static auto* trace = new EngineTrace;  // Never destroyed: failures may be traced while the process ends.
  return *trace;
}

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool hasAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts)
    if (has(text, part))
      return true;
  return false;
}

// The file manager refuses to delete or renumber a row that rows of another
// file refer to in words of its own, naming that file.
constexpr std::string_view kRelatedRows = "Existen registros relacionados en ";

// A refusal the system has no words of its own for (a trigger's exception,
// an error of a statement): the detail is in the trace.
constexpr const char* kRefused =
    "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.";

// Why the engine refused, in the system's words, from its text (the forms
// of Firebird and of SQL Server) or the file manager's code; empty when the
// system has no words for it.
std::string reasonOf(std::string_view engineText, ErrorCode code) {
  if (engineText.rfind(db::DbError::kConnectionLost, 0) == 0)
    return db::DbError::kConnectionLost;
  if (hasAny(engineText, {"Foreign key references are present", "conflicted with the REFERENCE constraint"}))
    return "Existen registros relacionados que lo usan: no se puede borrar ni cambiar su clave.";
  if (hasAny(engineText,
             {"Foreign key reference target does not exist", "conflicted with the FOREIGN KEY constraint"}))
    return "Un código ingresado no existe en su tabla.";
  if (code == ErrorCode::DuplicateKey ||
      hasAny(engineText, {"PRIMARY or UNIQUE KEY", "duplicate value", "Cannot insert duplicate key",
                          "Violation of PRIMARY KEY", "Violation of UNIQUE KEY"}))
    return "Ya existe un registro con la misma clave (número o código).";
  // A division by zero in a trigger or a computed column is no value too
  // large: the system has no words of its own for it.
  if (has(engineText, "divide by zero"))
    return kRefused;
  if (hasAny(engineText, {"numeric overflow", "string truncation", "Arithmetic overflow", "would be truncated",
                          "out of range"}))
    return "Un valor no cabe en su campo: un importe o un número demasiado grande, o un texto demasiado largo.";
  if (hasAny(engineText, {"Could not parse", "conversion error", "Error converting data type", "Conversion failed"}))
    return "Un valor no es un número o una fecha válidos.";
  if (code == ErrorCode::RecordNotAvailable ||
      hasAny(engineText, {"lock conflict", "lock time-out", "deadlock", "concurrent update", "Lock request time out"}))
    return "Otro usuario está modificando los mismos registros. Intente de nuevo en un momento.";
  if (code == ErrorCode::FileNotFound ||
      hasAny(engineText, {"Table unknown", "Column unknown", "Invalid object name", "Invalid column name"}))
    return "La consulta nombra una tabla o una columna que la base de datos no tiene.";
  if (code == ErrorCode::AccessDenied || hasAny(engineText, {"no permission", "permission was denied"}))
    return "El usuario de la base de datos no tiene permiso para esta operación.";
  if (!engineText.empty())
    return kRefused;
  return {};
}

// The cause line: the file manager's own refusal as it words it; else the
// runtime's name of the code (not the bare "file system error", which says
// nothing) followed by the reason.
std::string causeOf(std::string_view engineText, ErrorCode code) {
  if (engineText.rfind(kRelatedRows, 0) == 0 && !has(engineText, "|"))
    return std::string(engineText);
  std::string reason = reasonOf(engineText, code);
  if (code == ErrorCode::NoError || code == ErrorCode::FileSystemError)
    return reason;
  std::string label(errorTextEs(code));
  if (reason.empty())
    return label;
  reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return label + ": " + reason;
}

void writeTrace(const std::string& line) {
  EngineTrace trace;
  {
    std::lock_guard lock(traceMutex);
    trace = installedTrace();
  }
  const std::string masked = runtime::SecretMask::mask(line);
  if (trace) {
    trace(masked);
    return;
  }
  std::cerr << "KANTOVA: " << masked << '\n';
}

// While the server is away every file a window reads fails the same way:
// the person is told once, until a connection opens again. Holds the count
// of opened connections when the loss was last told.
std::atomic<std::uint64_t> serverAwayToldAt{~std::uint64_t{0}};

bool repeatsServerAway(std::string_view engineText) {
  if (!has(engineText, db::DbError::kConnectionLost))
    return false;
  const std::uint64_t opened = db::openedConnectionCount();
  return serverAwayToldAt.exchange(opened) == opened;
}

// Shows a failure already traced, unless it only repeats that the server is
// away.
void tellFailure(const std::string& shown, std::string_view engineText, std::string_view title,
                 runtime::MessageIcon icon) {
  if (repeatsServerAway(engineText))
    return;
  runtime::message(shown, title, icon);
}

}  // namespace

std::string engineFailureText(std::string_view what, std::string_view engineText, ErrorCode code) {
  std::string text(what);
  const std::string cause = causeOf(engineText, code);
  if (cause.empty())
    return text;
  if (!text.empty())
    text += "|";
  return text + cause;
}

std::string traceEngineFailure(std::string_view what, std::string_view engineText, long code, ErrorCode fileCode) {
  // A failure told here before (the transaction's, kept in Glo:TransError)
  // is already in the system's words and its engine text already traced: it
  // follows what failed as it is.
  if (!lastTold.empty() && runtime::clip(engineText) == lastTold) {
    if (lastTold.rfind(what, 0) == 0)
      return lastTold;
    return std::string(what) + (what.empty() ? "" : "|") + lastTold;
  }
  std::string shown = engineFailureText(what, engineText, fileCode);
  std::string line = "Falla de la base de datos: " + shown;
  line += " | Motor";
  if (code != 0)
    line += " (código " + std::to_string(code) + ")";
  if (fileCode != ErrorCode::NoError)
    line += " [" + std::string(errorText(fileCode)) + "]";
  line += ": " + std::string(engineText);
  writeTrace(line);
  lastTold = shown;
  return shown;
}

void showEngineFailure(std::string_view what, std::string_view engineText, long code, std::string_view title,
                       runtime::MessageIcon icon) {
  tellFailure(traceEngineFailure(what, engineText, code), engineText, title, icon);
}

void showEngineFailure(std::string_view what, const std::exception& error, std::string_view title,
                       runtime::MessageIcon icon) {
  const auto* dbError = dynamic_cast<const db::DbError*>(&error);
  const std::string engineText = engineTextOf(error);
  tellFailure(traceEngineFailure(what, engineText, dbError ? dbError->nativeCode() : 0), engineText, title, icon);
}

void showFileFailure(std::string_view what, ErrorCode code, std::string_view engineText, long nativeCode,
                     std::string_view title, runtime::MessageIcon icon) {
  tellFailure(traceEngineFailure(what, engineText, nativeCode, code), engineText, title, icon);
}

void showFileFailure(std::string_view what, const FileManager& file, std::string_view title,
                     runtime::MessageIcon icon) {
  tellFailure(traceFileFailure(what, file), file.engineText(), title, icon);
}

std::string traceFileFailure(std::string_view what, const FileManager& file) {
  return traceEngineFailure(what, file.engineText(), file.nativeCode(), file.lastError());
}

std::string engineTextOf(const std::exception& error) {
  if (const auto* dbError = dynamic_cast<const db::DbError*>(&error)) {
    if (!dbError->engineText().empty()) return dbError->engineText();
  }
  return error.what();
}

EngineTrace setEngineTrace(EngineTrace trace) {
  std::lock_guard lock(traceMutex);
  return std::exchange(installedTrace(), std::move(trace));
}

}  // namespace kantova::data
