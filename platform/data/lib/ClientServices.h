#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// `CLIENTE:VERIFLISTANEGRA`: the black-list check a client form runs after a
/// new client is committed. The form reads nothing back and the check
/// reports on its own; this installation keeps no black list, so no client
/// is on it and the least the callers need is that the call returns without
/// a word.
void CLIENTE_VERIFLISTANEGRA(runtime::Long client);

/// `CLIENTE:PORTAL`: the self-service portal of a client (the client number
/// as text), started by the client form on a thread of its own. This
/// installation has no portal to open, so it says so in a message box
/// titled "Portal de Autogestión" instead of doing nothing.
void CLIENTE_PORTAL(std::string_view client);

}  // namespace kantova::data
