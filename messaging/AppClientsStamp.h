#pragma once

#include <cstddef>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::db {
class Connection;
}

namespace kantova::messaging {

/// Stamps the app date `Fecha_App` of the given clients with the current
/// date and time where it is still empty, in one transaction: the numbers
/// are bound, at most `kStampChunk` to a statement. No number runs no
/// statement. Returns the rows changed; a failing statement rolls the whole
/// stamp back and throws db::DbError. Inside a transaction the caller runs,
/// the statements join it.
long long stampAppClients(db::Connection& connection, const std::vector<runtime::Long>& clients);

/// Firebird checks every row it finds against the whole IN list, so a short
/// list per statement is quicker than one of the 1,000 values it allows.
inline constexpr std::size_t kStampChunk = 100;

}  // namespace kantova::messaging
