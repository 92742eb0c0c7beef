/*
 * Ties the export names of the town, province and street windows to the functions that open them,
 * in one constant table that the registration function hands to the shared picker helper together
 * with the caller's export table.
 */
#include "pickers/towns/TownsExports.h"

#include <mutex>
#include <string>

#include "pickers/towns/Tab_Calles_Elegir.h"
#include "pickers/towns/Tab_Localidades2_Elegir.h"
#include "pickers/towns/Tab_Localidades_Elegir.h"
#include "pickers/towns/Tab_Localidades_Ficha.h"
#include "pickers/towns/Tab_Provincias_ElegirConPais.h"
#include "pickers/towns/Tab_Provincias_Ficha.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

// The province-by-country picker takes the country code, passed as text;
// one the caller leaves out reads as the empty text.
std::string provinciasElegirConPais(const runtime::ExportArgs& args) {
  Tab_Provincias_ElegirConPais(firstArgument(args));
  // The empty text carries no result: the caller learns the outcome from the response and the
  // chosen province from the PROV buffer.
  return {};
}

// Each row fills just one of the last two pointers: list pickers the third column, record forms
// the fourth.
const PickerExport kExports[] = {
    {"TAB_LOCALIDADES:ELEGIR@F", exported<Tab_Localidades_Elegir>, &kTabLocalidadesElegir, nullptr},
    {"TAB_LOCALIDADES2:ELEGIR@F", exported<Tab_Localidades2_Elegir>, &kTabLocalidades2Elegir,
     nullptr},
    {"TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb", provinciasElegirConPais, &kTabProvinciasElegirConPais,
     nullptr},
    {"TAB_LOCALIDADES:FICHA@F", exported<Tab_Localidades_Ficha>, nullptr,
     &kTabLocalidadesFichaWindow},
    {"TAB_PROVINCIAS:FICHA@F", exported<Tab_Provincias_Ficha>, nullptr, &kTabProvinciasFichaWindow},
    {"TAB_CALLES:ELEGIR@F", exported<Tab_Calles_Elegir>, &kTabCallesElegir, nullptr},
};

}  // namespace

void registerTownsExports(runtime::ExportTable& table) {
  // Static, so repeated calls, even with different tables, pass the same flag; a plain local would
  // start unset each time.
  static std::once_flag catalogued;
  addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::pickers
