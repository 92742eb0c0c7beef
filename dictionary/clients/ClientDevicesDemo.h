#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo's fingerprint and photo settings: no reader brand or program,
/// photos named by client number in a "Fotos" folder beside the database
/// (created here), only files kept; client 3 has a photo.
void loadClientDevicesDemoData(db::Connection& connection);

}  // namespace kantova::clients
