#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/data/dict/ErrorCode.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::db {
class DbError;
}

// A failure of the database as a person is told of it: the message says, in
// the system's words, what could not be done and, when the system has words
// for it, why (other rows refer to the record, the key already exists, a
// value does not fit its field, another user holds the rows, the server went
// away). The engine's own text and code never reach the person; they go to
// the debug trace.
namespace kantova::data {

class FileManager;

/// The message a person reads: `what` (which record, what failed, what to
/// do), then, on a line of its own ("|"), the cause the engine's text or the
/// file manager's code tells, when the system has words for it. Never holds
/// the engine's text, except the file manager's own refusal ("Existen
/// registros relacionados en CBTES."), which is the system's.
std::string engineFailureText(std::string_view what, std::string_view engineText,
                              ErrorCode code = ErrorCode::NoError);

/// Shows engineFailureText in a message box (`title`, `icon`) and writes the
/// message, the engine's text and its code to the debug trace. A lost
/// connection to the server is shown once (every file read meanwhile fails
/// the same way) and again only after a connection opened since; the
/// repeats go to the trace only. So are the other forms below.
void showEngineFailure(std::string_view what, std::string_view engineText, long code = 0,
                       std::string_view title = "Error", runtime::MessageIcon icon = runtime::MessageIcon::Error);
/// The same for an exception (the connection's own with its native code
/// traced; any other with its text as the engine's).
void showEngineFailure(std::string_view what, const std::exception& error, std::string_view title = "Error",
                       runtime::MessageIcon icon = runtime::MessageIcon::Error);
/// The same for a file manager's last failure (its runtime code and the
/// engine's text it kept).
void showFileFailure(std::string_view what, ErrorCode code, std::string_view engineText, long nativeCode = 0,
                     std::string_view title = "Error", runtime::MessageIcon icon = runtime::MessageIcon::Error);

/// The same for the last failure of a file manager.
void showFileFailure(std::string_view what, const FileManager& file, std::string_view title = "Error",
                     runtime::MessageIcon icon = runtime::MessageIcon::Error);

/// Writes a failure told to the person some other way (a list of errors, a
/// status line, a message of its own) to the debug trace: what failed, the
/// engine's text and its code. Returns engineFailureText, for the caller to
/// show.
std::string traceEngineFailure(std::string_view what, std::string_view engineText, long code = 0,
                               ErrorCode fileCode = ErrorCode::NoError);

/// The same for the last failure of a file manager.
std::string traceFileFailure(std::string_view what, const FileManager& file);

/// The engine's own text of a failure when the connection gave one, else
/// what the exception says: for the trace and engineFailureText's `engineText`.
std::string engineTextOf(const std::exception& error);

/// Where the failures' trace lines go. The frame installs the debug trace
/// at start-up; until then, and after an empty function, standard error.
using EngineTrace = std::function<void(std::string_view line)>;
/// Installs the trace and returns the one it replaces.
EngineTrace setEngineTrace(EngineTrace trace);

}  // namespace kantova::data
