#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::messaging {

class RequestBody;

/// What one post gave: the post call's result (0: the exchange completed)
/// and the reply text, clipped.
struct WebExchange {
  runtime::Byte result = 0;
  std::string reply;
};

/// How a body shows in the debug trace before it is posted: not at all, or
/// after "Postsing: " or "Postsing en utf8: " (the trace masks its token).
enum class BodyTrace { None, Plain, Utf8 };

/// The size of a reply buffer, in characters.
inline constexpr std::size_t kReplySize = 500;

/// Posts a form body to `address` through the data library's post call, with
/// the form content type and the default time-outs, and reads the reply into
/// a buffer of `replySize` characters. A post that fails writes the post
/// call's description of the failure to the debug trace.
WebExchange postForm(std::string_view address, const RequestBody& body, BodyTrace trace,
                     std::size_t replySize = kReplySize);

}  // namespace kantova::messaging
