#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace kantova::frame {

/// The trace file sink: appends one line at a time to a plain text file,
/// opening and closing the file for every line so that another program may
/// read it while the process runs. Lines hold at most 250 characters.
///
/// Every line that cannot be written is reported in a message box titled
/// "ERROR", and the next line tries again: a line lost from the trace is never
/// lost in silence. Writers of the process take turns, and the file is locked
/// while a line is appended so that two processes never interleave their lines.
class TraceFile {
public:
  /// The characters a line keeps.
  static constexpr std::size_t LineWidth = 250;

  /// The process's trace file sink.
  static TraceFile& instance();

  /// Appends `line`, clipped and cut to LineWidth characters, to the file
  /// named `name` (the system's notation: ".\" is the working folder).
  /// Returns false when the line could not be written.
  bool append(std::string_view name, std::string_view line);

private:
  bool appendLocked(std::string_view name, std::string_view line, std::string& failure);
  /// The message to show for a failure.
  std::string failureToShow(std::string_view name, std::string_view what, std::string_view errorText);

  std::mutex mutex_;
};

}  // namespace kantova::frame
