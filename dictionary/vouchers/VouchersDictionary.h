#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the voucher files: vouchers and their types, states, items,
/// applications, documents, payment and sale conditions, lots, the current
/// accounts, cash movements, transactions, journal lines and the rows that
/// hang on a voucher; and, before them, the client files they name.
void registerVouchersDictionary();
/// Their demo rows: a few vouchers of every kind with their mirrors, and the
/// parameters the voucher windows read.
void loadVouchersDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
