#pragma once

#include <string>
#include <string_view>

namespace kantova::clients {

/// "Clientes:Ficha" (export CLIENTES:FICHA@F): adds, changes, deletes or
/// shows one client, as GlobalRequest asks (1, 2, 3 or 6), and answers in
/// GlobalResponse. For change, delete and view the caller leaves the client
/// in the CLI buffer. The form refuses to open for a user without the right
/// of the client's type for the request, and asks for the management key
/// when the client waits for approval.
void Clientes_Ficha();

/// "CLIENTES:CAMBIAR" (export CLIENTES:CAMBIAR@Fsb): opens the client whose
/// number is given as text in the client form to change it, and returns when
/// the form closes. Callers start it on a thread of its own, so the form
/// runs beside theirs with the thread's own buffers.
void Clientes_Cambiar(std::string_view client);

/// The caption of the client form's fingerprint indicator for `count`
/// registered fingers listed in `fingers` ("1,3").
std::string fingerprintCaption(long count, std::string_view fingers);

}  // namespace kantova::clients
