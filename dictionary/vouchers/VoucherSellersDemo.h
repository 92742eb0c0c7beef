#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The sellers and collectors the demo vouchers name: V01 Roberto Sánchez
/// and V02 Marta Ruiz, who no longer work (inactive, so the pickers do not
/// offer them): their vouchers are the ones a seller change passes to an
/// active seller.
void loadVoucherSellersDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
