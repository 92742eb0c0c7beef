#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"

namespace kantova::data {
class FileManager;
}

namespace kantova::frame {

/// Reads the rows of one data-library file by an SQL condition of the
/// procedure's own, without a view: Query selects every stored column of the
/// file with the condition, and Next reads the rows one by one into the
/// file's record buffer, where the procedure uses them as after any read.
///
///     MirelFile clients;
///     clients.setFile(&FileManager::of(CLIENTES));
///     clients.Init();
///     if (clients.Query("Mercado = 'I' AND ACTIVO = 1") == 0)
///       while (clients.Next() == 0) use(CLI);
///     clients.Kill();
///
/// The condition is SQL text; a value that comes from a user or a file goes
/// in as a "?" with its parameter, never into the text. The object belongs
/// to the procedure's thread and does not own the file manager.
class MirelFile {
public:
  /// The most characters of a statement; a longer one is cut.
  static constexpr std::size_t StatementWidth = 64000;

  MirelFile() = default;
  MirelFile(const MirelFile&) = delete;
  MirelFile& operator=(const MirelFile&) = delete;

  /// The file manager of the file to read (the calling thread's).
  void setFile(data::FileManager* access) { access_ = access; }
  data::FileManager* file() const { return access_; }

  /// Marks the object opened and opens the file. 0, or the runtime's error code.
  int Init();
  /// Runs "SELECT <columns> FROM <table>" with " WHERE " and the condition
  /// when it is not blank. 0 on success; when the statement is refused, its
  /// text goes to the clipboard for support, the failure is shown in a
  /// message box (in the system's words: the engine's text and code go to
  /// the debug trace) and its code is returned.
  int Query(std::string_view condition, const db::SqlParams& params = {});
  /// Reads the next row into the record buffer: 0 when a row was read, 33 at
  /// the end of the rows (without a message), another code after showing it.
  int Next();
  /// Closes the file when Init opened it.
  void Kill();

  /// The statement of the last Query, as written.
  const std::string& statement() const { return statement_; }

private:
  int fail(int code);

  data::FileManager* access_ = nullptr;
  bool opened_ = false;
  std::string statement_;
  std::vector<db::SqlRow> rows_;
  std::size_t next_ = 0;
  int queryError_ = 0;  ///< The failure of the last Query, which Next reports too.
  std::string engineText_;  ///< The engine's text of that failure, for the trace.
  long nativeCode_ = 0;
};

}  // namespace kantova::frame
