#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

// The data library's checks of what a user types: the CUIT, e-mail address
// lists and the postal code of an address.
namespace kantova::data {

/// Checks an Argentine CUIT (11 digits: type, document, check digit; hyphens
/// and blanks between them are allowed). The check digit is 11 minus the sum
/// of the first ten digits weighted 5 4 3 2 7 6 5 4 3 2, modulo 11; a result
/// of 11 is 0 and a result of 10 has no valid digit. Answers the CUIT exactly
/// as given when it is valid, and "CUIT INVALIDO" (up to 32 characters, never
/// equal to a CUIT) when it is not, so callers compare the answer with what
/// they passed.
std::string CUIT_VALIDAR(std::string_view cuit);

/// 0 when the text is empty or a list of e-mail addresses separated by ";" or
/// "," (blanks around them allowed), each a local part, one "@" and a domain
/// of two or more labels of letters, digits and hyphens; 1 otherwise. The
/// second argument of the older callers is accepted and not used.
runtime::Byte EMAILS_VALIDAR(std::string_view addresses, runtime::Long option = 0);

/// The postal code of an address: the code the clients stored on that street
/// (`Clientes.Id_Calle`) hold, those of the same block of a hundred door
/// numbers first, then the code most of the street holds (the lowest on a
/// tie). The empty text when no client of the street holds a code, or the
/// street is 0 or could not be read (traced): the caller then keeps the code
/// it has, never blanks it. The department does not decide the code.
std::string CP(runtime::Long streetId, runtime::Long doorNumber, std::string_view department);

}  // namespace kantova::data
