#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// The text file ARCHIVOASCII that exports write: the file named by
/// GLO:ARCHIVOASCII, one record per line. Lines are written as given (UTF-8)
/// and ended with CR LF, as the spreadsheets and the other programs that read
/// these exports expect.
///
/// Lines are buffered, not flushed one by one: an export of many thousand
/// lines would otherwise pay a system call per line. A write the system
/// refuses shows in the add() that fills the buffer or in close(), so a
/// writer must look at close()'s answer too.
class AsciiFile {
public:
  /// Opens the file for adding lines at its end, creating it when missing: 0
  /// when opened, 1 when not (lastError() says why, with the system's text).
  runtime::Byte open();
  /// Adds one line: 0 when written, 1 when not (file not open, disk full).
  runtime::Byte add(std::string_view line);
  /// Writes what is buffered and closes the file: 0 when every line reached
  /// the file (or nothing was open), 1 when the last writes failed.
  runtime::Byte close();

  const std::string& lastError() const { return error_; }

private:
  runtime::Byte failed(std::string what);

  std::ofstream out_;
  std::string name_;
  std::string error_;
};

/// The file of the thread that runs it.
extern thread_local AsciiFile ARCHIVOASCII;

}  // namespace kantova::data
