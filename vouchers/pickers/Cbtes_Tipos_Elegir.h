#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos:Elegir" (export CBTES_TIPOS:ELEGIR@FOsbOsOsOsbOUc): chooses
/// an active voucher type of the given kind, stock flag, use code and origin
/// flag (texts compared without trailing blanks), of one branch unless
/// `branch` is 0. The caller's values reach the list as bound values. A type
/// the current user may not use (CBTES_TIPOS:VERIFICAR_USU) is listed but
/// cannot be chosen: the window stays open and says nothing. On a choice the
/// row is left in CBTT.
void Cbtes_Tipos_Elegir(std::string_view kind = {}, runtime::Short branch = 0,
                        runtime::Short stock = 0, std::string_view use = {},
                        runtime::Byte origin = 0);
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegir;

}  // namespace kantova::vouchers
