#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// The single-choice pickers over the bank accounts (BANCOS_CTAS and its
/// second and third definitions), told apart by this value.
enum class AccountMember {
  Company,         ///< "Bancos_Ctas:Elegir"
  Company2,        ///< "Bancos_Ctas2:Elegir"
  CompanyAll,      ///< "Bancos_Ctas:ElegirConFiltro"
  Client,          ///< "Bancos_Ctas_CLI:Elegir"
  Client2,         ///< "Bancos_Ctas_CLI2:Elegir"
  Client3,         ///< "Bancos_Ctas_CLI3:Elegir"
  Savings,         ///< "Bancos_Ctas_Ahorro:Elegir"
  Loans,           ///< "PrestamosActivos_CLI:Elegir"
  Deposits,        ///< "PlazosFijosActivos_CLI:Elegir"
};

/// The description of one member: one function serves all nine.
const pickers::PickerDescription& accountPickerDescription(AccountMember member);

/// Runs a member with its arguments (those it does not take are ignored).
void runAccountPicker(AccountMember member, runtime::Long client = 0, runtime::Long account = 0);

}  // namespace kantova::treasury
