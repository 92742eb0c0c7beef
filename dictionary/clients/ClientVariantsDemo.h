#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows the reduced client forms read: clients (numbers 201 to
/// 208) who share surnames and live on the demo streets, so that both
/// look-alike searches list rows, one on the street whose locality is
/// missing, with further e-mails of their own. Loaded after the streets.
void loadClientVariantsDemoData(db::Connection& connection);

}  // namespace kantova::clients
