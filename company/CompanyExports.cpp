/*
 * Ties the export names of the company pickers to the functions that run them and adds them to the
 * library's export table. Each row of kExports pairs a name with a function taking the export's
 * arguments and returning a text, plus the description or window that belongs to it. Pickers
 * called without arguments mostly go through the exported wrapper; those that need an argument
 * have an adapter that takes it out of the argument list first. registerCompanyExports hands over
 * the whole table.
 */
#include "company/CompanyExports.h"

#include <mutex>
#include <string>

#include "company/Cbtes_Tipos_COT_ARBA_Elegir.h"
#include "company/Documentos_Tipos_COT_ARBA_Elegir.h"
#include "company/Emp_Unid_Negocios_Elegir.h"
#include "company/Emp_Unid_Negocios_ElegirConTag.h"
#include "company/Dep_Fisico2_Elegir.h"
#include "company/Dep_Fisico_Elegir.h"
#include "company/Dep_Logico2_Elegir.h"
#include "company/Dep_Logico_Elegir.h"
#include "company/Dep_Logico_ElegirConFiltro.h"
#include "company/Proced_Internos_Elegir.h"
#include "company/Tab_Formularios_Tipos_Elegir.h"
#include "company/Tab_Mes_Tramos_Elegir.h"
#include "company/Empresas_Sectores_Plano_Elegir.h"
#include "company/Empresas_Sedes_Elegir.h"
#include "company/Empresas_Sedes_Sectores_Elegir.h"
#include "company/Empresas_Suc_Elegir.h"
#include "company/Recursos_Elegir.h"
#include "company/Sede_Secotres_Elegir.h"
#include "company/Imp_Internos_Elegir.h"
#include "company/Ivas_Elegir.h"
#include "company/Productos_TasaIva_Elegir.h"
#include "company/Idioma_Elegir.h"
#include "company/Retenciones_Tipos2_Elegir.h"
#include "company/Retenciones_Tipos_Elegir.h"
#include "company/Retenciones_Tipos_ElegirConTag.h"
#include "company/Tab_Impresoras_Elegir.h"
#include "company/Provincias_COT_ARBA_Elegir.h"
#include "company/SUC_ELEGIR_GLOBAL.h"
#include "company/Tipo_Domicilio_COT_ARBA_Elegir.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"

