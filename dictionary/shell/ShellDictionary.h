#pragma once

namespace kantova::db {
class Connection;
}

namespace kantova::dictionary {

/// Registers the shell's tables declared in this layer (the menu table).
void registerShellDictionary();
/// Their demo rows: the eight area menus, each two levels deep with a
/// separator, whose items open the code-table and company pickers.
void loadShellDictionaryDemoData(db::Connection& connection);

}  // namespace kantova::dictionary
