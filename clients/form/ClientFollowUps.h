#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// What the actions after a committed save compare and read: the request,
/// the active flag and deactivation date as the form opened, and the
/// parameters `Cli_Renum_Al_React` and `Cli_Baja_Tit`.
struct ClientFollowUpRequest {
  runtime::Byte request = 2;
  runtime::Byte openingActive = 1;
  runtime::Long openingDeactivation = 0;  ///< The opening copy's Fecha_Baja_D.
  runtime::Long renumberOnReactivation = 0;
  runtime::Long deactivateMembers = 0;
};

/// Runs the actions that need the committed client, on the CLI buffer as it
/// was saved: the offer to clear the old code of a reactivated client, the
/// deactivation of a deactivated client's contracts and, as the parameter
/// says, of its members, and the black-list check of a new client. Every
/// value reaches its statement bound. None of them can undo the save; a
/// statement that fails is told in a message box and the client stays saved.
void runClientFollowUps(const ClientFollowUpRequest& followUp);

}  // namespace kantova::clients