namespace kantova::company {

namespace {

using pickers::addPickerExports;
using pickers::exported;
using pickers::PickerExport;

// The floor plan takes the site (an ESE:Id_Sede); one the caller left out or
// that is not a number names no site.
std::string sectorPlanExport(const runtime::ExportArgs& args) {
  // The argument is taken as text, whatever the caller passed, and turned into a number in the
  // next step.
  const std::string site = pickers::firstArgument(args);
  // Value reads the text as a 64-bit integer and toLong brings it to the runtime's Long: "12"
  // opens the plan of site 12.
  Empresas_Sectores_Plano_Elegir(runtime::toLong(runtime::Value(site).toInt64()));
  // An empty text is the whole result; nothing about the choice goes back through the return
  // value.
  return {};
}

// The fields are export name, function, picker description and, where there is no description, the
// window itself. The descriptions are lazy objects defined in other source files, whose
// initialisation order against this table is not fixed; taking only their address here is sound
// because none is read yet. The floor plan's window comes from a function called while the table
// is initialised, so it must return a reference to something that lasts. Names end in @F alone
// except where the function takes an argument, as in @Fl and @Fsb.
const PickerExport kExports[] = {
    {"EMPRESAS_SUC:ELEGIR@F", exported<Empresas_Suc_Elegir>, &kEmpresasSucElegir},
    {"EMPRESAS_SEDES:ELEGIR@F", exported<Empresas_Sedes_Elegir>, &kEmpresasSedesElegir},
    {"EMPRESAS_SEDES_SECTORES:ELEGIR@F", exported<Empresas_Sedes_Sectores_Elegir>, &kEmpresasSedesSectoresElegir},
    {"SEDE_SECOTRES:ELEGIR@F", exported<Sede_Secotres_Elegir>, &kSedeSecotresElegir},
    {"RECURSOS:ELEGIR@F", exported<Recursos_Elegir>, &kRecursosElegir},
    {"EMPRESAS_SECTORES:PLANO:ELEGIR@Fl", sectorPlanExport, nullptr, &sectorPlanWindow()},
    {"SUC:ELEGIR:GLOBAL@F", exported<SUC_ELEGIR_GLOBAL>, nullptr},
    {"EMP_UNID_NEGOCIOS:ELEGIR@F", exported<Emp_Unid_Negocios_Elegir>, &kEmpUnidNegociosElegir},
    {"EMP_UNID_NEGOCIOS:ELEGIR:NOMDI@F", exported<Emp_Unid_Negocios_Elegir_NoMdi>, &kEmpUnidNegociosElegirNoMdi},
    // Returns the marked units as an SQL list.
    {"EMP_UNID_NEGOCIOS:ELEGIRCONTAG@F",
     [](const runtime::ExportArgs&) { return Emp_Unid_Negocios_ElegirConTag(); }, &kEmpUnidNegociosElegirConTag},
    {"DEP_FISICO:ELEGIR@F", exported<Dep_Fisico_Elegir>, &kDepFisicoElegir},
    {"DEP_FISICO2:ELEGIR@F", exported<Dep_Fisico2_Elegir>, &kDepFisico2Elegir},
    {"DEP_LOGICO:ELEGIR@F", exported<Dep_Logico_Elegir>, &kDepLogicoElegir},
    {"DEP_LOGICO2:ELEGIR@F", exported<Dep_Logico2_Elegir>, &kDepLogico2Elegir},
    // Takes the physical depot whose logical depots it offers; a caller that
    // passes none gets the empty text, as the runtime passes an omitted one.
    {"DEP_LOGICO:ELEGIRCONFILTRO@Fsb",
     [](const runtime::ExportArgs& args) {
       // The picker copies the text into a 5-character variable, so "ABCDEFG" is kept as "ABCDE";
       // if that is still wider than the depot column, the description tabs list nothing. An empty
       // text lists nothing there either, since the filter wants a depot number that is not empty
       // and equals the argument.
       Dep_Logico_ElegirConFiltro(pickers::firstArgument(args));
       // The type is spelled out because the lambda's return type is deduced from it; a bare {}
       // would not compile here, while sectorPlanExport declares its type and can use one. The
       // chosen depot is left in the record buffer.
       return std::string();
     },
     &kDepLogicoElegirConFiltro},
    {"TAB_FORMULARIOS_TIPOS:ELEGIR@F", exported<Tab_Formularios_Tipos_Elegir>, &kTabFormulariosTiposElegir},
    {"TAB_MES_TRAMOS:ELEGIR@F", exported<Tab_Mes_Tramos_Elegir>, &kTabMesTramosElegir},
    {"PROCED_INTERNOS:ELEGIR@F", exported<Proced_Internos_Elegir>, &kProcedInternosElegir},
    {"IVAS:ELEGIR@F", exported<Ivas_Elegir>, &kIvasElegir},
    {"PRODUCTOS_TASAIVA:ELEGIR@F", exported<Productos_TasaIva_Elegir>, &kProductosTasaIvaElegir},
    {"IMP_INTERNOS:ELEGIR@F", exported<Imp_Internos_Elegir>, &kImpInternosElegir},
    {"PROVINCIAS_COT_ARBA:ELEGIR@F", exported<Provincias_COT_ARBA_Elegir>, &kProvinciasCotArbaElegir},
    {"TIPO_DOMICILIO_COT_ARBA:ELEGIR@F", exported<Tipo_Domicilio_COT_ARBA_Elegir>,
     &kTipoDomicilioCotArbaElegir},
    {"DOCUMENTOS_TIPOS_COT_ARBA:ELEGIR@F", exported<Documentos_Tipos_COT_ARBA_Elegir>,
     &kDocumentosTiposCotArbaElegir},
    {"CBTES_TIPOS_COT_ARBA:ELEGIR@F", exported<Cbtes_Tipos_COT_ARBA_Elegir>, &kCbtesTiposCotArbaElegir},
    {"RETENCIONES_TIPOS:ELEGIR@F", exported<Retenciones_Tipos_Elegir>, &kRetencionesTiposElegir},
    {"RETENCIONES_TIPOS2:ELEGIR@F", exported<Retenciones_Tipos2_Elegir>, &kRetencionesTipos2Elegir},
    {"RETENCIONES_TIPOS:ELEGIRCONTAG@F", exported<Retenciones_Tipos_ElegirConTag>, &kRetencionesTiposElegirConTag},
    {"TAB_IMPRESORAS:ELEGIR@F", exported<Tab_Impresoras_Elegir>, &kTabImpresorasElegir},
    {"IDIOMA:ELEGIR@F", exported<Idioma_Elegir>, &kIdiomaElegir},
};

}  // namespace

void registerCompanyExports(runtime::ExportTable& table) {
  // Static, so each call passes the same flag: the windows can be catalogued once for the process
  // even when more than one export table is filled.
  static std::once_flag catalogued;
  // The array goes over whole, with no count beside it, so a row added to kExports is registered
  // without a change here.
  addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::company
