#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The system the demo favourites belong to: the value the host gives
/// GLO:SISTEMA when it starts.
inline constexpr const char* kDemoSystem = "KANTOVA";

/// The quick-access toolbar's demo data: the parameter `Barra_Herra_Usar`
/// switched on, and three favourites of the demo administrator (user -1) in
/// the demo system, which run items of the host's frame menu.
void loadToolbarDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
