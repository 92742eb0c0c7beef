#pragma once

#include <string>
#include <string_view>

namespace kantova::messaging {

/// The value of member `key` of a service's reply, read as JSON: a string's
/// text, a number in decimal, anything else as its JSON text. A member named
/// exactly so is preferred; otherwise one whose name matches without regard
/// to case. "" when the reply is not a JSON object or has no such member.
std::string replyValue(std::string_view reply, std::string_view key);

/// Whether a reply tells success: its "status" is 200, as a number or as the
/// text "200".
bool replySucceeded(std::string_view reply);

}  // namespace kantova::messaging
