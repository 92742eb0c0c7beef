#include "vouchers/pickers/VoucherTypeExports.h"

#include <mutex>
#include <string>

#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"
#include "vouchers/pickers/Cbtes_Tipos_EgrElegir.h"
#include "vouchers/pickers/Cbtes_Tipos_Elegir.h"

namespace kantova::vouchers {

namespace {

using pickers::exported;

// Argument `n` (from 0) of a call; an omitted one is empty, read as 0 when a
// number is wanted.
std::string argument(const runtime::ExportArgs& args, std::size_t n) { return n < args.size() ? args[n] : std::string(); }
std::int64_t number(const runtime::ExportArgs& args, std::size_t n) {
  return runtime::Value(argument(args, n)).toInt64();
}

std::string chooseExport(const runtime::ExportArgs& args) {
  Cbtes_Tipos_Elegir(argument(args, 0), runtime::toShort(number(args, 1)), runtime::toShort(number(args, 2)),
                     argument(args, 3), runtime::toByte(number(args, 4)));
  return {};
}

const pickers::PickerExport kExports[] = {
    {"CBTES_TIPOS:ELEGIR@FOsbOsOsOsbOUc", chooseExport, &kCbtesTiposElegir},
    {"CBTES_TIPOS:EGRELEGIR@F", exported<Cbtes_Tipos_EgrElegir>, &kCbtesTiposEgrElegir},
};

}  // namespace

void registerVoucherTypeExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::vouchers
