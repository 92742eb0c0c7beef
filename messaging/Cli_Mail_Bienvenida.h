#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class FixedText;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::messaging {

/// "Cli_Mail_Bienvenida" (export CLI_MAIL_BIENVENIDA@FsbRsb): has the
/// service at "Api_Url" send the welcome e-mail to a client, at the client's
/// web address or, when that is blank, at its e-mail. A client without
/// either (or a number that names no client) gets nothing: no window opens,
/// the answer is 0 and `outcome` is left as it was. Otherwise the outcome of
/// the request is shown and written to `outcome`, cut to its length, and the
/// answer is 1 when the service accepted it. The client is read into a
/// record of the procedure's own: the caller's client buffer is untouched.
runtime::Byte Cli_Mail_Bienvenida(std::string_view client, runtime::FixedText& outcome);

/// The window "P53$WINDOW", for the window catalogue.
const runtime::WindowDescription& welcomeMailWindow();

}  // namespace kantova::messaging
