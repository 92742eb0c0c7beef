#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the messaging's own table, the e-mail kinds TAB_EMAILS_TIPOS,
/// with the data library's file registry. Safe to call any number of times,
/// from any thread.
void registerMessagingDictionary();

/// A few e-mail kinds for a new demo database.
void loadMessagingDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
