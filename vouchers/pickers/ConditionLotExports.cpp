/*
 * Ties export names to the picker procedures behind them. Each row of the table joins a name, a
 * function that takes the call's argument list, and the address of the picker's description.
 * Pickers without arguments are wrapped by `exported`, while the two that take a condition have
 * small adapters here. The rows reach an export table when registerConditionLotExports() is called
 * with it.
 */
#include "vouchers/pickers/ConditionLotExports.h"

#include <mutex>

#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "vouchers/pickers/Cbtes_Cond_Pago2_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTag.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTagFile.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_Items_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Vtas_Elegir.h"
#include "vouchers/pickers/Cbtes_Estados2_Elegir.h"
#include "vouchers/pickers/Cbtes_Estados_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos_Elegir.h"

namespace kantova::vouchers {

namespace {

using pickers::exported;

// The picker returns nothing, so the export answers with an empty text; the choice itself does not
// travel through this result.
std::string lots2Filtered(const runtime::ExportArgs& args) {
  Cbtes_Lotes2_ElegirConFiltro(pickers::firstArgument(args));
  return {};
}

std::string lots3Filtered(const runtime::ExportArgs& args) {
  Cbtes_Lotes3_ElegirConFiltro(pickers::firstArgument(args));
  return {};
}

// The part after @ goes with the function: rows with @F use `exported`, the two with @FOsb use an
// adapter that reads one argument. Procedure and description in a row must belong to the same
// picker, since nothing here checks the pairing.
const pickers::PickerExport kConditionLotExportsExports[] = {
    {"CBTES_COND_PAGO:ELEGIR@F", exported<Cbtes_Cond_Pago_Elegir>, &kCbtesCondPagoElegir},
    {"CBTES_COND_PAGO2:ELEGIR@F", exported<Cbtes_Cond_Pago2_Elegir>, &kCbtesCondPago2Elegir},
    {"CBTES_COND_VTAS:ELEGIR@F", exported<Cbtes_Cond_Vtas_Elegir>, &kCbtesCondVtasElegir},
    {"CBTES_COND_PAGO_ITEMS:ELEGIR@F", exported<Cbtes_Cond_Pago_Items_Elegir>, &kCbtesCondPagoItemsElegir},
    {"CBTES_COND_PAGO:ELEGIRCONTAG@F", exported<Cbtes_Cond_Pago_ElegirConTag>, &kCbtesCondPagoElegirConTag},
    {"CBTES_COND_PAGO:ELEGIRCONTAGFILE@F", exported<Cbtes_Cond_Pago_ElegirConTagFile>,
     &kCbtesCondPagoElegirConTagFile},
    {"CBTES_ESTADOS:ELEGIR@F", exported<Cbtes_Estados_Elegir>, &kCbtesEstadosElegir},
    {"CBTES_ESTADOS2:ELEGIR@F", exported<Cbtes_Estados2_Elegir>, &kCbtesEstados2Elegir},
    {"CBTES_LOTES:ELEGIR@F", exported<Cbtes_Lotes_Elegir>, &kCbtesLotesElegir},
    {"CBTES_LOTES2:ELEGIR@F", exported<Cbtes_Lotes2_Elegir>, &kCbtesLotes2Elegir},
    {"CBTES_LOTES2:ELEGIRCONFILTRO@FOsb", lots2Filtered, &kCbtesLotes2ElegirConFiltro},
    {"CBTES_LOTES3:ELEGIRCONFILTRO@FOsb", lots3Filtered, &kCbtesLotes3ElegirConFiltro},
    {"CBTES_LOTES_TIPOS:ELEGIR@F", exported<Cbtes_Lotes_Tipos_Elegir>, &kCbtesLotesTiposElegir},
    {"CBTES_LOTES_TIPOS2:ELEGIR@F", exported<Cbtes_Lotes_Tipos2_Elegir>, &kCbtesLotesTipos2Elegir},
    {"CBTES_LOTES_TIPOS3:ELEGIR@F", exported<Cbtes_Lotes_Tipos3_Elegir>, &kCbtesLotesTipos3Elegir},
};

}  // namespace

void registerConditionLotExports(runtime::ExportTable& table) {
  // Being static, the same flag is passed on every call, so work guarded by it is done once per
  // process and not once per table.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kConditionLotExportsExports, catalogued);
}

}  // namespace kantova::vouchers
