#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// "MediosPagos:Elegir" (export MEDIOSPAGOS:ELEGIR@Fl): the dialog "Medios
/// de Pago" over the automatic-debit means of the active contracts of a
/// client, of its holder and of the other members of its family group, one
/// row per distinct means. "Elegir" hands the highlighted means to the
/// caller in GCOL:VALORES (card, number, holder) and GLO:ID_CTA_BANCO (the
/// account, whole); leaving any other way empties the card and number and
/// zeroes the account, so the caller keeps its own means.
void MediosPagos_Elegir(runtime::Long client);

const runtime::WindowDescription& meansOfPaymentWindow();

}  // namespace kantova::contracts
