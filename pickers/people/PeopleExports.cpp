/*
 * Publishes the six people pickers under their export names, handing their descriptions along with
 * their functions.
 */
#include "pickers/people/PeopleExports.h"

#include <mutex>
#include <string>

#include "pickers/people/Campanas_Elegir.h"
#include "pickers/people/Profesores_Elegir.h"
#include "pickers/people/Tab_Planos_Elegir.h"
#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores3_Elegir.h"
#include "pickers/people/Vendedores_Elegir.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::pickers {

namespace {

// Each row must name the same picker three times: the columns have one type for all pickers, so a
// mixed-up row still compiles.
const PickerExport kExports[] = {
    {"VENDEDORES:ELEGIR@F", exported<Vendedores_Elegir>, &kVendedoresElegir},
    {"VENDEDORES2:ELEGIR@F", exported<Vendedores2_Elegir>, &kVendedores2Elegir},
    {"VENDEDORES3:ELEGIR@F", exported<Vendedores3_Elegir>, &kVendedores3Elegir},
    {"TAB_PLANOS:ELEGIR@F", exported<Tab_Planos_Elegir>, &kTabPlanosElegir},
    {"PROFESORES:ELEGIR@F", exported<Profesores_Elegir>, &kProfesoresElegir},
    {"CAMPANAS:ELEGIR@F", exported<Campanas_Elegir>, &kCampanasElegir},
};

}  // namespace

void registerPeopleExports(runtime::ExportTable& table) {
  // Static, so every call passes the same flag; a plain local would be fresh each time and could
  // not mark work as done.
  static std::once_flag catalogued;
  addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::pickers
