#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class FixedText;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::messaging {

/// "SMS_Envio" (export SMS_ENVIO@FsbsbUcsbRsb): verifies a mobile phone by an
/// SMS code the messaging API draws and checks ("VERIF"), or sends it a text
/// by SMS ("ENVIO"); see MessageDialog. In verification the code is
/// requested as the window opens; a request that cannot be posted at all
/// leaves the status at "Conectando...". Answers 1 when the phone was
/// verified or the text sent. `result` receives the outcome of a send, cut
/// to its length.
runtime::Byte SMS_Envio(std::string_view phone, std::string_view mode, runtime::Byte showMessages,
                        std::string_view text, runtime::FixedText& result);

/// The window "P208$WINDOW", for the window catalogue.
const runtime::WindowDescription& smsWindow();

}  // namespace kantova::messaging
