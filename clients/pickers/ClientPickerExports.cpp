/*
 * Makes sixteen client-related pickers callable by their exported names. Each row of one table
 * joins a name, the function that runs for it and the description of the picker. Fourteen rows
 * wrap a picker that is run without an argument; the last two go through small functions that
 * first turn the caller's text into a client number. Registration hands the whole table to the
 * shared picker code.
 */
#include "clients/pickers/ClientPickerExports.h"

#include <mutex>

#include "clients/pickers/Clientes2_Elegir.h"
#include "clients/pickers/Clientes3_Elegir.h"
#include "clients/pickers/Clientes_Adherentes_Elegir.h"
#include "clients/pickers/Clientes_Estados_Elegir.h"
#include "clients/pickers/Clientes_Promotores_Elegir.h"
#include "clients/pickers/Clientes_Relaciones2_Elegir.h"
#include "clients/pickers/Clientes_Relaciones_Elegir.h"
#include "clients/pickers/Clientes_Suc_Elegir.h"
#include "clients/pickers/Clientes_Tipos2_Elegir.h"
#include "clients/pickers/Clientes_Tipos3_Elegir.h"
#include "clients/pickers/Clientes_Tipos_Elegir.h"
#include "clients/pickers/Clientes_Tipos_ElegirConTag.h"
#include "clients/pickers/Clientes_Titulares2_Elegir.h"
#include "clients/pickers/Clientes_Venc_Tipos_Elegir.h"
#include "clients/pickers/Estados_Mot_Elegir.h"
#include "clients/pickers/Estados_Motivos_Elegir.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

using pickers::exported;

// The client number of the pickers of one client's rows; a text that is no
// number names no client.
runtime::Long clientArgument(const runtime::ExportArgs& args) {
  // The text is read as a 64-bit number and then brought to the Long the pickers take, so both
  // numeric exports convert alike.
  return runtime::toLong(runtime::Value(pickers::firstArgument(args)).toInt64());
}

// Written by hand because exported<> is given the picker alone, with no place for the client
// number. The text "125" becomes the call Clientes_Suc_Elegir(125).
std::string branchesExport(const runtime::ExportArgs& args) {
  Clientes_Suc_Elegir(clientArgument(args));
  return {};
}

std::string adherentsExport(const runtime::ExportArgs& args) {
  Clientes_Adherentes_Elegir(clientArgument(args));
  return {};
}

// The function and the description in a row must belong to the same picker; a mismatched pair
// would still compile.
const pickers::PickerExport kClientPickerExportsExports[] = {
    {"CLIENTES2:ELEGIR@F", exported<Clientes2_Elegir>, &kClientes2Elegir},
    {"CLIENTES3:ELEGIR@F", exported<Clientes3_Elegir>, &kClientes3Elegir},
    {"CLIENTES_TITULARES2:ELEGIR@F", exported<Clientes_Titulares2_Elegir>,
     &kClientesTitulares2Elegir},
    {"CLIENTES_ESTADOS:ELEGIR@F", exported<Clientes_Estados_Elegir>, &kClientesEstadosElegir},
    {"CLIENTES_TIPOS:ELEGIR@F", exported<Clientes_Tipos_Elegir>, &kClientesTiposElegir},
    {"CLIENTES_TIPOS2:ELEGIR@F", exported<Clientes_Tipos2_Elegir>, &kClientesTipos2Elegir},
    {"CLIENTES_TIPOS3:ELEGIR@F", exported<Clientes_Tipos3_Elegir>, &kClientesTipos3Elegir},
    {"CLIENTES_VENC_TIPOS:ELEGIR@F", exported<Clientes_Venc_Tipos_Elegir>,
     &kClientesVencTiposElegir},
    {"CLIENTES_RELACIONES:ELEGIR@F", exported<Clientes_Relaciones_Elegir>,
     &kClientesRelacionesElegir},
    {"CLIENTES_RELACIONES2:ELEGIR@F", exported<Clientes_Relaciones2_Elegir>,
     &kClientesRelaciones2Elegir},
    {"ESTADOS_MOTIVOS:ELEGIR@F", exported<Estados_Motivos_Elegir>, &kEstadosMotivosElegir},
    {"ESTADOS_MOT:ELEGIR@F", exported<Estados_Mot_Elegir>, &kEstadosMotElegir},
    {"CLIENTES_PROMOTORES:ELEGIR@F", exported<Clientes_Promotores_Elegir>,
     &kClientesPromotoresElegir},
    {"CLIENTES_TIPOS:ELEGIRCONTAG@F", exported<Clientes_Tipos_ElegirConTag>,
     &kClientesTiposElegirConTag},
    {"CLIENTES_SUC:ELEGIR@Fl", branchesExport, &kClientesSucElegir},
    {"CLIENTES_ADHERENTES:ELEGIR@Fl", adherentsExport, &kClientesAdherentesElegir},
};

}  // namespace

void registerClientPickerExports(runtime::ExportTable& table) {
  // Static, so work done once under this flag stays done when another table is filled. A second
  // set of rows needs a flag of its own, or its share of that work would be skipped.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kClientPickerExportsExports, catalogued);
}

}  // namespace kantova::clients
