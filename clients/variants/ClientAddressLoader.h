#pragma once

namespace kantova::clients {

class ClientesRecord;

/// Rebuilds a client's address from the street it points to: the address
/// line ("street, blank, number, blank, flat"), the country, province and
/// locality codes and the province and locality descriptions, all read from
/// the street and its locality and province rows. A client without a street
/// (0) is left as it is and no statement is sent; a street whose row, or
/// whose locality or province row, is missing leaves the address as it was
/// rather than writing a blank one.
void loadClientAddress(ClientesRecord& client);

/// "CLI:CARGARDIR" (export CLI:CARGARDIR@F): the loader over the CLI buffer
/// of the calling thread.
void CLI_CARGARDIR();

/// "CLI2:CARGARDIR" (export CLI2:CARGARDIR@F): the loader over the CLI2
/// buffer, the stored clients a search reads.
void CLI2_CARGARDIR();

}  // namespace kantova::clients
