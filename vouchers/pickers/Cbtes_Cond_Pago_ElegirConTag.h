#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Cond_Pago:ElegirConTag" (export CBTES_COND_PAGO:ELEGIRCONTAG@F):
/// marks payment conditions in the in-memory numeric tag set of kind 150.
/// Opening empties GLO:Filtro; "Continuar" leaves every marked id in
/// GLO:Filtro2 as an SQL list ("(1,4)") and completes.
void Cbtes_Cond_Pago_ElegirConTag();
extern const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoElegirConTag;

/// The SQL list of the marked conditions of `description`'s tag set, every
/// marked id included (0 as well), in the set's order; "()" when none.
std::string markedConditionList(const pickers::PickerDescription& description);

}  // namespace kantova::vouchers
