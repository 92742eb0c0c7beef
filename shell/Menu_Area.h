#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::classlib {
class PopupClass;
}

namespace kantova::shell {

/// One area menu: its exported procedure and the number of its menu in the
/// menu table.
struct AreaMenu {
  const char* exportName;  ///< "MENU:CONFIG@F".
  runtime::Long menuNumber;
};

/// The eight area menus, in the order of the navigation bar's buttons.
inline constexpr AreaMenu kAreaMenus[] = {
    {"MENU:CONFIG@F", 394}, {"MENU:VENTAS@F", 39},  {"MENU:CLIENTES@F", 331}, {"MENU:COMPRAS@F", 142},
    {"MENU:TESO@F", 184},   {"MENU:CONTAB@F", 276}, {"MENU:STOCK@F", 244},    {"MENU:LOGISTICA@F", 534},
};

/// Runs an area menu on the calling thread: asks the database for the items
/// of menu `menuNumber` (QPJ_Menu), shows them as a popup menu at the mouse
/// pointer and starts CALL:DLL on a new thread with the library and procedure
/// the menu table names for the chosen item. Returns without waiting for it.
///
/// A choice made with the right mouse button runs the item as any other: no
/// favourite is stored from here, so nothing is said about one either.
void Menu_Area(runtime::Long menuNumber);

/// The statement an area menu shows in GLO:QUERY and the trace, as the suite
/// writes it: "EXEC QPJ_Menu '{"Id_Menu":"394","Id_User":"-1","db":"D"}'",
/// the database name clipped and every value as written.
std::string menuStatement(runtime::Long menuNumber, runtime::Long user, std::string_view database);
/// The argument QPJ_Menu is given, bound: the same three members, each a
/// JSON string correctly escaped.
std::string menuArgument(runtime::Long menuNumber, runtime::Long user, std::string_view database);

/// Adds one row of QPJ_Menu's answer to the popup: a separator when `col4`,
/// clipped and upper-cased, is "S"; otherwise "&" and the clipped caption
/// `col3`. The item is named `col1` and nests at level `col11`.
void addMenuRow(classlib::PopupClass& popup, std::string_view col1, std::string_view col3, std::string_view col4,
                std::string_view col11);
/// Adds every row of the answer that XRESP_ROWSET left in XRESPUESTA, in
/// order, through addMenuRow; a row without an item number too (choosing it
/// runs nothing). An answer without rows adds nothing.
void addMenuAnswer(classlib::PopupClass& popup);
/// Whether menu `menuNumber` offers `user` any row (QPJ_Menu answers with
/// one). A menu that cannot be read says yes, so its button stays and its
/// popup shows what the database gives; the failure goes to the trace.
bool areaMenuOffersItems(runtime::Long menuNumber, runtime::Long user, std::string_view database);

/// One item of the menu table a user may run: its number and caption.
struct MenuTableItem {
  runtime::Long number = 0;
  std::string caption;
};
/// The items the area menus offer `user`, as the menu bar shows them: the
/// rows of the whole table (QPJ_Menu of menu 0) below an area that are no
/// separator and head no deeper row, in menu order. A table that cannot be
/// read gives none; the failure goes to the trace.
std::vector<MenuTableItem> usableMenuItems(runtime::Long user, std::string_view database);
/// Runs item `number` of the menu table as an area menu runs its chosen one:
/// CALL:DLL on a new thread with the library and procedure the table names
/// for it; an item naming none starts nothing. Returns without waiting.
void runMenuItem(runtime::Long number);

/// The item number of the chosen item's name: the name clipped and read as
/// a whole number, 0 when nothing was chosen or it is not one.
runtime::Long chosenMenuNumber(std::string_view name);

}  // namespace kantova::shell
