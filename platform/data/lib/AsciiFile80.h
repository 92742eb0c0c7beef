#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// The text file ARCHIVOASCII80: the file named by GLO:ARCHIVOASCII read line
/// by line, each record one line of at most 80 characters. Lines end with LF
/// or CR LF; a last line without an ending is a record too, and an empty file
/// has none. A file that starts with UTF-8's byte-order mark declares UTF-8
/// (the mark is skipped); one that starts with UTF-16's (either byte order,
/// as Windows' "Unicode" text files) is read as UTF-16, a unit that is no
/// character there making its line unreadable; in any other file a line
/// that is not UTF-8 is read
/// as Windows Latin-1, as the suite's Windows desks write them. A line that
/// is no text in its encoding (binary data, a NUL, another control
/// character) is still a record: an empty LINE, with `unreadable()` true.
/// A longer line is cut after its 80th character, never inside one.
class AsciiFile80 {
public:
  static constexpr std::size_t kWidth = 80;

  /// Opens the file named by GLO:ARCHIVOASCII at its first line: 0 when
  /// opened, 1 when not (lastError() says why).
  runtime::Byte open();
  /// Reads the next line into LINE: 0 when a line was read, 1 at the end.
  runtime::Byte next();
  void close();

  /// The line last read.
  std::string LINE;
  const std::string& lastError() const { return error_; }
  /// Whether the line last read could not be read as text.
  bool unreadable() const { return unreadable_; }

private:
  std::istream& source();

  std::ifstream in_;
  // The lines of a UTF-16 file, decoded to UTF-8 when it opened.
  std::istringstream decoded_;
  bool utf16_ = false;
  bool first_ = true;
  bool declaredUtf8_ = false;
  bool unreadable_ = false;
  std::string error_;
};

/// The file of the data library's thread that runs it.
extern thread_local AsciiFile80 ARCHIVOASCII80;

}  // namespace kantova::data
