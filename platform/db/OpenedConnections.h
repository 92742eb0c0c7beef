#pragma once

#include <cstdint>

namespace kantova::db {

/// How many connections the process has opened so far (Connection::open):
/// a count that moves once a connection opens again, after the server came
/// back for one.
std::uint64_t openedConnectionCount();

}  // namespace kantova::db
