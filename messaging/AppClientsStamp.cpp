/*
 * Sets Fecha_App for a list of clients through UPDATE statements with bound ids, run in chunks
 * inside one transaction, either the caller's or one opened here.
 */
#include "messaging/AppClientsStamp.h"

#include <algorithm>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::messaging {

namespace {

// A count of 3 gives "IN (?, ?, ?)". The count must be at least 1, as 0 would leave an empty list.
std::string statementFor(std::size_t count) {
  std::string sql = "UPDATE CLIENTES SET Fecha_App = GETDATE() WHERE Fecha_App IS NULL AND Id_Cliente IN (";
  for (std::size_t i = 0; i < count; ++i) sql += i == 0 ? "?" : ", ?";
  return sql + ")";
}

long long stampAll(db::Connection& connection, const std::vector<runtime::Long>& clients) {
  long long changed = 0;
  for (std::size_t from = 0; from < clients.size(); from += kStampChunk) {
    // The last chunk takes what is left: 250 clients run as 100, 100 and 50.
    const std::size_t count = std::min(kStampChunk, clients.size() - from);
    db::SqlParams params;
    params.reserve(count);
    for (std::size_t i = from; i < from + count; ++i) params.push_back(db::SqlValue::integer(clients[i]));
    changed += connection.execute(statementFor(count), params);
  }
  return changed;
}

}  // namespace

long long stampAppClients(db::Connection& connection, const std::vector<runtime::Long>& clients) {
  if (clients.empty()) return 0;
  // Here a failure passes straight up, and commit or rollback stays with the caller.
  if (connection.inTransaction()) return stampAll(connection, clients);
  connection.begin();
  try {
    const long long changed = stampAll(connection, clients);
    connection.commit();
    return changed;
  } catch (...) {
    connection.rollback();
    throw;
  }
}

}  // namespace kantova::messaging
