#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The voucher types the type pickers are shown with, beside the vouchers'
/// own: counter sales of kind "V" and use "N" (moving stock) in two branches,
/// one of them no longer used; outgoing types of kind "E" in two branches,
/// one inactive; and an invoice of the training unit ("03").
void loadVoucherTypesDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
