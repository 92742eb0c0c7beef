#pragma once

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::clients {

/// The database connection of the running test.
inline db::Connection& selectionConnection() { return db::ThreadConnection::get(); }

/// The number a counting statement answers (-1 when it answers nothing).
inline long long selectionRowCount(const std::string& sql) {
  const db::SqlCell cell = selectionConnection().queryValue(sql);
  return cell ? std::stoll(*cell) : -1;
}

}  // namespace kantova::clients
