#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The demo rows of the card and concept windows: a card of every kind letter
/// with its validation fields, more concepts (the concept 0, an inactive one,
/// children with accounts) and two card batches whose items belong to a
/// client with a referenced client, to that client and to another one.
void loadTreasuryCardsDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
