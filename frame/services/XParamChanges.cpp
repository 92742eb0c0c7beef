#include "frame/services/XParamChanges.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Engine.h"
#include "platform/db/QueryResult.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::frame {

namespace {

constexpr db::StatementOptions kNative{.native = true};

bool logExists(db::Connection& connection) {
  const char* sql = connection.engine() == db::Engine::Firebird
                        ? "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'XPARAMETROS_CAMBIOS_AIUD'"
                        : "SELECT COUNT(*) FROM sys.triggers WHERE name = 'XPARAMETROS_CAMBIOS_AIUD'";
  return connection.query(sql, {}, kNative).firstValue().value_or("0") != "0";
}

void createLog(db::Connection& connection) {
  if (connection.engine() == db::Engine::Firebird) {
    connection.execute("CREATE TABLE XPARAMETROS_CAMBIOS (Momento TIMESTAMP NOT NULL)", {}, kNative);
    connection.execute("CREATE TRIGGER XPARAMETROS_CAMBIOS_AIUD FOR XPARAMETROS "
                       "AFTER INSERT OR UPDATE OR DELETE POSITION 0 AS "
                       "BEGIN INSERT INTO XPARAMETROS_CAMBIOS (Momento) VALUES (CURRENT_TIMESTAMP); END",
                       {}, kNative);
    return;
  }
  connection.execute("CREATE TABLE XPARAMETROS_CAMBIOS (Momento DATETIME NOT NULL)", {}, kNative);
  connection.execute("CREATE TRIGGER XPARAMETROS_CAMBIOS_AIUD ON XPARAMETROS AFTER INSERT, UPDATE, DELETE AS "
                     "SET NOCOUNT ON; INSERT INTO XPARAMETROS_CAMBIOS (Momento) VALUES (GETDATE())",
                     {}, kNative);
}

}  // namespace

bool XParamChanges::ensure() {
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (logExists(connection))
      return true;
    try {
      createLog(connection);
    } catch (const db::DbError&) {
      // Another process may have made it at the same moment.
      if (logExists(connection))
        return true;
      throw;
    }
    return true;
  } catch (const db::DbError& error) {
    Dbg_Log(std::string("No se pudo crear el registro de cambios de XPARAMETROS: ") + error.what());
    return false;
  }
}

std::optional<long long> XParamChanges::ensureAndCount() {
  try {
    db::Connection& connection = db::ThreadConnection::get();
    if (connection.engine() == db::Engine::Firebird && connection.tableKnown("XPARAMETROS_CAMBIOS")) {
      const db::QueryResult read = connection.query(
          "SELECT (SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'XPARAMETROS_CAMBIOS_AIUD'), "
          "(SELECT COUNT(*) FROM XPARAMETROS_CAMBIOS) FROM RDB$DATABASE",
          {}, kNative);
      if (!read.rows.empty() && read.rows[0].size() == 2 && read.rows[0][0] && read.rows[0][1] &&
          *read.rows[0][0] != "0")
        return std::stoll(*read.rows[0][1]);
    }
  } catch (const db::DbError&) {
    // The table went away since the connection saw it: the steps below make
    // the log again or say why they cannot.
  }
  if (!ensure())
    return std::nullopt;
  return count();
}

std::optional<long long> XParamChanges::count() {
  try {
    std::optional<std::string> value =
        db::ThreadConnection::get().query("SELECT COUNT(*) FROM XPARAMETROS_CAMBIOS", {}, kNative).firstValue();
    if (!value)
      return std::nullopt;
    return std::stoll(*value);
  } catch (const db::DbError& error) {
    Dbg_Log(std::string("No se pudo leer el registro de cambios de XPARAMETROS: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace kantova::frame
