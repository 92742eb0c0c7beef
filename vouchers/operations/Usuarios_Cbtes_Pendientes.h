#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Usuarios:Cbtes_Pendientes": lists the invoices the current user recorded
/// that are still pending (states 1 and 4) and older than `days` days, when
/// the user's security row asks to block on them, and answers how many it
/// listed. With nothing listed the window closes at once and the answer is
/// 0. A statement the database refuses is shown, titled "Error", rather than
/// read as nothing pending; the answer is then 0.
runtime::Long Usuarios_Cbtes_Pendientes(runtime::Short days);

const runtime::WindowDescription& pendingVouchersWindow();

/// The window's statement in SQL Server's form, with its two marks (the
/// user, the days), for a caller that measures it beside the window.
const char* pendingVouchersStatement();

}  // namespace kantova::vouchers
