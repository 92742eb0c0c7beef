#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo vouchers the voucher operations are shown on (transactions 20 to
/// 24, branch 2): the receipt 22 settles the invoices 20 and 21, and the
/// exchange difference 23 settles the rest of invoice 20, so un-applying the
/// receipt gives both invoices their balance back and voids the difference;
/// invoice 24 is voided, with rows in several of the tables a voucher's
/// deletion empties, and may be deleted.
void loadVoucherOperationsDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
