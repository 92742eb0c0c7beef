#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the accounting library's tables declared in this layer (the
/// chart of accounts in its two definitions, the cost centres).
void registerAccountingDictionary();
/// Their demo rows: a small chart whose sales accounts were renumbered at the
/// start of 2026, so that an alias denotes a different account before and
/// after, and four cost centres.
void loadAccountingDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
