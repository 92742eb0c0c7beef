#include "platform/data/lib/ConfigRows.h"

#include <exception>
#include <string>

#include "platform/runtime/values/Text.h"

namespace kantova::data::config_rows {

std::string textOf(const db::SqlCell& cell) { return cell ? std::string(runtime::clip(*cell)) : std::string(); }

int numberOf(const db::SqlCell& cell) {
  if (!cell || cell->empty()) return 0;
  try {
    return std::stoi(*cell);
  } catch (const std::exception&) {
    return 0;
  }
}

db::SqlValue flag(int value) { return db::SqlValue::integer(value != 0 ? 1 : 0); }

db::SqlValue clipped(const std::string& text) { return db::SqlValue::text(std::string(runtime::clip(text))); }

}  // namespace kantova::data::config_rows
