#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The help windows' demo data: the splash's parameters `Splash_Logo_Empr`
/// (blank, so the maker's logo shows) and `Ini_Desa_Empr` (the developer's
/// line). The demo company keeps no certificate, so its notification says
/// that none was downloaded.
void loadHelpDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
