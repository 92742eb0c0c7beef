#pragma once

#include <string>
#include <string_view>

namespace kantova::messaging {

/// The value of member `key` of a service's reply, read as JSON: a string's
/// text, a number in decimal, anything else as its JSON text. The member's
/// name must be the key as written ("status" does not find "STATUS"). ""
/// when the reply is not a JSON object or has no such member.
std::string replyValue(std::string_view reply, std::string_view key);

/// The same, for the services whose replies are read by a name compared
/// without regard to case ("MESSAGE" finds "message"): a member named
/// exactly so is preferred, otherwise the first whose name matches.
std::string replyValueIgnoringCase(std::string_view reply, std::string_view key);

/// Whether a reply tells success: its "status" is 200, as a number or as the
/// text "200".
bool replySucceeded(std::string_view reply);

}  // namespace kantova::messaging
