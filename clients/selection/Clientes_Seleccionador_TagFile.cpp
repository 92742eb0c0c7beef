#include "clients/selection/Clientes_Seleccionador_TagFile.h"

#include "clients/selection/ClientSelectorWindow.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr SelectorMember kMember{.procedure = "Clientes:Seleccionador_TagFile", .tagFile = true};

const runtime::WindowDescription kWindow = clientSelectorWindow(kMember, "P3$WINDOW");

}  // namespace

void Clientes_Seleccionador_TagFile() { runClientSelector(kMember, kWindow); }

const runtime::WindowDescription& clientTagFileSelectorWindow() { return kWindow; }

}  // namespace kantova::clients
