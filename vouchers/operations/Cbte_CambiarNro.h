#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:CambiarNro": corrects the number, group, dates and description of a
/// recorded voucher, then brings its current-account rows, journal lines,
/// cash movements and (when the box is ticked) its items' period into line,
/// all in one transaction with the type's renumbering. Before writing it
/// asks about inconsistent dates and about periods outside the fiscal year
/// of each account the voucher posts to. `idTrans` (0: none) opens on that
/// voucher and closes after a change; `silent` asks nothing, and with an id
/// changes at once; `proposed` (0: none) is offered as the new number of
/// every voucher read. Nothing is written for a voucher that was not read.
void Cbte_CambiarNro(runtime::Long idTrans, runtime::Byte silent, runtime::Long proposed);

const runtime::WindowDescription& numberChangeWindow();

}  // namespace kantova::vouchers
