#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// Work of several desks that meets on one row is serialised by taking the
/// row (`SELECT … WITH LOCK`) in the transaction that writes, before the
/// questions the work depends on are asked. A second desk waits until the
/// first one's transaction ends; when the first one committed, the row is
/// taken again, so that what follows, asked in the same read-committed
/// transaction, sees what the first desk wrote. The row stays taken until
/// the transaction commits or rolls back. It takes the row with the data
/// library's locking read (`RowHold`) and answers in the system's words.
class RowLock {
 public:
  /// How long a desk goes on taking the row again while other desks keep
  /// going first; each wait lasts at most the connection's lock timeout.
  static constexpr int kRetrySeconds = 60;

  /// Takes row `key` of `table` (by its whole-number key `column`, both
  /// names of the program's own) in the thread's running transaction. A key
  /// with no row is taken as nothing to hold. Empty on success; otherwise
  /// `refusal`, the failure in the system's words (the engine's text goes to
  /// the trace). Outside a transaction it refuses: a row taken by a
  /// statement of its own would be let go at once.
  static std::string take(std::string_view table, std::string_view column, runtime::Long key,
                          const std::string& refusal);
};

}  // namespace kantova::data
