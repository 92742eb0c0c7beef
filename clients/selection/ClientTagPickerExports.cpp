/*
 * Registers the two multi-select client pickers under their export names, each entry running its
 * picker and returning an empty string, and puts their windows in the catalogue.
 */
#include "clients/selection/ClientTagPickerExports.h"

#include <mutex>
#include <string>

#include "clients/selection/Clientes_ElegirConTag.h"
#include "clients/selection/Clientes_ElegirConTagFile.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::clients {

void registerClientTagPickerExports(runtime::ExportTable& table) {
  // The flag lasts for the process, so a second call skips the windows but still fills the table
  // it is given.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(clientTagPickerWindow);
    runtime::WindowCatalog::add(clientTagFilePickerWindow);
  });
  table.add("CLIENTES:ELEGIRCONTAG@F", [](const runtime::ExportArgs&) {
    Clientes_ElegirConTag();
    return std::string();
  });
  table.add("CLIENTES:ELEGIRCONTAGFILE@F", [](const runtime::ExportArgs&) {
    Clientes_ElegirConTagFile();
    return std::string();
  });
}

}  // namespace kantova::clients
