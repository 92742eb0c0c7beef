#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// Writes `text` and then, unless `lineEnd` is given as 0, the line end
/// 0x0A 0x0C. `length` defaults to the text without its trailing spaces and
/// never runs past the text. `position` and `origin` (0 start, 1 current,
/// 2 end; default end) move the pointer of a regular file only. Returns the
/// bytes written by both writes; 0 when the text could not be written.
runtime::Long Serial_Write(runtime::Long handle, std::string_view text, std::optional<runtime::Byte> lineEnd = {},
                           std::optional<runtime::Long> length = {}, std::optional<runtime::Long> position = {},
                           std::optional<runtime::Byte> origin = {});

}  // namespace kantova::devices
