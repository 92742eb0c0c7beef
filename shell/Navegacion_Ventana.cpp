#include "shell/Navegacion_Ventana.h"

#include <atomic>

#include "shell/ModuleWindow.h"

namespace kantova::shell {

namespace {

// The whole thread number is kept: a narrower slot would let a window on a
// high thread number pass for another.
std::atomic<runtime::Long> windowSlot{0};

const ModuleWindowKind kModuleWindow{.procedure = "Navegacion:Ventana",
                                     .resourceKey = "KANTOVA$KANTOVA020",
                                     .windowName = "P85$WINDOW",
                                     .caption = "Menú",
                                     .windowIcon = "Menu-Accesos.ico",
                                     .searchIcon = "Lookup.ico",
                                     .searchTip = "Presione F3 para buscar.",
                                     .slot = &windowSlot};

}  // namespace

void Navegacion_Ventana(std::string_view module) { runModuleWindow(kModuleWindow, module); }

runtime::Long moduleWindowThread() { return windowSlot.load(); }

}  // namespace kantova::shell
