/*
 * Makes the voucher-type pickers callable by export name with a plain list of text arguments. The
 * adapters take arguments by position, convert them to the types the picker expects, run it and
 * answer with an empty text. Pickers with the same parameters share one template, so the table
 * only names the procedure to put in. registerVoucherTypeExports() hands the finished table over.
 */
#include "vouchers/pickers/VoucherTypeExports.h"

#include <mutex>
#include <string>

#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"
#include "vouchers/pickers/Cbtes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos4_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos4_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos5_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos_EgrElegir.h"
#include "vouchers/pickers/Cbtes_Tipos_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos_ElegirConTag.h"

namespace kantova::vouchers {

namespace {

using pickers::exported;

// Argument `n` (from 0) of a call; an omitted one is empty, read as 0 when a
// number is wanted.
std::string argument(const runtime::ExportArgs& args, std::size_t n) {
  // The bounds test lets a caller leave out trailing arguments without a read past the end of the
  // list.
  return n < args.size() ? args[n] : std::string();
}
std::int64_t number(const runtime::ExportArgs& args, std::size_t n) {
  return runtime::Value(argument(args, n)).toInt64();
}

std::string chooseExport(const runtime::ExportArgs& args) {
  // The order is text, two shorts, text, byte, and must stay in step with the signature in the
  // export's name.
  Cbtes_Tipos_Elegir(argument(args, 0), runtime::toShort(number(args, 1)),
                     runtime::toShort(number(args, 2)), argument(args, 3),
                     runtime::toByte(number(args, 4)));
  return {};
}

// The branch-and-condition pickers take the branch, then the condition.
template <void (*Procedure)(runtime::Short, std::string_view)>
std::string filterExport(const runtime::ExportArgs& args) {
  // A call without arguments gives branch 0 and an empty condition. The condition is a view of a
  // temporary string that lasts until the picker returns, so a picker that needs it longer must
  // copy it.
  Procedure(runtime::toShort(number(args, 0)), argument(args, 1));
  return {};
}

// The multi-selects take the caller's condition.
template <void (*Procedure)(std::string_view)>
std::string tagExport(const runtime::ExportArgs& args) {
  // The same lifetime holds here; the tag window keeps its own copy of the condition.
  Procedure(argument(args, 0));
  return {};
}

// The template must match the signature: FOsOsb rows read a number and a text, FOsb rows one text.
const pickers::PickerExport kVoucherTypeExportsExports[] = {
    {"CBTES_TIPOS:ELEGIR@FOsbOsOsOsbOUc", chooseExport, &kCbtesTiposElegir},
    {"CBTES_TIPOS:EGRELEGIR@F", exported<Cbtes_Tipos_EgrElegir>, &kCbtesTiposEgrElegir},
    {"CBTES_TIPOS2:ELEGIR@F", exported<Cbtes_Tipos2_Elegir>, &kCbtesTipos2Elegir},
    {"CBTES_TIPOS3:ELEGIR@F", exported<Cbtes_Tipos3_Elegir>, &kCbtesTipos3Elegir},
    {"CBTES_TIPOS4:ELEGIR@F", exported<Cbtes_Tipos4_Elegir>, &kCbtesTipos4Elegir},
    {"CBTES_TIPOS:ELEGIRCONFILTRO@FOsOsb", filterExport<Cbtes_Tipos_ElegirConFiltro>,
     &kCbtesTiposElegirConFiltro},
    {"CBTES_TIPOS2:ELEGIRCONFILTRO@FOsOsb", filterExport<Cbtes_Tipos2_ElegirConFiltro>,
     &kCbtesTipos2ElegirConFiltro},
    {"CBTES_TIPOS3:ELEGIRCONFILTRO@FOsOsb", filterExport<Cbtes_Tipos3_ElegirConFiltro>,
     &kCbtesTipos3ElegirConFiltro},
    {"CBTES_TIPOS4:ELEGIRCONFILTRO@FOsOsb", filterExport<Cbtes_Tipos4_ElegirConFiltro>,
     &kCbtesTipos4ElegirConFiltro},
    {"CBTES_TIPOS5:ELEGIRCONFILTRO@FOsOsb", filterExport<Cbtes_Tipos5_ElegirConFiltro>,
     &kCbtesTipos5ElegirConFiltro},
    {"CBTES_TIPOS:ELEGIRCONTAG@FOsb", tagExport<Cbtes_Tipos_ElegirConTag>,
     &kCbtesTiposElegirConTag},
    {"CBTES_TIPOS:ELEGIRCONTAGFILE@FOsb", tagExport<Cbtes_Tipos_ElegirConTagFile>,
     &kCbtesTiposElegirConTagFile},
};

}  // namespace

void registerVoucherTypeExports(runtime::ExportTable& table) {
  // This flag belongs to this table alone; sharing one with another table would let the first
  // registration block the other's guarded work.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kVoucherTypeExportsExports, catalogued);
}

}  // namespace kantova::vouchers
