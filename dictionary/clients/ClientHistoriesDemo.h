#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows of a client's histories, all of client 8 (Martínez Sofía):
/// three products of their own (a monthly fee in the instalment family 10,
/// which `Fam_CuotasSoc` names, a workshop billed by period in family 9201
/// and a meal delivered in parts in family 40), four vouchers of hers with
/// items of both kinds (two pending, one paid, one voided), and her passages
/// through the access points within the last 90 days, with one older.
void loadClientHistoriesDemoData(db::Connection& connection);

}  // namespace kantova::clients
