#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo vouchers the number-and-dates change is shown on: invoice 60,
/// whose VAT period (December 2026) differs from its accounting period
/// (November), posted to accounts of the 2026 chart; and invoice 61, dated
/// at the end of 2025 but with both periods in January 2026, posted to the
/// 2025 chart, so that its periods lie outside that fiscal year. Both have
/// their account row, a cash movement and an item.
void loadVoucherNumberingDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
