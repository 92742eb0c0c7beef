#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Estados2:Elegir" (export CBTES_ESTADOS2:ELEGIR@F): the same over
/// the second definition, leaving the choice in CBTEST2 and CBTEST as it
/// was; it remembers its tab apart from its twin.
void Cbtes_Estados2_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesEstados2Elegir;

}  // namespace kantova::vouchers
