#pragma once

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

/// Runs "HEAD VALUES row" for each literal row of a demo-data function; the
/// rows are the program's own text, never a user's.
void insertRows(db::Connection& connection, const std::string& head, std::initializer_list<const char*> rows);

}  // namespace kantova::dictionary
