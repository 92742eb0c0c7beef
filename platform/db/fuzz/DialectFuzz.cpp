// Feeds arbitrary statements to the Firebird rendering of the SQL dialect: it
// may not crash or hang, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/db/Dialect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  kantova::db::Dialect::toFirebird(input);
  kantova::db::Dialect::toFirebird(input, kantova::db::StatementOptions{.procedureReturnsRows = true});
  return 0;
}
