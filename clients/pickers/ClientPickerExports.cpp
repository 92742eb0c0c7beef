#include "clients/pickers/ClientPickerExports.h"

#include <mutex>

#include "clients/pickers/Clientes_Estados_Elegir.h"
#include "clients/pickers/Clientes_Promotores_Elegir.h"
#include "clients/pickers/Clientes_Relaciones2_Elegir.h"
#include "clients/pickers/Clientes_Relaciones_Elegir.h"
#include "clients/pickers/Clientes_Tipos2_Elegir.h"
#include "clients/pickers/Clientes_Tipos3_Elegir.h"
#include "clients/pickers/Clientes_Tipos_Elegir.h"
#include "clients/pickers/Clientes_Venc_Tipos_Elegir.h"
#include "clients/pickers/Estados_Mot_Elegir.h"
#include "clients/pickers/Estados_Motivos_Elegir.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::clients {

namespace {

using pickers::exported;

const pickers::PickerExport kExports[] = {
    {"CLIENTES_ESTADOS:ELEGIR@F", exported<Clientes_Estados_Elegir>, &kClientesEstadosElegir},
    {"CLIENTES_TIPOS:ELEGIR@F", exported<Clientes_Tipos_Elegir>, &kClientesTiposElegir},
    {"CLIENTES_TIPOS2:ELEGIR@F", exported<Clientes_Tipos2_Elegir>, &kClientesTipos2Elegir},
    {"CLIENTES_TIPOS3:ELEGIR@F", exported<Clientes_Tipos3_Elegir>, &kClientesTipos3Elegir},
    {"CLIENTES_VENC_TIPOS:ELEGIR@F", exported<Clientes_Venc_Tipos_Elegir>, &kClientesVencTiposElegir},
    {"CLIENTES_RELACIONES:ELEGIR@F", exported<Clientes_Relaciones_Elegir>, &kClientesRelacionesElegir},
    {"CLIENTES_RELACIONES2:ELEGIR@F", exported<Clientes_Relaciones2_Elegir>, &kClientesRelaciones2Elegir},
    {"ESTADOS_MOTIVOS:ELEGIR@F", exported<Estados_Motivos_Elegir>, &kEstadosMotivosElegir},
    {"ESTADOS_MOT:ELEGIR@F", exported<Estados_Mot_Elegir>, &kEstadosMotElegir},
    {"CLIENTES_PROMOTORES:ELEGIR@F", exported<Clientes_Promotores_Elegir>, &kClientesPromotoresElegir},
};

}  // namespace

void registerClientPickerExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::clients
