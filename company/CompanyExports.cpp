#include "company/CompanyExports.h"

#include <mutex>
#include <string>

#include "company/Cbtes_Tipos_COT_ARBA_Elegir.h"
#include "company/Documentos_Tipos_COT_ARBA_Elegir.h"
#include "company/Empresas_Suc_Elegir.h"
#include "company/Imp_Internos_Elegir.h"
#include "company/Ivas_Elegir.h"
#include "company/Productos_TasaIva_Elegir.h"
#include "company/Provincias_COT_ARBA_Elegir.h"
#include "company/SUC_ELEGIR_GLOBAL.h"
#include "company/Tipo_Domicilio_COT_ARBA_Elegir.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::company {

namespace {

// Each export runs its procedure and returns no result.
template <void (*Procedure)()>
std::string exported(const runtime::ExportArgs&) {
  Procedure();
  return {};
}

struct Export {
  const char* name;
  runtime::ExportFunction function;
  /// The picker's description; null for a procedure without a window.
  const pickers::PickerDescription* description;
};

const Export kExports[] = {
    {"EMPRESAS_SUC:ELEGIR@F", exported<Empresas_Suc_Elegir>, &kEmpresasSucElegir},
    {"SUC:ELEGIR:GLOBAL@F", exported<SUC_ELEGIR_GLOBAL>, nullptr},
    {"IVAS:ELEGIR@F", exported<Ivas_Elegir>, &kIvasElegir},
    {"PRODUCTOS_TASAIVA:ELEGIR@F", exported<Productos_TasaIva_Elegir>, &kProductosTasaIvaElegir},
    {"IMP_INTERNOS:ELEGIR@F", exported<Imp_Internos_Elegir>, &kImpInternosElegir},
    {"PROVINCIAS_COT_ARBA:ELEGIR@F", exported<Provincias_COT_ARBA_Elegir>, &kProvinciasCotArbaElegir},
    {"TIPO_DOMICILIO_COT_ARBA:ELEGIR@F", exported<Tipo_Domicilio_COT_ARBA_Elegir>,
     &kTipoDomicilioCotArbaElegir},
    {"DOCUMENTOS_TIPOS_COT_ARBA:ELEGIR@F", exported<Documentos_Tipos_COT_ARBA_Elegir>,
     &kDocumentosTiposCotArbaElegir},
    {"CBTES_TIPOS_COT_ARBA:ELEGIR@F", exported<Cbtes_Tipos_COT_ARBA_Elegir>, &kCbtesTiposCotArbaElegir},
};

}  // namespace

void registerCompanyExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    for (const Export& e : kExports)
      if (e.description)
        runtime::WindowCatalog::add(*e.description->frame.window);
  });
  for (const Export& e : kExports)
    table.add(e.name, e.function);
}

}  // namespace kantova::company
