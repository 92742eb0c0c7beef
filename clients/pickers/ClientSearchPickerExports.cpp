#include "clients/pickers/ClientSearchPickerExports.h"

#include <mutex>

#include "clients/pickers/Clientes_ElegirConFiltro.h"
#include "clients/pickers/Clientes_Elegir_Simple.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::clients {

namespace {

using pickers::exported;

std::string filteredExport(const runtime::ExportArgs& args) {
  Clientes_ElegirConFiltro(pickers::firstArgument(args));
  return {};
}

const pickers::PickerExport kExports[] = {
    {"CLIENTES:ELEGIR:SIMPLE@F", exported<Clientes_Elegir_Simple>, &kClientesElegirSimple},
    {"CLIENTES:ELEGIRCONFILTRO@Fsb", filteredExport, &kClientesElegirConFiltro},
};

}  // namespace

void registerClientSearchPickerExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::clients
