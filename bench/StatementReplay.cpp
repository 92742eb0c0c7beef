/*
 * Turns a statement log back into work for the database: fromLog picks the text to send for each
 * entry, and replayStatements sends them in order, binding each logged value through loggedValue.
 * The map of replaced values links the steps: newAuditIds adds to it ahead of a replay, and the
 * read callback may add more during one.
 */
#include "bench/StatementReplay.h"

#include <cstdio>
#include <exception>

namespace kantova::bench {

namespace {

bool isTransactionControl(const std::string& sql) {
  return sql == "BEGIN TRANSACTION" || sql == "COMMIT" || sql == "ROLLBACK" || sql.rfind("SET TRANSACTION", 0) == 0;
}

}  // namespace

// The caller's text is kept for transaction control because replayStatements recognises those
// statements by that text.
LoggedStatements fromLog(const std::vector<db::StatementLogEntry>& entries) {
  LoggedStatements statements;
  for (const db::StatementLogEntry& entry : entries)
    statements.push_back(
        {isTransactionControl(entry.callerSql) ? entry.callerSql : entry.sentSql, entry.params, entry.ok});
  return statements;
}

db::SqlValue loggedValue(const std::string& text) {
  // Here from is the index of the opening quote: 10 in TIMESTAMP '...', 5 in DATE '...'. The
  // closing quote is left out and a doubled one becomes single, so 'O''Brien' gives O'Brien.
  const auto quoted = [&text](std::size_t from) {
    std::string inner;
    for (std::size_t i = from + 1; i + 1 < text.size(); ++i) {
      inner += text[i];
      if (text[i] == '\'' && text[i + 1] == '\'')
        ++i;
    }
    return inner;
  };
  if (text == "NULL")
    return db::SqlValue::null();
  if (text.rfind("TIMESTAMP '", 0) == 0)
    return db::SqlValue::timestampFromIso(quoted(10));
  if (text.rfind("DATE '", 0) == 0)
    return db::SqlValue::dateFromIso(quoted(5));
  if (text.rfind("TIME '", 0) == 0)
    return db::SqlValue::timeFromIso(quoted(5));
  if (text.rfind("'", 0) == 0)
    return db::SqlValue::text(quoted(0));
  // Tested after the quoted forms, so a text such as 'a.b' is not taken for a decimal.
  if (text.find('.') != std::string::npos)
    return db::SqlValue::decimal(text);
  return db::SqlValue::integer(std::stoll(text));
}

void newAuditIds(const LoggedStatements& statements, std::map<std::string, std::string>& replaced, const char* first) {
  static long next = 0;
  for (const LoggedStatement& statement : statements) {
    if (statement.sql.find("INSERT INTO SEG_AUDITORIA") == std::string::npos || statement.params.empty())
      continue;
    char id[40];
    // Quoted like the logged value it replaces, since loggedValue reads both: 19990101 and a
    // counter of 1 give '19990101000000000001'.
    std::snprintf(id, sizeof id, "'%.8s000000%06ld'", first, ++next % 1000000);
    replaced[statement.params[0]] = id;
  }
}

void replayStatements(db::Connection& connection, PreparedStatements& prepared, const LoggedStatements& statements,
                      std::map<std::string, std::string>& replaced,
                      const std::function<void(const std::string& sql, const db::QueryResult& rows)>& read) {
  bool grouped = false;
  const auto endGroup = [&] {
    if (grouped)
      connection.endStatementGroup();
    grouped = false;
  };
  for (const LoggedStatement& statement : statements) {
    if (statement.sql == "BEGIN TRANSACTION") {
      endGroup();
      connection.begin();
      continue;
    }
    if (statement.sql == "COMMIT") {
      connection.commit();
      continue;
    }
    if (statement.sql == "ROLLBACK") {
      connection.rollback();
      continue;
    }
    if (statement.sql.rfind("SET TRANSACTION", 0) == 0) {
      connection.applyConnectionSetting(statement.sql);
      continue;
    }
    // Opened only when a statement needs it, then kept for the following ones until a BEGIN
    // TRANSACTION or the end.
    if (!connection.inTransaction() && !grouped) {
      connection.beginStatementGroup();
      grouped = true;
    }
    db::SqlParams params;
    for (const std::string& text : statement.params) {
      // Looked up just before binding, so a mapping that read added after an earlier statement
      // already counts here.
      const auto found = replaced.find(text);
      params.push_back(loggedValue(found == replaced.end() ? text : found->second));
    }
    try {
      auto kept = prepared.find(statement.sql);
      if (kept == prepared.end())
        kept = prepared.emplace(statement.sql, connection.prepare(statement.sql, {.native = true})).first;
      kept->second.execute(params);
      if (kept->second.cursorOpen()) {
        // Fetched even without a read callback, so the replay still pays for reading the rows.
        const db::QueryResult rows = kept->second.fetchAll();
        if (read)
          read(statement.sql, rows);
      }
    } catch (const std::exception&) {
      if (statement.ok)
        throw;
    }
  }
  endGroup();
}

}  // namespace kantova::bench
