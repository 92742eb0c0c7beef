#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos:ElegirConFiltro" (export CBTES_TIPOS:ELEGIRCONFILTRO@FOsOsb):
/// chooses an active voucher type of one branch (none when `branch` is 0)
/// that satisfies the caller's SQL condition over the type table (columns
/// bare or as A.column; empty: none), within the working business unit
/// (GLO:Id_Unid_Negocio, read afresh each time the list is read from the
/// start) and the units it includes. The caller's condition is kept whole and
/// in parentheses, so an OR in it cannot escape the branch, active and unit
/// tests. The tab in use is remembered per workstation. A type the user may
/// not use cannot be chosen; the check is written to the trace. On a choice
/// the row is left in CBTT, its branch in SUC.
void Cbtes_Tipos_ElegirConFiltro(runtime::Short branch = 0, std::string_view filter = {});
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegirConFiltro;

/// Whether that picker, opened with `filter` and no branch, would offer the
/// type `type` (in any letter case) and let the user choose it: a type typed
/// where the picker chooses is judged as the picker judges it.
bool voucherTypeOffered(std::string_view type, std::string_view filter);

}  // namespace kantova::vouchers
