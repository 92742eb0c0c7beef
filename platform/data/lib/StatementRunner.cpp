#include "platform/data/lib/StatementRunner.h"

#include <exception>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// The frame's two connection settings, in either engine's form. Blanks are
// collapsed so that "SET  TRANSACTION" is recognised as well.
bool isConnectionSetting(std::string_view statement) {
  std::string words;
  for (char c : runtime::upper(runtime::trim(statement))) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (blank && (words.empty() || words.back() == ' ')) continue;
    words.push_back(blank ? ' ' : c);
  }
  return startsWith(words, "SET TRANSACTION ISOLATION LEVEL ") || startsWith(words, "SET TRANSACTION LOCK TIMEOUT ") ||
         startsWith(words, "SET LOCK_TIMEOUT ");
}

// The connection logs what it sends; a setting it only keeps for the next
// transaction is logged here, as the caller gave it, so the log still shows
// every statement the frame issued.
void logKeptSetting(db::Connection& connection, std::string_view statement) {
  db::StatementLog& log = connection.statementLog();
  if (log.lastCallerSqlIs(statement)) return;
  db::StatementLogEntry entry;
  entry.engine = connection.engine();
  entry.callerSql = std::string(statement);
  log.add(std::move(entry));
}

}  // namespace

StatementAnswer StatementRunner::run(std::string_view statement, bool returnsRows, const db::SqlParams& params,
                                     std::string_view loggedStatement) {
  db::StatementOptions options;
  options.procedureReturnsRows = returnsRows;
  options.loggedSql = loggedStatement;
  return runWith(statement, params, options);
}

StatementAnswer StatementRunner::query(std::string_view statement) {
  db::StatementOptions options;
  options.onlyReads = true;
  return runWith(statement, {}, options);
}

StatementAnswer StatementRunner::runWith(std::string_view statement, const db::SqlParams& params,
                                         const db::StatementOptions& options) {
  StatementAnswer answer;
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (!options.onlyReads && isConnectionSetting(statement)) {
      // A setting the connection cannot take as an option is refused rather
      // than run: on Firebird it would end the running transaction.
      if (!connection.applyConnectionSetting(statement)) {
        answer.errorText = "Ajuste de conexión no reconocido: " + std::string(statement);
        return answer;
      }
      logKeptSetting(connection, statement);
      answer.ok = true;
      return answer;
    }
    db::QueryResult result = connection.query(statement, params, options);
    answer.columns = result.columns.size();
    answer.rows.reserve(result.rows.size());
    for (db::SqlRow& row : result.rows) {
      std::vector<std::string> texts;
      texts.reserve(row.size());
      for (db::SqlCell& cell : row) texts.push_back(cell ? std::move(*cell) : std::string());
      answer.rows.push_back(std::move(texts));
    }
    answer.ok = true;
  } catch (const db::DbError& error) {
    answer.errorText = error.engineText().empty() ? error.what() : error.engineText();
  } catch (const std::exception& error) {
    answer.errorText = error.what();
  }
  return answer;
}

}  // namespace kantova::data
