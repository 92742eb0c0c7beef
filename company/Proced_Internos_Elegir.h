#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::company {

/// "Proced_Internos:Elegir" (export PROCED_INTERNOS:ELEGIR@F): chooses an
/// internal procedure; the choice is left in the PROCINT buffer. A plain
/// window, not a child of the frame; it reopens on the tab it was closed on
/// and hides "&Elegir" when it was not asked to select.
void Proced_Internos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kProcedInternosElegir;

}  // namespace kantova::company
