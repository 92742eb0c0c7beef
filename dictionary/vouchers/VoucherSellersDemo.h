#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The sellers and collectors the demo vouchers name: V01 Roberto Sánchez,
/// V02 Marta Ruiz, and V03 Sergio Molina, whom no voucher names yet (the
/// one a seller change assigns in the examples).
void loadVoucherSellersDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
