#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// Runs one of the site's own procedures ("QP_Contratos_SP1") on `contract`
/// and tells its answer: a state in its first column, 0 with the contract
/// made in the fifth and a caption in the sixth, otherwise the reason in the
/// sixth. A call the database refuses is told in the system's words.
void runContractSiteProcedure(const char* procedure, runtime::Long contract);

/// Reserves the appointments of `contract` when the site's parameter
/// Generar_CRM_Turnos asks for it and the user confirms, over the dates the
/// user chooses (this month by default); GLO:QUERY keeps the argument sent.
void generateContractAppointments(runtime::Long contract);

}  // namespace kantova::contracts
