#pragma once

#include <array>

#include "pickers/CodeTablePicker.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// The window of a client code-table picker: the family's three-tab window
/// of `table` with the member's own tab captions, in window order.
runtime::WindowDescription clientCodeTableWindow(const pickers::CodeTable& table,
                                                 const std::array<const char*, 3>& captions);

}  // namespace kantova::clients
