#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// The demo rows the multi-select client pickers show on every tab: the
/// selection's clients completed with cost centres, payment conditions,
/// price lists, promoters, trade names and CUITs; two clients of their own
/// (131, inactive and owing; 132, whose only voucher is voided) and the
/// vouchers the pending-movement marking looks at.
void loadClientTagPickerDemoData(db::Connection& connection);

}  // namespace kantova::clients
