#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::vouchers {

/// "Cbtes3:PorTransporte:ElegirConTag" (export
/// CBTES3:PORTRANSPORTE:ELEGIRCONTAG@Fl): marks the vouchers that one
/// carrier (a client, `carrier`) delivers into the in-memory tag set 300
/// (numeric keys, the transaction ids), which the voucher state change
/// walks. Listed are the carrier's vouchers that are not voided and whose
/// type counts as an invoice; parameter "Filtrar_Cbtes_Ant" (days) leaves
/// out the older ones, and a working business unit the types of other
/// units, both as bound values. A second list shows the items of the
/// highlighted voucher. "De&smarcar Todos" unmarks only the listed vouchers;
/// marks of others stay until the opening question empties the set.
void Cbtes3_PorTransporte_ElegirConTag(runtime::Long carrier);
extern const runtime::Lazy<pickers::PickerDescription> kCbtes3PorTransporteElegirConTag;

}  // namespace kantova::vouchers
