/*
 * Ties four picker functions to their export names and descriptions in one table, which a single
 * call hands over for registration.
 */
#include "pickers/providers/ProvidersExports.h"

#include <mutex>
#include <string>

#include "pickers/PickerDescription.h"
#include "pickers/providers/Proveedores2_Elegir.h"
#include "pickers/providers/Proveedores_Elegir.h"
#include "pickers/providers/Proveedores_Tipos_Elegir.h"
#include "pickers/providers/Transportes_Elegir.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::pickers {

namespace {

// The function and the description in a row must belong to the same picker. Only the addresses of
// the descriptions are stored, so the table builds none of them.
const PickerExport kExports[] = {
    {"PROVEEDORES:ELEGIR@F", exported<Proveedores_Elegir>, &kProveedoresElegir},
    {"TRANSPORTES:ELEGIR@F", exported<Transportes_Elegir>, &kTransportesElegir},
    {"PROVEEDORES2:ELEGIR@F", exported<Proveedores2_Elegir>, &kProveedores2Elegir},
    {"PROVEEDORES_TIPOS:ELEGIR@F", exported<Proveedores_Tipos_Elegir>, &kProveedoresTiposElegir},
};

}  // namespace

void registerProvidersExports(runtime::ExportTable& table) {
  // Static, so repeated calls share one flag; a plain local would start unset every time.
  static std::once_flag catalogued;
  addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::pickers
