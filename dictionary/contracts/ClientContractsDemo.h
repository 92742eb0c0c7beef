#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// The contracts of the Gómez family (holder 3, members 4 and 5) that the
/// client's contracts window shows beside the others: an ended locker, a
/// membership of type 1 paid by card and a gym pass debited from another
/// card.
void loadClientContractsDemo(db::Connection& connection);

}  // namespace kantova::dictionary
