#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::frame {

/// The parameters every framed window reads when it opens ("Idioma",
/// "LockTimeOut", "Browse_Alto_Fila"), at their installation defaults, for a
/// new demo database. Rows that exist already are left alone.
void loadFrameDemoData(db::Connection& connection);

}  // namespace kantova::frame
