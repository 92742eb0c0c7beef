/*
 * Looks up one top-level member of a JSON reply and gives it as text, parsing the reply anew on
 * each call. The success check goes through the same lookup, so the number 200 and the text "200"
 * pass alike.
 */
#include "messaging/web/WebReply.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/values/Text.h"

namespace kantova::messaging {

namespace {

std::string textOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The member `key` names, by its exact name or, when `anyCase`, by a name
// equal without regard to case.
std::string memberText(std::string_view reply, std::string_view key, bool anyCase) {
  // With exceptions off, bad JSON parses to a discarded value, which is not an object and so reads
  // as "".
  const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
  if (!parsed.is_object()) return {};
  const std::string wanted(runtime::clip(key));
  if (const auto found = parsed.find(wanted); found != parsed.end()) return textOf(*found);
  if (!anyCase) return {};
  const std::string upperKey = runtime::upper(wanted);
  // nlohmann::json iterates in name order, not reply order: for the key "Message", "MESSAGE" is
  // met before "message".
  for (const auto& [name, value] : parsed.items())
    if (runtime::upper(name) == upperKey) return textOf(value);
  return {};
}

}  // namespace

std::string replyValue(std::string_view reply, std::string_view key) { return memberText(reply, key, false); }

std::string replyValueIgnoringCase(std::string_view reply, std::string_view key) {
  return memberText(reply, key, true);
}

bool replySucceeded(std::string_view reply) { return runtime::clip(replyValue(reply, "status")) == "200"; }

}  // namespace kantova::messaging
