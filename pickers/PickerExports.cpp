#include "pickers/PickerExports.h"

#include <mutex>
#include <string>

#include "pickers/Documentos_Tipos2_Elegir.h"
#include "pickers/Documentos_Tipos_Elegir.h"
#include "pickers/Tab_Motivos_Est2_Elegir.h"
#include "pickers/Tab_Motivos_Est_Elegir.h"
#include "pickers/Tab_Puertos2_Elegir.h"
#include "pickers/Tab_Puertos_Elegir.h"
#include "pickers/Tab_Tel_Tipos_Elegir.h"
#include "pickers/Tab_Uni_Tiempo_Elegir.h"
#include "pickers/Tab_Zonas_ElegirConTag.h"
#include "pickers/Unidades_Tiempo_Elegir.h"
#include "pickers/Vendedores_ElegirConTag.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::pickers {

namespace {

const PickerExport kExports[] = {
    {"TAB_TEL_TIPOS:ELEGIR@F", exported<Tab_Tel_Tipos_Elegir>, &kTabTelTiposElegir},
    {"UNIDADES_TIEMPO:ELEGIR@F", exported<Unidades_Tiempo_Elegir>, &kUnidadesTiempoElegir},
    {"TAB_UNI_TIEMPO:ELEGIR@F", exported<Tab_Uni_Tiempo_Elegir>, &kTabUniTiempoElegir},
    {"TAB_MOTIVOS_EST:ELEGIR@F", exported<Tab_Motivos_Est_Elegir>, &kTabMotivosEstElegir},
    {"TAB_MOTIVOS_EST2:ELEGIR@F", exported<Tab_Motivos_Est2_Elegir>, &kTabMotivosEst2Elegir},
    {"DOCUMENTOS_TIPOS:ELEGIR@F", exported<Documentos_Tipos_Elegir>, &kDocumentosTiposElegir},
    {"DOCUMENTOS_TIPOS2:ELEGIR@F", exported<Documentos_Tipos2_Elegir>, &kDocumentosTipos2Elegir},
    {"TAB_PUERTOS:ELEGIR@F", exported<Tab_Puertos_Elegir>, &kTabPuertosElegir},
    {"TAB_PUERTOS2:ELEGIR@F", exported<Tab_Puertos2_Elegir>, &kTabPuertos2Elegir},
    {"TAB_ZONAS:ELEGIRCONTAG@F", exported<Tab_Zonas_ElegirConTag>, &kTabZonasElegirConTag},
    {"VENDEDORES:ELEGIRCONTAG@F", exported<Vendedores_ElegirConTag>, &kVendedoresElegirConTag},
};

}  // namespace

void registerPickerExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::pickers
