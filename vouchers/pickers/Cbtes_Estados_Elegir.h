#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Estados:Elegir" (export CBTES_ESTADOS:ELEGIR@F): chooses a voucher
/// state, left in the CBTEST buffer. "&Elegir" is hidden when the window was
/// not asked to select; the window opens on the tab it was closed on.
void Cbtes_Estados_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesEstadosElegir;

}  // namespace kantova::vouchers
