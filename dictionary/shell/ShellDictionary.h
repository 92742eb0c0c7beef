#pragma once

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
/// The demo's menu table and who may use what: the administrator (-1)
/// everything, user 2 every area but the configuration, user 3 the front
/// desk (clients, their contracts and billing, the day's vouchers); the
/// default profile 0 nothing.
void loadMenuDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
