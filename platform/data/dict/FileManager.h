#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/dict/ErrorCode.h"
#include "platform/db/SqlValue.h"

namespace kantova::db {
class Connection;
}

namespace kantova::data {

struct FileDecl;
class Key;
class Record;
class TableLayout;
struct KeyLayout;

/// A failure a file manager reports: which file, what it was doing, the
/// runtime's code and the engine's own text when the engine refused.
struct FileError {
  const FileDecl* file = nullptr;
  ErrorCode code = ErrorCode::NoError;
  std::string operation;   ///< "agregar", "actualizar", "borrar", "leer", "abrir"...
  std::string engineText;  ///< Empty unless the engine gave a text.
  long nativeCode = 0;     ///< The driver's own error number; 0 when none.
  /// "Error 40 (Creates Duplicate Key) al agregar un registro en el archivo
  /// TAB_PAISES.", then "|" and the engine's text when there is one ("|" is
  /// the line break of the suite's messages).
  std::string message() const;
};

/// The file manager of one file on the calling thread (the runtime's
/// `Access:<file>`): open and close, insert, update and delete the row in the
/// thread's record buffer, read by key, and walk the rows in a key's order.
/// Statements run on the thread's connection (db::ThreadConnection), inside
/// its transaction when one is running.
///
/// Every operation returns an ErrorCode; NoError (0) is success. The plain
/// operations report a failure through the process's reporter before
/// returning it; the quiet ones (tryFetch, tryInsert, tryUpdate) only return
/// it. The last failure stays readable through lastError() and lastErrorText().
///
/// Primary keys are the caller's: a new number is the maximum plus one,
/// read by SQL.
class FileManager {
public:
  using Reporter = std::function<void(const FileError&)>;

  /// The calling thread's manager of `file`, made on first use.
  static FileManager& of(const FileDecl& file);

  /// Where every thread's managers report failures (the frame hands the
  /// host's error reporter here). By default a line goes to standard error;
  /// an empty reporter silences the reports (the codes are still returned).
  /// The end of a walk is the normal end of a loop and is never reported.
  static void setReporter(Reporter reporter);

  explicit FileManager(const FileDecl& file);
  ~FileManager();
  FileManager(const FileManager&) = delete;
  FileManager& operator=(const FileManager&) = delete;

  const FileDecl& file() const { return *file_; }
  /// The calling thread's record buffer of the file.
  Record& buffer() const;

  /// Opens the file on this thread; opens nest, each needing its close. The
  /// first open checks that the table exists (FileNotFound otherwise).
  ErrorCode open();
  /// Closes one open; FileNotOpen when the file is not open.
  ErrorCode close();
  bool isOpen() const { return openCount_ > 0; }
  /// Declares the file in use: opens it when it is not open, for the rest of
  /// the thread's life (the runtime's UseFile).
  ErrorCode useFile();

  /// Adds the buffer's row. DuplicateKey when a unique key's values exist.
  ErrorCode insert();
  ErrorCode tryInsert();
  /// Writes the buffer over the row with its primary key: the key read last
  /// by this manager, so that a changed key moves the row, else the buffer's.
  /// The row read earlier is read again under a lock first and compared with
  /// its values as read: RecordChanged when another station changed or
  /// removed it since (nothing is written), RecordNotAvailable when another
  /// transaction holds it past the lock timeout; RecordNotFound when no row
  /// has the buffer's key. Outside a caller's transaction a save that meets
  /// another one (conflicted()) is begun again in a new transaction, up to
  /// kSaveAttempts times in all.
  ErrorCode update();
  ErrorCode tryUpdate();
  /// Deletes the row with the buffer's primary key (as update() finds it).
  ErrorCode deleteRecord();
  /// The same without reporting: for a caller that tells the failure itself.
  ErrorCode tryDelete();

