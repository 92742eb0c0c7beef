#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class FixedText;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::messaging {

/// "NOTIF_Envio" (export NOTIF_ENVIO@FsbsbUcsbsbRsb): sends a push
/// notification (title and message) to a client of the mobile app through
/// the notification server ("ENVIO", the addressee being the client's
/// number), or verifies a phone as the WhatsApp dialog does ("VERIF"). The
/// title is used only together with a non-blank text. Answers 1 when the
/// addressee was verified or the notification sent; `result` receives the
/// outcome of a send, cut to its length.
runtime::Byte NOTIF_Envio(std::string_view addressee, std::string_view mode, runtime::Byte showMessages,
                          std::string_view title, std::string_view text, runtime::FixedText& result);

/// The window "P222$WINDOW", for the window catalogue.
const runtime::WindowDescription& notificationWindow();

}  // namespace kantova::messaging
