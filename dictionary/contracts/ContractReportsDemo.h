#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The contract the printout shows whole: contract 63 of Martín López
/// (client 7, whose record names a photo file), of the gym type that adds
/// its products, paid with a card, with typed extra fields, a swimming item
/// in a room and three of its slots.
void loadContractReportsDemo(db::Connection& connection);

}  // namespace kantova::dictionary
