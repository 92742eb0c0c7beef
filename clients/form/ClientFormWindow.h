#pragma once

#include <array>
#include <string_view>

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
/// "Foto", shown while a photo is fetched.
const runtime::WindowDescription& clientPhotoWindow();
/// The seven progress windows shown while each child list is saved, in the
/// lists' saving order.
const std::array<const runtime::WindowDescription*, 7>& clientSavingWindows();

}  // namespace kantova::clients
