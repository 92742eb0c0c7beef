#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo vouchers of the carriers (transactions 30 to 32): beside the
/// invoices 10 and 11 and the delivery note 12 that client 5 carries, it
/// carries the voided invoice 30 and the pending invoice 31; client 2
/// carries invoice 32. The carrier's marks and their state change are shown
/// on them.
void loadCarrierVouchersDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
