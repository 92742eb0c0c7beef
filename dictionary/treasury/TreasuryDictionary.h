#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the treasury tables declared in this layer (banks, bank
/// accounts, cash concepts, cards and currencies); the treasury subsystem
/// extends them, never declares them again.
void registerTreasuryDictionary();
/// Their demo rows: a few banks, a company account and a client's account,
/// a small tree of cash concepts, cards and debit banks, and two currencies.
void loadTreasuryDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
