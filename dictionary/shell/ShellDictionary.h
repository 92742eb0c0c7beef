#pragma once

#include <set>
#include <string>

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the shell's tables declared in this layer (the menu table, its
/// profiles and their menu rights, the numbered rights, and the
/// quick-access toolbar's favourites).
void registerShellDictionary();
/// Their demo rows: the eight area menus, each two levels deep with a
/// separator, whose items open the code-table and company pickers; the
/// numbered rights of each profile; and the toolbar's demo favourites.
void loadShellDictionaryDemoData(db::Connection& connection);
/// The demo rows of the shell's tables in `made` (upper case), just made in
/// an older database: the rights, where its profiles are the demo's own.
void completeShellDictionaryDemoData(db::Connection& connection, const std::set<std::string>& made);
/// The demo's menu table and who may use what: the administrator (-1)
/// everything, user 2 every area but the configuration, user 3 the front
/// desk (clients, their contracts and billing, the day's vouchers); the
/// default profile 0 nothing.
void loadMenuDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
