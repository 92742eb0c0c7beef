#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pickers/PickerDescription.h"

namespace kantova::treasury {

/// The five single-choice pickers over the cards and other means of payment
/// (VALORES_TARJETAS_CRED), told apart by this value.
enum class CardMember {
  Cards,        ///< "Valores_Tarjetas_Cred:elegir"
  Debits,       ///< "Valores_Tarjetas_Debitos:Elegir"
  Finance,      ///< "Valores_Financieras:Elegir"
  Coupons,      ///< "Valores_Cup_Descuentos:elegir"
  CallersList,  ///< "Valores_Tarjetas_Cred:ElegirconFiltro"
};

/// The description of one member: one function serves all five.
const pickers::PickerDescription& cardPickerDescription(CardMember member);

/// The card codes of a caller's list, written as the body of an SQL "in"
/// list: text literals in single quotes ('' standing for a quote inside
/// one), separated by commas, blanks around them ignored. Answers false,
/// with `why` saying so, when the list is empty or is anything else.
bool parseCardCodes(std::string_view list, std::vector<std::string>& codes, std::string& why);

}  // namespace kantova::treasury
