#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// "CambiarPeriodoContrato" (export CAMBIARPERIODOCONTRATO@Fl): the dialog
/// "Cambiar Periodo del Contrato", which changes only the start and end
/// dates of one contract, without the contract form's checks. A contract
/// that cannot be read, or one marked as a system record, is refused before
/// the dialog opens. The dates travel bound; an empty end date leaves the
/// contract open-ended. An update the database refuses is shown with the
/// engine's text and the dialog stays open.
void CambiarPeriodoContrato(runtime::Long contract);

const runtime::WindowDescription& periodChangeWindow();

}  // namespace kantova::contracts
