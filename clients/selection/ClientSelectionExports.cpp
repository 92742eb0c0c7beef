/*
 * Registers four selection windows under the export names the rest of the program calls them by.
 * Window resources go into a catalogue shared by the whole process, while the exports go into the
 * table the caller passes. Each export ignores its arguments, runs its window procedure and
 * answers with an empty string.
 */
#include "clients/selection/ClientSelectionExports.h"

#include <mutex>
#include <string>

#include "clients/selection/Clientes_Marcar_TagFile_Text.h"
#include "clients/selection/Clientes_Marcar_Text.h"
#include "clients/selection/Clientes_Seleccionador.h"
#include "clients/selection/Clientes_Seleccionador_TagFile.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::clients {

void registerClientSelectionExports(runtime::ExportTable& table) {
  // The catalogue is static and must receive each window once, yet this function may run for
  // several export tables; the exports below are added at every call.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(clientTextMarkingWindow);
    runtime::WindowCatalog::add(clientTagFileTextMarkingWindow);
    runtime::WindowCatalog::add(clientSelectorWindow);
    runtime::WindowCatalog::add(clientTagFileSelectorWindow);
  });
  table.add("CLIENTES:MARCAR:TEXT@F", [](const runtime::ExportArgs&) {
    Clientes_Marcar_Text();
    return std::string();
  });
  table.add("CLIENTES:MARCAR_TAGFILE:TEXT@F", [](const runtime::ExportArgs&) {
    Clientes_Marcar_TagFile_Text();
    return std::string();
  });
  table.add("CLIENTES:SELECCIONADOR@F", [](const runtime::ExportArgs&) {
    Clientes_Seleccionador();
    return std::string();
  });
  table.add("CLIENTES:SELECCIONADOR_TAGFILE@F", [](const runtime::ExportArgs&) {
    Clientes_Seleccionador_TagFile();
    return std::string();
  });
}

}  // namespace kantova::clients
