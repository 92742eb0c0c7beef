#pragma once
#include "platform/runtime/base/Lazy.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::pickers {

/// "Tab_Provincias:Ficha" (export TAB_PROVINCIAS:FICHA@F): adds, changes,
/// deletes or shows one province, as GlobalRequest asks (1, 2, 3 or 6), and
/// answers in GlobalResponse. For change and delete the caller leaves the
/// province in the PROV buffer. It opens only for users with access right 6.
///
/// The province's code is what the user types; the table's key refuses a
/// code its country already has. The country is looked up in
/// "Tab_Paises:Elegir" and the transport-permit province in
/// "Provincias_COT_ARBA:Elegir".
void Tab_Provincias_Ficha();
extern const runtime::Lazy<runtime::WindowDescription> kTabProvinciasFichaWindow;

}  // namespace kantova::pickers
