#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class FixedText;
}

namespace kantova::data {

/// The data library's HTTP post (`WEB:POST`): posts `body` to `address` with
/// the content type given and writes the service's reply into `reply`, cut at
/// that buffer's size.
///
/// An address without a scheme is reached over "http://". An address without
/// a host (a messaging host never configured gives "/api/") fails at once,
/// without touching the network. `connectTimeout` limits the connection and
/// `requestTimeout` the whole exchange, both in milliseconds; 0 or less means
/// 60,000. The two texts `user` and `password`, when not blank, are sent as
/// basic authentication; they are never written anywhere.
///
/// Answers 0 when the HTTP exchange completed, whatever the HTTP status,
/// which goes into `httpStatus`; any other value when it did not, with
/// libcurl's own description of the failure in `error` (never the body) and
/// `reply` left empty. `error` is cleared on success. The optional flag is
/// accepted for the suite's calls and ignored. Safe from any thread.
runtime::Byte WEB_POST(std::string_view address, std::string_view contentType, std::string_view user,
                       std::string_view password, std::string_view body, runtime::Long connectTimeout,
                       runtime::Long requestTimeout, runtime::FixedText& error, runtime::FixedText& reply,
                       runtime::Long& httpStatus, runtime::Byte flag = 0);

/// `WEB:POST:INIT`: each dialog calls it once as it opens, before its first
/// post. libcurl's process-wide set-up runs at the first call of the process
/// only; later calls do nothing.
void WEB_POST_INIT();

/// The default of both time-outs, in milliseconds.
inline constexpr runtime::Long kWebPostTimeout = 60000;

}  // namespace kantova::data
