/*
 * Makes the carrier's voucher picker callable by its exported name, turning the first argument
 * into the carrier's number and returning an empty text as the result.
 */
#include "vouchers/pickers/CarrierVoucherExports.h"

#include <mutex>
#include <string>

#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "vouchers/pickers/Cbtes3_PorTransporte_ElegirConTag.h"

namespace kantova::vouchers {

namespace {

std::string carrierVouchers(const runtime::ExportArgs& args) {
  Cbtes3_PorTransporte_ElegirConTag(runtime::Value(pickers::firstArgument(args)).toLong());
  return {};
}

const pickers::PickerExport kExports[] = {
    {"CBTES3:PORTRANSPORTE:ELEGIRCONTAG@Fl", carrierVouchers, &kCbtes3PorTransporteElegirConTag},
};

}  // namespace

void registerCarrierVoucherExports(runtime::ExportTable& table) {
  // Static, so that registering into a second table shares the same flag.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::vouchers
