#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::accounting {

/// "Plan_Ctas_Ctas_Cont:Elegir" (export PLAN_CTAS_CTAS_CONT:ELEGIR@F): chooses
/// an account of the chart of accounts; the choice is left in the CTACONT
/// buffer, whose alias number the caller takes.
void Plan_Ctas_Ctas_Cont_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kPlanCtasCtasContElegir;

/// "Plan_Ctas_Ctas_Cont2:Elegir" (export PLAN_CTAS_CTAS_CONT2:ELEGIR@FRlOl):
/// the same over the second definition, into the CTACONT2 buffer; the
/// CTACONT buffer keeps its row. The list opens with `account` (the account
/// id of the caller's CTACONT2 field) selected when it is in the chart, at
/// its first row otherwise; `flag` is taken as the callers pass it.
void Plan_Ctas_Ctas_Cont2_Elegir(runtime::Long account, runtime::Long flag = 0);
extern const runtime::Lazy<pickers::PickerDescription> kPlanCtasCtasCont2Elegir;

}  // namespace kantova::accounting
