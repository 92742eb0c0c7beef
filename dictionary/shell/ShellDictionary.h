#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the shell's tables declared in this layer (the menu table and
/// the quick-access toolbar's favourites).
void registerShellDictionary();
/// Their demo rows: the eight area menus, each two levels deep with a
/// separator, whose items open the code-table and company pickers; and the
/// toolbar's demo favourites.
void loadShellDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
