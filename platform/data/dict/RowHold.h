#pragma once

#include <string>

#include "platform/data/dict/ErrorCode.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"

namespace kantova::db {
class Connection;
}

namespace kantova::data {

class Record;
class TableLayout;

/// The data library's locking read: takes a row for the thread's running
/// transaction and tells whether it is still as a caller read it. Work that
/// several desks may do on the same rows judges what it writes on what the
/// row holds once it is taken, and no other desk writes the row until the
/// transaction commits or rolls back. A file manager's update checks its row
/// this way before writing over it.
class RowHold {
 public:
  /// Takes the row of `asRead`'s primary key in the running transaction and
  /// compares every column with `asRead`, in the fields' own kinds. NoError
  /// when the row is as read; RecordChanged when another station changed or
  /// removed it since; RecordNotAvailable when another transaction holds it
  /// past the lock timeout; FileSystemError on any other failure, or when
  /// no transaction is running (a row taken by a statement of its own would
  /// be let go at once). A wait ended by another desk's commit (an update
  /// conflict) reads the row again, as that desk left it. `engineText`, when
  /// given, receives the engine's text of a failure, for the trace.
  static ErrorCode take(const Record& asRead, std::string* engineText = nullptr);

  /// The row of `key` in `layout`'s table, read under a lock in the
  /// connection's running transaction, compared with `asRead` (every column,
  /// in the layout's order, in the fields' kinds): false when it differs or
  /// is gone. Throws the connection's DbError when the engine refuses.
  static bool storedAsRead(db::Connection& connection, const TableLayout& layout, const db::SqlParams& key,
                           const db::SqlParams& asRead);

  /// Takes the rows of `table` that `condition` selects (its "?" marks bound
  /// to `params` in order) in the running transaction, and reads `list` of
  /// them into `rows`: rows a caller judges its write on, which no other desk
  /// changes until the transaction ends. A row added since by another desk is
  /// not taken; a caller that must know compares the rows with those it read
  /// before. NoError, RecordNotAvailable or FileSystemError, as take() tells.
  static ErrorCode takeRows(const std::string& list, const std::string& table, const std::string& condition,
                            const db::SqlParams& params, db::QueryResult& rows, std::string* engineText = nullptr);
};

}  // namespace kantova::data
