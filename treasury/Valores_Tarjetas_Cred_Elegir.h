#pragma once

#include <string_view>

namespace kantova::treasury {

/// "Valores_Tarjetas_Cred:elegir" (export VALORES_TARJETAS_CRED:ELEGIR@F):
/// chooses an active credit or debit card; tab 1 also offers the automatic
/// debit records ("B"), tab 4 inactive cards too. The choice stays in TAR.
void Valores_Tarjetas_Cred_elegir();
/// "Valores_Tarjetas_Debitos:Elegir" (export
/// VALORES_TARJETAS_DEBITOS:ELEGIR@F): the cards and records usable for
/// automatic debit.
void Valores_Tarjetas_Debitos_Elegir();
/// "Valores_Financieras:Elegir" (export VALORES_FINANCIERAS:ELEGIR@F): the
/// finance companies, active or not.
void Valores_Financieras_Elegir();
/// "Valores_Cup_Descuentos:elegir" (export VALORES_CUP_DESCUENTOS:ELEGIR@F):
/// the discount-coupon types, active or not.
void Valores_Cup_Descuentos_elegir();
/// "Valores_Tarjetas_Cred:ElegirconFiltro" (export
/// VALORES_TARJETAS_CRED:ELEGIRCONFILTRO@Fsb): chooses among the cards the
/// caller lists (quoted codes separated by commas), of any kind. Each code
/// reaches the list's statement as a bound value; a list that is empty or
/// does not read shows no rows, and the trace says why.
void Valores_Tarjetas_Cred_ElegirconFiltro(std::string_view codes);

}  // namespace kantova::treasury
