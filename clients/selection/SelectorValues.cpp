/*
 * Keeps a selector's variables in one map under upper-case names, so the mixed-case keys of the
 * saved settings and the window's own names reach the same value.
 */
#include "clients/selection/SelectorValues.h"

#include "platform/runtime/values/Text.h"

namespace kantova::clients {

runtime::Value& SelectorValues::at(std::string_view name) {
  const std::string key = runtime::upper(name);
  return values_[key];
}

// Looks up without inserting, so reading a name never set adds nothing to the map; callers turn
// the null into an empty text or 0.
const runtime::Value* SelectorValues::find(std::string_view name) const {
  const auto found = values_.find(runtime::upper(name));
  return found == values_.end() ? nullptr : &found->second;
}

std::string SelectorValues::text(std::string_view name) const {
  const runtime::Value* value = find(name);
  return value ? std::string(runtime::clip(value->toText())) : std::string();
}

long long SelectorValues::number(std::string_view name) const {
  const runtime::Value* value = find(name);
  // A blank or non-numeric entry counts as 0, as the runtime reads it.
  if (!value || !value->isNumeric())
    return 0;
  return value->toInt64();
}

}  // namespace kantova::clients
