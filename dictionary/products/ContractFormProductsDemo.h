#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The families' sellers: the natatorium's products (family 30) are sold by
/// users 2 and 7 only; user 5 is listed without the right to sell. Two of
/// the natatorium's slots have their resource for the appointments.
void loadContractFormProductsDemo(db::Connection& connection);

}  // namespace kantova::dictionary
