#include "clients/pickers/ClientSearchPickerExports.h"

#include <mutex>

#include "clients/pickers/Clientes_Elegir.h"
#include "clients/pickers/Clientes_ElegirConFiltro.h"
#include "clients/pickers/Clientes_Elegir_Tabs.h"
#include "clients/pickers/Clientes_GruposReferencia_Ver.h"
#include "clients/pickers/Clientes_Elegir_Simple.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::clients {

namespace {

using pickers::exported;

std::string filteredExport(const runtime::ExportArgs& args) {
  Clientes_ElegirConFiltro(pickers::firstArgument(args));
  return {};
}

// The dispatch opens no window of its own and registers no procedure name:
// the picker it runs is the one the catalogue knows.
std::string chooseExport(const runtime::ExportArgs&) {
  Clientes_Elegir();
  return {};
}

// The byte argument is accepted and not used.
std::string referencedExport(const runtime::ExportArgs&) {
  Clientes_GruposReferencia_Ver(0);
  return {};
}

const pickers::PickerExport kExports[] = {
    {"CLIENTES:ELEGIR:TABS@F", exported<Clientes_Elegir_Tabs>, &kClientesElegirTabs},
    {"CLIENTES:ELEGIR:SIMPLE@F", exported<Clientes_Elegir_Simple>, &kClientesElegirSimple},
    {"CLIENTES:ELEGIRCONFILTRO@Fsb", filteredExport, &kClientesElegirConFiltro},
};

}  // namespace

void registerClientSearchPickerExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
  static std::once_flag viewCatalogued;
  std::call_once(viewCatalogued, [] { runtime::WindowCatalog::add(referencedClientsWindow); });
  table.add("CLIENTES:ELEGIR@F", chooseExport);
  table.add("CLIENTES_GRUPOSREFERENCIA:VER@FUc", referencedExport);
}

}  // namespace kantova::clients
