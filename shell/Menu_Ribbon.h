#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::shell {

/// The ribbon "Menú Ribbon": the navigation bar laid out as tabs, with a row
/// of module buttons of the running edition (each opens the ribbon's items
/// window on it), the user's favourites and the host's menu as a tree. It
/// writes its events to the debug trace. One runs at a time unless
/// GlobalRequest is select.
void Menu_Ribbon();

/// The thread of the running ribbon; 0 when none runs.
runtime::Long menuRibbonThread();

}  // namespace kantova::shell
