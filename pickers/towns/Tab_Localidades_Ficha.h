#pragma once
#include "platform/runtime/base/Lazy.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::pickers {

/// "Tab_Localidades:Ficha" (export TAB_LOCALIDADES:FICHA@F): adds, changes,
/// deletes or shows one town, as GlobalRequest asks (1, 2, 3 or 6), and
/// answers in GlobalResponse. For change and delete the caller leaves the
/// town in the LOC buffer. It opens only for users with access right 2.
///
/// The country is looked up in "Tab_Paises:Elegir" and the province among the
/// country's provinces in "Tab_Provincias:ElegirConPais"; a town is saved only
/// with codes that exist (or are empty). A new town shows the next number
/// when the form opens, but takes its number again inside the transaction
/// that inserts it, so two users adding towns at once save two towns.
void Tab_Localidades_Ficha();
extern const runtime::Lazy<runtime::WindowDescription> kTabLocalidadesFichaWindow;

}  // namespace kantova::pickers
