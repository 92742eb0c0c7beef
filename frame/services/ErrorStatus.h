#pragma once

#include <string>

namespace kantova::data {
struct FileError;
}

namespace kantova::frame {

/// The calling thread's error status: the last failure a file manager
/// reported on this thread (the runtime's error code and text, the file it
/// concerned and the engine's own text). The debug trace reads it to add its
/// error lines after a message. Each thread has its own, set up when the
/// thread attaches to the library and dropped when it detaches.
class ErrorStatus {
public:
  /// The file-driver failure code: the engine refused the statement.
  static constexpr int EngineError = 90;

  /// The calling thread's status.
  static ErrorStatus& current();

  /// Records a failure a file manager reported.
  void record(const data::FileError& error);
  /// Records a failure of the caller's own.
  void record(int code, std::string text, std::string file, std::string engineText = {}, long nativeCode = 0);
  /// Forgets the last failure.
  void clear();

  /// 0 when nothing failed since the last clear().
  int code() const { return code_; }
  const std::string& text() const { return text_; }
  const std::string& file() const { return file_; }
  /// The engine's text of the failure; empty when the engine gave none.
  const std::string& engineText() const { return engineText_; }
  /// The driver's own number of the failure (Firebird's error code); 0 when
  /// the engine gave none.
  long nativeCode() const { return nativeCode_; }

private:
  int code_ = 0;
  std::string text_;
  std::string file_;
  std::string engineText_;
  long nativeCode_ = 0;
};

}  // namespace kantova::frame
