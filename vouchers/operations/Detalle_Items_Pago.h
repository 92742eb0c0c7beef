#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Detalle_Items_Pago" (export DETALLE_ITEMS_PAGO@Fl): for voucher
/// `idTrans`, the items of the other vouchers its settling vouchers settled
/// together with it, each with its voucher's date and description, listed
/// once per combination of application rows that leads to it. The statement
/// is left in GLO:FILTRO with the voucher id as a bound mark; a statement the
/// database refuses is told, titled "Error", instead of showing an empty
/// list. "Ver Comprobante" only takes the window's values into the buffers.
void Detalle_Items_Pago(runtime::Long idTrans);

const runtime::WindowDescription& paymentItemsWindow();

}  // namespace kantova::vouchers
