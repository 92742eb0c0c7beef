#pragma once

namespace kantova::treasury {

/// "Bancos_Ctas:Elegir" (export BANCOS_CTAS:ELEGIR@F): chooses one of the
/// company's own active accounts of the working business unit (or of none),
/// left in BCTA with its bank in BAN; the chosen account's number goes to
/// GLO:ID_CTA_BANCO.
void Bancos_Ctas_Elegir();
/// "Bancos_Ctas2:Elegir" (export BANCOS_CTAS2:ELEGIR@F): the same over the
/// second definitions (BCTA2, BAN2, BCT2), so the caller's BCTA and BAN stay.
void Bancos_Ctas2_Elegir();
/// "Bancos_Ctas:ElegirConFiltro" (export BANCOS_CTAS:ELEGIRCONFILTRO@F): the
/// company's accounts, inactive ones too; a request of 0 is taken as select.
void Bancos_Ctas_ElegirConFiltro();

}  // namespace kantova::treasury
