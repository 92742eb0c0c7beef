#include "pickers/geography/GeographyExports.h"

#include <mutex>
#include <string>

#include "pickers/geography/Tab_Nacionalidades.h"
#include "pickers/geography/Tab_Paises2_Elegir.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/geography/Tab_Provincias2_Elegir.h"
#include "pickers/geography/Tab_Provincias_Elegir.h"
#include "pickers/geography/Tab_Zonas.h"
#include "pickers/geography/Tab_Zonas2_Elegir.h"
#include "pickers/geography/Tab_Zonas_Elegir.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::pickers {

namespace {

const PickerExport kExports[] = {
    {"TAB_PAISES:ELEGIR@F", exported<Tab_Paises_Elegir>, &kTabPaisesElegir},
    {"TAB_PAISES2:ELEGIR@F", exported<Tab_Paises2_Elegir>, &kTabPaises2Elegir},
    {"TAB_NACIONALIDADES@F", exported<Tab_Nacionalidades>, &kTabNacionalidades},
    {"TAB_PROVINCIAS:ELEGIR@F", exported<Tab_Provincias_Elegir>, &kTabProvinciasElegir},
    {"TAB_PROVINCIAS2:ELEGIR@F", exported<Tab_Provincias2_Elegir>, &kTabProvincias2Elegir},
    {"TAB_ZONAS:ELEGIR@F", exported<Tab_Zonas_Elegir>, &kTabZonasElegir},
    {"TAB_ZONAS2:ELEGIR@F", exported<Tab_Zonas2_Elegir>, &kTabZonas2Elegir},
    {"TAB_ZONAS@F", exported<Tab_Zonas>, &kTabZonas},
};

}  // namespace

void registerGeographyExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::pickers
