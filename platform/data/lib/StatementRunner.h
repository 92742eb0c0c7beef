#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Dialect.h"
#include "platform/db/SqlValue.h"

namespace kantova::data {

/// The answer of one statement as texts: NULL reads as the empty text.
struct StatementAnswer {
  bool ok = false;
  std::vector<std::vector<std::string>> rows;
  std::size_t columns = 0;
  /// The engine's text when the statement was refused (or the connection
  /// could not be opened).
  std::string errorText;
};

/// Runs statements of the data library's own procedures (XRESP, the SQL
/// object) on the calling thread's connection, catching every failure so that
/// none escapes into a window.
class StatementRunner {
public:
  /// Runs a statement written in SQL Server's form. Connection settings ("SET
  /// TRANSACTION ISOLATION LEVEL ...", "SET TRANSACTION LOCK TIMEOUT n", "SET
  /// LOCK_TIMEOUT n") are handed to the connection, which on Firebird takes
  /// them as the options of the thread's next transaction instead of running
  /// them (each would start a transaction, ending or replacing the running
  /// one), and on SQL Server sends them as given. A setting of those forms
  /// that the connection cannot take (an unknown isolation level) is refused,
  /// never run. `returnsRows` tells that an
  /// "EXEC p" names a procedure that answers rows. `params` are the values
  /// of the statement's "?" marks, bound in order; the statement log keeps
  /// the text as given with the values beside it, or `loggedStatement` in
  /// its place when that is not empty (see db::StatementOptions::loggedSql).
  static StatementAnswer run(std::string_view statement, bool returnsRows = false, const db::SqlParams& params = {},
                             std::string_view loggedStatement = {});
  /// Runs a statement that may only read (db::StatementOptions::onlyReads):
  /// no connection setting is taken, and a text that is not one query is
  /// refused before it runs, with the reason as the error text.
  static StatementAnswer query(std::string_view statement);

private:
  static StatementAnswer runWith(std::string_view statement, const db::SqlParams& params,
                                 const db::StatementOptions& options);
};

}  // namespace kantova::data
