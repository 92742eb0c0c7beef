#pragma once

#include <string_view>
#include <vector>

#include "clients/form/ClientFormBlocks.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// The older client form's window "Ficha del Cliente": the controls above
/// the tabs, the tabs from "&1 - General" to "&H) Historial Cambios" with
/// their lists, and the buttons below them. Each tab is described by a
/// function of its own.
const runtime::WindowDescription& oldClientFormWindow();

/// The number the older form's window gives the control of that use-name
/// (depth-first from 1, a repeated use-name taking ":2", ":3"...); 0 when
/// it has none.
int oldClientFormControl(std::string_view use);
/// Every entry, text, option and check of the older form that shows a
/// client field, in the window's order.
std::vector<ClientFormFieldControl> oldClientFormFieldControls();

}  // namespace kantova::clients
