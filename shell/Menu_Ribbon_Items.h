#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::shell {

/// The ribbon's items window: module `module` of the host menu as a
/// searchable tree, opened at the mouse pointer, writing its steps to the
/// trace. One runs at a time.
void Menu_Ribbon_Items(std::string_view module);

/// The thread of the running items window; 0 when none runs.
runtime::Long ribbonItemsThread();

}  // namespace kantova::shell
