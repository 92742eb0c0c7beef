#include "clients/selection/Clientes_Seleccionador_TagFile.h"

#include "clients/selection/ClientSelectorWindow.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr SelectorMember kClientesSeleccionadorTagFileMember{.procedure = "Clientes:Seleccionador_TagFile", .tagFile = true};

const runtime::WindowDescription kClientesSeleccionadorTagFileWindow = clientSelectorWindow(kClientesSeleccionadorTagFileMember, "P3$WINDOW");

}  // namespace

void Clientes_Seleccionador_TagFile() { runClientSelector(kClientesSeleccionadorTagFileMember, kClientesSeleccionadorTagFileWindow); }

const runtime::WindowDescription& clientTagFileSelectorWindow() { return kClientesSeleccionadorTagFileWindow; }

}  // namespace kantova::clients
