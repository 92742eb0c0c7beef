#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

// The client account pickers. Those taking a client read it into CLI at
// opening (emptied for 0 or a number without a row); every one publishes
// the chosen account's number in GLO:ID_CTA_BANCO.

/// "Bancos_Ctas_CLI:Elegir" (export BANCOS_CTAS_CLI:ELEGIR@Fl): the active
/// accounts the client holds or co-holds, but types 4 and 8.
void Bancos_Ctas_CLI_Elegir(runtime::Long client);
/// "Bancos_Ctas_CLI2:Elegir" (export BANCOS_CTAS_CLI2:ELEGIR@Fll): the same
/// over the second definitions, without `account`, of the working unit.
void Bancos_Ctas_CLI2_Elegir(runtime::Long client, runtime::Long account);
/// "Bancos_Ctas_CLI3:Elegir" (export BANCOS_CTAS_CLI3:ELEGIR@Fll): the
/// client's active accounts of every type over the third definitions,
/// without `account`, of the working unit; tab 1 adds those of holder 0.
void Bancos_Ctas_CLI3_Elegir(runtime::Long client, runtime::Long account);
/// "Bancos_Ctas_Ahorro:Elegir" (export BANCOS_CTAS_AHORRO:ELEGIR@F): the
/// active savings accounts (types 2 and 3) of every holder.
void Bancos_Ctas_Ahorro_Elegir();
/// "PrestamosActivos_CLI:Elegir" (export PRESTAMOSACTIVOS_CLI:ELEGIR@Fl): the
/// client's active loans (type 6) of the working unit.
void PrestamosActivos_CLI_Elegir(runtime::Long client);
/// "PlazosFijosActivos_CLI:Elegir" (export PLAZOSFIJOSACTIVOS_CLI:ELEGIR@Fl):
/// the client's active fixed-term deposits (types 4 and 5) maturing today or
/// later, of the working unit.
void PlazosFijosActivos_CLI_Elegir(runtime::Long client);

}  // namespace kantova::treasury
