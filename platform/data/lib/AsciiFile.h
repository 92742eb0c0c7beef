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
class AsciiFile {
public:
  /// Opens the file for adding lines at its end, creating it when missing: 0
  /// when opened, 1 when not (lastError() says why).
  runtime::Byte open();
  /// Adds one line: 0 when written, 1 when not (file not open, disk full).
  runtime::Byte add(std::string_view line);
  void close();

  const std::string& lastError() const { return error_; }

private:
  std::ofstream out_;
  std::string error_;
};

/// The file of the thread that runs it.
extern thread_local AsciiFile ARCHIVOASCII;

}  // namespace kantova::data
