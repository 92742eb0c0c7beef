#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class FixedText;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::messaging {

/// "Moddle_Alta" (export MODDLE_ALTA@FsbsbRsb): has the service at
/// "Api_Url" enrol a client in the Moodle course of a product. The outcome
/// is shown and written to `outcome`, cut to its length; the answer is 1
/// when the service accepted the request.
runtime::Byte Moddle_Alta(std::string_view client, std::string_view product, runtime::FixedText& outcome);

/// The window "P68$WINDOW", for the window catalogue.
const runtime::WindowDescription& moodleWindow();

}  // namespace kantova::messaging
