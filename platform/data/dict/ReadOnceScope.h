#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"

namespace kantova::db {
class Connection;
}

namespace kantova::data {

/// Reads a row once within a stretch of work that nothing can change in
/// between: one window's opening, one contract's billing. While a scope is
/// open on a thread, a read of that thread's file managers (a fetch by a
/// key, a page of a walk) that repeats one made earlier in the scope, with
/// the same statement and the same values on the same connection, is
/// answered with the rows that read gave, and the record buffer, the walk
/// and the manager's codes end exactly as the statement would have left
/// them. A read that found nothing is remembered as such.
///
/// Anything the connection does that may change what a read finds or ends
/// what reads saw clears what the scope remembers (db::Connection's change
/// stamp): every statement that is not a plain read (an insert, update or
/// delete through a file manager, raw SQL, a procedure), begin, commit,
/// rollback and savepoints, the thread's wait for a person. The reads that
/// lock (the check of a save before it writes) never pass through here.
/// Other stations' changes are seen as they would be by a read made at the
/// first one's moment. Scopes nest: the memory lasts until the outermost
/// one ends. Outside every scope nothing is remembered.
class ReadOnceScope {
public:
  ReadOnceScope();
  ~ReadOnceScope();
  ReadOnceScope(const ReadOnceScope&) = delete;
  ReadOnceScope& operator=(const ReadOnceScope&) = delete;

  /// Whether a scope is open on the calling thread.
  static bool active();

  /// For the file managers: the rows `sql` with `params` gave earlier in the
  /// open scope on `connection`, with no change since; nothing when there is
  /// no such read (or no scope).
  static std::optional<std::vector<db::SqlRow>> recall(const db::Connection& connection, const std::string& sql,
                                                       const db::SqlParams& params);
  /// Keeps what a read gave, when a scope is open.
  static void remember(const db::Connection& connection, const std::string& sql, const db::SqlParams& params,
                       const std::vector<db::SqlRow>& rows);

  /// Reads answered from memory on the calling thread since it started.
  static std::size_t answeredOnThread();
};

}  // namespace kantova::data
