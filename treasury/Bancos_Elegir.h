#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::treasury {

/// "Bancos:Elegir" (export BANCOS:ELEGIR@F): chooses a bank, left in BAN. It
/// remembers its last tab.
void Bancos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kBancosElegir;

/// "Bancos2:Elegir" (export BANCOS2:ELEGIR@F): the same over the second
/// definition, left in BAN2, so the caller's BAN stays as it was.
void Bancos2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kBancos2Elegir;

}  // namespace kantova::treasury
