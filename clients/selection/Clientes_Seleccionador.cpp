/*
 * Runs the shared client selector with tagFile false and a window description of its own.
 */
#include "clients/selection/Clientes_Seleccionador.h"

#include "clients/selection/ClientSelectorWindow.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

constexpr SelectorMember kMember{.procedure = "Clientes:Seleccionador", .tagFile = false};

}  // namespace

void Clientes_Seleccionador() { runClientSelector(kMember, clientSelectorWindow()); }

const runtime::WindowDescription& clientSelectorWindow() {
  // A local static is built once, on the first call, and the returned reference stays valid
  // afterwards.
  static const runtime::WindowDescription window = clientSelectorWindow(kMember, "P2$WINDOW");
  return window;
}

}  // namespace kantova::clients
