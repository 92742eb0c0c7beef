/*
 * Runs the shared client selector with tagFile true, under its own procedure name and window.
 */
#include "clients/selection/Clientes_Seleccionador_TagFile.h"

#include "clients/selection/ClientSelectorWindow.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr SelectorMember kClientesSeleccionadorTagFileMember{.procedure = "Clientes:Seleccionador_TagFile", .tagFile = true};

}  // namespace

void Clientes_Seleccionador_TagFile() { runClientSelector(kClientesSeleccionadorTagFileMember, clientTagFileSelectorWindow()); }

const runtime::WindowDescription& clientTagFileSelectorWindow() {
  // The two-argument call builds the description on first use; later calls return that same
  // object, so callers share it.
  static const runtime::WindowDescription window = clientSelectorWindow(kClientesSeleccionadorTagFileMember, "P3$WINDOW");
  return window;
}

}  // namespace kantova::clients
