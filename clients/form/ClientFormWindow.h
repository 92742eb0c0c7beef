#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "clients/form/ClientFormBlocks.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// The client form's window "Ficha del Cliente": the controls above the tabs,
/// the thirteen tabs with their lists and the buttons the code addresses.
const runtime::WindowDescription& clientFormWindow();
/// The number the client form's window gives the control of that use-name
/// (numbered depth-first from 1, as the window does); 0 when it has none.
int clientFormControl(std::string_view use);
/// Every entry, text, option and check that shows a client field, on every
/// tab and sub-tab, in the window's order.
std::vector<ClientFormFieldControl> clientFormFieldControls();
/// "Foto", shown while a photo is fetched.
const runtime::WindowDescription& clientPhotoWindow();
/// The seven progress windows shown while each child list is saved, in the
/// lists' saving order.
const std::array<const runtime::WindowDescription*, 7>& clientSavingWindows();

}  // namespace kantova::clients
