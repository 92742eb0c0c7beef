#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// "Lotes:Tarjetas:Socios" (export LOTES:TARJETAS:SOCIOS@Fl): the card batch
/// items sent for a client and, when it has one, for its referenced client,
/// each with its batch, card, voucher (with its description, cut to 20
/// characters) and the answer of the card company. The header names the
/// client given, whatever the rows' clients are. Read-only; "Salir" closes.
void Lotes_Tarjetas_Socios(runtime::Long client);
extern const runtime::Lazy<pickers::PickerDescription> kLotesTarjetasSocios;

}  // namespace kantova::treasury
