#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::reports {

/// "Tab_Reportes:Elegir:Grupo": chooses a group of the report tree, by the
/// beginning of its description or by any part of it ("(*)"). The chosen
/// group stays in the TRPT2 buffer.
extern const runtime::Lazy<pickers::PickerDescription> kTabReportesElegirGrupo;

void Tab_Reportes_Elegir_Grupo();

}  // namespace kantova::reports
