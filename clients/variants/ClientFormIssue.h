#pragma once

#include <string>

namespace kantova::clients {

/// Records the issue of the form type in the FORT buffer to the client in
/// the CLI buffer: a CLIENTES_FORM row with the client's next number
/// (`Orden`, 1 for the first form of any type), the moment and `note`. The
/// number is read and the row written in one transaction, so two issues at
/// once never share a number; a client past the largest number (32,767) is
/// refused. Empty on success, else what the user is told: nothing is then
/// written and nothing must be printed.
std::string issueClientForm(const std::string& note);

}  // namespace kantova::clients
