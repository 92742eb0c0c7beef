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

/// The older form's copy from the holder: its main address as
/// CopiarDomicilioRef takes it and its sales data, phones and fax as
/// CopiarDatosRef takes them; the client's own mobile and e-mail stay, so a
/// member keeps the ways to reach it in person. False, and nothing changes,
/// when the client refers to nobody or the holder cannot be read.
bool CopiarDatosDomicilioRef();

/// Makes the branch whose key (client and number) the CLIS buffer holds the
/// client's main address: the line, postcode, country, province and
/// locality (codes and free texts) are the branch's; the street code and
/// number and the two coordinates become 0, and the flat, cross streets and
/// map sheet empty. False, and nothing changes, when the branch cannot be
/// read.
bool CopiarDomicilioSuc();

}  // namespace kantova::clients
