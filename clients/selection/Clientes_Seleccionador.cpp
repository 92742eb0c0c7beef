#include "clients/selection/Clientes_Seleccionador.h"

#include "clients/selection/ClientSelectorWindow.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr SelectorMember kMember{.procedure = "Clientes:Seleccionador", .tagFile = false};

const runtime::WindowDescription kClientesSeleccionadorWindow = clientSelectorWindow(kMember, "P2$WINDOW");

}  // namespace

void Clientes_Seleccionador() { runClientSelector(kMember, kClientesSeleccionadorWindow); }

const runtime::WindowDescription& clientSelectorWindow() { return kClientesSeleccionadorWindow; }

}  // namespace kantova::clients
