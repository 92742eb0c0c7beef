#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// What a demo run of contract billing needs: two billable contracts of a
/// client of their own (one billed on one voucher, one with a voucher per
/// product) of the demo's types, their products with VAT rates, sales and debit
/// accounts and cost centres, and a voucher type that posts nothing.
void loadContractBillingDemo(db::Connection& connection);

}  // namespace kantova::dictionary