  /// Reads into the buffer the first row, in the key's order, whose key
  /// fields equal the buffer's. RecordNotFound when there is none; the
  /// buffer is then unchanged.
  ErrorCode fetch(const Key& key);
  /// The same without reporting (the runtime's TryFetch).
  ErrorCode tryFetch(const Key& key);

  /// Starts a walk in the key's order: next() gives the first row, previous()
  /// the last.
  ErrorCode setOrder(const Key& key);
  /// Starts a walk at the buffer's key values: next() gives the first row at
  /// or after them, previous() the last row at or before them.
  ErrorCode setPosition(const Key& key);
  /// The next row of the walk into the buffer; RecordNotAvailable at the end.
  ErrorCode next();
  /// The previous row of the walk; RecordNotAvailable at the start. After
  /// next(), previous() gives the row before the one next() gave. Going
  /// backward reads the key's order descending, which Firebird walks along
  /// an index only where the key has a descending index; elsewhere each page
  /// back sorts the rows before the position.
  ErrorCode previous();
  /// Rows read ahead per statement during a walk (at least 1).
  void setPageSize(std::size_t rows);
  std::size_t pageSize() const { return pageSize_; }

  /// Empties the thread's buffer and forgets the row read last, so that a
  /// following update() or deleteRecord() finds its row by the buffer's key.
  void clearBuffer();

  ErrorCode lastError() const { return lastError_; }
  /// The runtime's text of the last failure, then the engine's text if any.
  std::string lastErrorText() const;
  /// The engine's text of the last failure ("" when the engine gave none).
  const std::string& engineText() const { return engineText_; }
  /// The driver's own number of the last failure (0 when the engine gave none).
  long nativeCode() const { return nativeCode_; }
  /// Whether the last failure was this save meeting another one: the other
  /// committed the row this one waited for (an update conflict), or the
  /// engine broke a deadlock by failing this one. Begun again in a new
  /// transaction the same save may go through. A lock held past the lock
  /// timeout is no such failure: the wait the site allows is over.
  bool conflicted() const { return conflicted_; }

  /// How many times a save that meets another one is tried in all.
  static constexpr int kSaveAttempts = 3;

  struct Walk;

private:
  ErrorCode fail(ErrorCode code, std::string_view operation, std::string engineText, bool report,
                 long nativeCode = 0);
  ErrorCode succeed();
  ErrorCode checkKey(const Key& key, std::string_view operation, bool report);
  ErrorCode doInsert(bool report);
  ErrorCode doUpdate(bool report);
  ErrorCode doDelete(bool report);
  /// One try of an update's check and write, reporting nothing;
  /// `ownTransaction` tells whether it ran in a transaction of its own.
  ErrorCode writeUpdate(const db::SqlParams& params, bool readBefore, bool& ownTransaction);
  ErrorCode doFetch(const Key& key, bool report);
  ErrorCode startWalk(const Key& key, bool fromBuffer);
  ErrorCode step(bool forward);
  void rememberPosition();
  bool storedRowIsAsRead(db::Connection& connection);
  void keepPosition(Walk& walk, const TableLayout& layout, const KeyLayout& key);
  const TableLayout& layout();

  const FileDecl* file_;
  const TableLayout* layout_ = nullptr;
  int openCount_ = 0;
  bool inUse_ = false;
  bool tableFound_ = false;
  ErrorCode lastError_ = ErrorCode::NoError;
  std::string engineText_;
  long nativeCode_ = 0;
  bool conflicted_ = false;
  /// When the running write began: a failure after the whole lock timeout
  /// is no conflict worth another try.
  std::chrono::steady_clock::time_point started_;
  std::size_t pageSize_ = 50;
  std::unique_ptr<Walk> walk_;
  /// Primary key values of the row read or written last; empty when none.
  db::SqlParams lastRead_;
  /// Every column of that row as it was read or written, in the fields' kinds.
  db::SqlParams asRead_;
};

}  // namespace kantova::data
