#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo's numbered rights (Seg_Derechos) per profile: the administration
/// every right the code asks for, the back office every one but the
/// configuration's, the front desk those of its clients, their contracts
/// and billing.
void loadRightsDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
