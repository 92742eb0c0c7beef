#pragma once

#include <string>

namespace kantova::host {

/// Opens the host's database and makes it every runtime thread's connection.
/// A file path that does not exist yet is made as an embedded Firebird
/// database with every table and the demo data, under a temporary name moved
/// into place only once complete; "host:path" reaches a Firebird server.
/// Every declared table the database lacks is created. With `demo` (the
/// demo database in the user's data folder) a file an earlier run left half
/// made is set aside as PATH.old and made again. An empty path is refused,
/// and a failed open leaves no file behind. Returns false with `error`
/// naming the path and the engine's own text.
bool openHostDatabase(const std::string& path, bool demo, std::string& error);

}  // namespace kantova::host
