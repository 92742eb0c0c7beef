/*
 * Binds the client number as "Loc:Id", so that the tabs' filters can refer to it by name.
 */
#include "clients/pickers/ClientChildPicker.h"

namespace kantova::clients {

ClientChildPicker::ClientChildPicker(const pickers::PickerDescription& description,
                                     runtime::Long client)
    : PickerWindow(description), Loc_Id(client) {}

void ClientChildPicker::bindFilterNames() { bindings_.bind("Loc:Id", Loc_Id); }

}  // namespace kantova::clients
