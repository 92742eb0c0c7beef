/*
 * Connects export names to the contract pickers. Pickers without parameters go through the shared
 * `exported` adapter, and three local adapters turn text arguments into the types their pickers
 * take. The adapters return an empty text, since a picker leaves its choice in record buffers or a
 * tag set and not in a return value.
 */
#include "contracts/pickers/ContractPickerExports.h"

#include <mutex>

#include "contracts/pickers/Cont_Tipos_Grupos_ElegirFiltrado.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos2_Elegir.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos_Elegir.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos_ElegirFiltrado.h"
#include "contracts/pickers/Contratos_Tipos_Elegir.h"
#include "contracts/pickers/Contratos_Tipos_ElegirConTag.h"
#include "contracts/pickers/Contratos_Tipos_Grupos_Elegir.h"
#include "contracts/pickers/Precios_Contratos_Elegir.h"
#include "contracts/pickers/Prod_Familias_Horarios_ElegirConTag.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

using pickers::exported;

// The contract type, a 16-bit number; a text that is no number is 0.
std::string typeGroupsExport(const runtime::ExportArgs& args) {
  Cont_Tipos_Grupos_ElegirFiltrado(runtime::toShort(runtime::Value(pickers::firstArgument(args)).toInt64()));
  return {};
}

std::string groupSubgroupsExport(const runtime::ExportArgs& args) {
  // The code is passed on at full length; the picker itself cuts it to 10 characters.
  Cont_Tipos_SubGrupos_ElegirFiltrado(pickers::firstArgument(args));
  return {};
}

// The product code and the optional family; an omitted or non-numeric
// family is 0.
std::string timetableExport(const runtime::ExportArgs& args) {
  // The size is tested before args[1] is read, because a caller may leave the family out and the
  // element would then not exist.
  const runtime::Long family =
      args.size() > 1 ? static_cast<runtime::Long>(runtime::Value(args[1]).toInt64()) : 0;
  Prod_Familias_Horarios_ElegirConTag(pickers::firstArgument(args), family);
  return {};
}

// A row's call and description must belong to the same picker. The descriptions share one type, so
// the compiler accepts a wrong pairing.
const pickers::PickerExport kExports[] = {
    {"CONTRATOS_TIPOS:ELEGIR@F", exported<Contratos_Tipos_Elegir>, &kContratosTiposElegir},
    {"CONTRATOS_TIPOS:ELEGIRCONTAG@F", exported<Contratos_Tipos_ElegirConTag>, &kContratosTiposElegirConTag},
    {"CONTRATOS_TIPOS_GRUPOS:ELEGIR@F", exported<Contratos_Tipos_Grupos_Elegir>, &kContratosTiposGruposElegir},
    {"CONT_TIPOS_GRUPOS:ELEGIRFILTRADO@Fs", typeGroupsExport, &kContTiposGruposElegirFiltrado},
    {"CONT_TIPOS_SUBGRUPOS:ELEGIR@F", exported<Cont_Tipos_SubGrupos_Elegir>, &kContTiposSubGruposElegir},
    {"CONT_TIPOS_SUBGRUPOS:ELEGIRFILTRADO@Fsb", groupSubgroupsExport, &kContTiposSubGruposElegirFiltrado},
    {"CONT_TIPOS_SUBGRUPOS2:ELEGIR@F", exported<Cont_Tipos_SubGrupos2_Elegir>, &kContTiposSubGrupos2Elegir},
    {"PRECIOS_CONTRATOS:ELEGIR@F", exported<Precios_Contratos_Elegir>, &kPreciosContratosElegir},
    {"PROD_FAMILIAS_HORARIOS:ELEGIRCONTAG@FsbOl", timetableExport, &kProdFamiliasHorariosElegirConTag},
};

}  // namespace

void registerContractPickerExports(runtime::ExportTable& table) {
  // Static, so repeated registrations pass the same flag; an ordinary local would be new on each
  // call and could not remember that one-time work was done.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::contracts
