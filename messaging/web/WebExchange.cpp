/*
 * Carries out one form post: the body is traced first if asked, the data library's call fills
 * fixed buffers for error and reply, and the clipped reply goes back with the result code. The
 * status the call fills in is not passed on, so a caller has only the result and the reply text to
 * judge by.
 */
#include "messaging/web/WebExchange.h"

#include "frame/services/DbgLog.h"
#include "messaging/web/RequestBody.h"
#include "platform/data/lib/WebPost.h"
#include "platform/runtime/values/FixedText.h"

namespace kantova::messaging {

namespace {

// Room for the failure description, in characters.
constexpr std::size_t kErrorSize = 500;

}  // namespace

WebExchange postForm(std::string_view address, const RequestBody& body, BodyTrace trace, std::size_t replySize) {
  switch (trace) {
    case BodyTrace::None:
      break;
    case BodyTrace::Plain:
      frame::Dbg_Log("Postsing: " + body.text());
      break;
    case BodyTrace::Utf8:
      frame::Dbg_Log("Postsing en utf8: " + body.text());
      break;
  }
  runtime::FixedText error = runtime::FixedText::string(kErrorSize);
  runtime::FixedText reply = runtime::FixedText::string(replySize);
  runtime::Long status = 0;
  WebExchange exchange;
  exchange.result = data::WEB_POST(address, "application/x-www-form-urlencoded", "", "", body.text(),
                                   data::kWebPostTimeout, data::kWebPostTimeout, error, reply, status);
  // Copied into a string of its own because the buffer ends with this function.
  exchange.reply = std::string(reply.clipped());
  // The dialogs read a failed post as an empty reply; the trace tells why.
  if (exchange.result != 0) frame::Dbg_Log("Error en WEB:POST a " + std::string(address) + ": " + std::string(error.clipped()));
  return exchange;
}

}  // namespace kantova::messaging
