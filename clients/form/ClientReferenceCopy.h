#pragma once

namespace kantova::clients {

/// Copies into the CLI buffer, from the client it refers to (fetched into
/// CLI2 by its number), the seller, zone, carrier, promoter, sale and
/// payment conditions, sales account, cash concept and cost centre; appends
/// the holder's phones and fax to the client's own; and takes the holder's
/// mobile and e-mail. False, and nothing changes, when the client refers to
/// nobody or the holder cannot be read.
bool CopiarDatosRef();

/// Copies into the CLI buffer the holder's main address: the line, street
/// code, number, flat, postcode, country, province and locality (codes and
/// free texts), cross streets, map sheet and the two coordinates. The street
/// typed in parts and the collection address stay. False, and nothing
/// changes, when the client refers to nobody or the holder cannot be read.
bool CopiarDomicilioRef();

}  // namespace kantova::clients
