#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementLog.h"

namespace kantova::bench {

/// One statement a window's connection ran, as its statement log shows it:
/// the text sent to the engine (or BEGIN TRANSACTION, COMMIT, ROLLBACK and
/// the transaction settings as the caller gave them) and the bound values
/// as the log writes them.
struct LoggedStatement {
  std::string sql;
  std::vector<std::string> params;
  bool ok = true;
};

/// What a window sent for one action, to be sent again raw.
using LoggedStatements = std::vector<LoggedStatement>;

LoggedStatements fromLog(const std::vector<db::StatementLogEntry>& entries);

/// A logged value bound again as what it was (NULL, a date, a time, a
/// timestamp, a quoted text, a decimal or an integer).
db::SqlValue loggedValue(const std::string& text);

/// A new audit id, in a past no window writes, for each audit row that
/// `statements` insert, added to `replaced`: the raw side's audit rows never
/// meet the window's nor one another (`first` tells benchmarks apart).
void newAuditIds(const LoggedStatements& statements, std::map<std::string, std::string>& replaced,
                 const char* first = "19990101");

/// The raw side's statements, each text prepared once and kept, as the
/// window's file managers keep theirs. Cleared before their connection
/// ends: a statement must not outlive it.
using PreparedStatements = std::map<std::string, db::Statement>;

/// Sends logged statements again on `connection`, in the window's
/// transactions: each logged BEGIN TRANSACTION, COMMIT and ROLLBACK as
/// such, transaction settings as settings, and the statements between
/// explicit transactions in one statement group (the window runs them one
/// short transaction each or in a group of its own; the raw side never
/// pays more transactions than the window). A logged value found in
/// `replaced` is bound as the value it maps to; `read` sees each query's
/// rows, so that a value read (a new number) can be mapped for the
/// statements after it. A statement that failed for the window is given up
/// alike; one that fails only here throws.
void replayStatements(db::Connection& connection, PreparedStatements& prepared, const LoggedStatements& statements,
                      std::map<std::string, std::string>& replaced,
                      const std::function<void(const std::string& sql, const db::QueryResult& rows)>& read = {});

}  // namespace kantova::bench
