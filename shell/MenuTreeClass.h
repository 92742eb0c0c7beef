#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/data/lib/MenuQueue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class RowSource;
class Window;
}  // namespace kantova::runtime

namespace kantova::shell {

/// One row of a menu tree: a menu or an item of the host frame's menu as a
/// tree list shows it. The fields are in the order a tree list with an icon
/// and a tree level ("40LITS(400)@s1000@") reads them: text, icon, level,
/// then the rest.
struct MenuTreeNode {
  /// The icons of a tree list's icon table.
  static constexpr runtime::Short MenuIcon = 1;
  static constexpr runtime::Short ItemIcon = 2;
  static constexpr runtime::Short SeparatorIcon = 3;

  std::string DESCRIPCION;  ///< Up to 1000 characters.
  runtime::Short ICONO = 0;
  runtime::Long NIVEL = 0;
  runtime::Long NRO_CONTROL = 0;
  runtime::Short TIPO = 0;
  std::string DESCRIP_UPPER;  ///< The text upper-cased, for searching.

  friend bool operator==(const MenuTreeNode&, const MenuTreeNode&) = default;
};
using MenuTreeQueue = std::vector<MenuTreeNode>;

/// One icon of a window's icon table: a module name and its icon file.
struct MenuTreeIcon {
  std::string DESCRIPCION;  ///< Up to 100 characters.
  std::string ICONO;        ///< Up to 255 characters.
};
using MenuTreeIcons = std::vector<MenuTreeIcon>;

/// The rows of a tree queue for a list: field n of a row is the node's n-th
/// field. The queue must outlive the list.
std::shared_ptr<runtime::RowSource> menuTreeRows(const MenuTreeQueue& tree);

/// The text a menu row shows: without trailing blanks, its first "&" and
/// everything from a tab on.
std::string menuRowText(std::string_view descripcion);

/// The whole menu as a tree: every row that is not hidden, in descending
/// control number, each with its level.
MenuTreeQueue wholeMenuTree(const std::vector<data::MenuEntry>& menu);

/// One menu and everything below it, in descending control number: the menu
/// itself at level 1 with the menu icon, then the rows below it (a hidden row
/// leaves out itself and what it holds) with their levels. Nullopt when the
/// menu has no row of that number.
std::optional<MenuTreeQueue> menuSubtree(const std::vector<data::MenuEntry>& menu, runtime::Long control);

/// Turns the host's menu into tree rows for the navigation windows, keeps
/// their icons by module name and fills their module buttons with the
/// top-level menus of the running edition.
///
/// One object serves the whole process (MirelMenu), but what a window binds
/// to it (its tree control, icon and tree queues and button slots) is kept
/// per window thread: each window's calls act on its own bindings, so two
/// navigation windows on two threads never fill each other's queues, and a
/// tree queue is filled only on its window's own thread. The host's menu is
/// read as one locked copy per call.
class MenuTreeClass {
public:
  static constexpr int kButtonSlots = 10;
  static constexpr std::size_t kTextWidth = 550;

  /// Binds the calling thread's window, tree control and queues to the
  /// object: the control's icon table gets the three icons, both queues are
  /// emptied and the tree gets the whole menu. The window must stay open
  /// until Kill().
  void InitTreeProc(runtime::Window& window, int control, MenuTreeIcons& icons, MenuTreeQueue& tree,
                    std::string_view icon1, std::string_view icon2, std::string_view icon3,
                    std::string_view cursor);
  /// Refills the calling window's tree with one menu and everything below it.
  /// A number the menu does not have is said ("No encontre el menu " and the
  /// number) and leaves the tree empty.
  void InitTree(runtime::Long control);
  /// Adds an icon to the calling window's icon table.
  void AddIcon(std::string_view description, std::string_view icon);
  /// The icon file of a description (trailing blanks ignored); a missing one
  /// is said ("Icono no encontrado." and the description) and reads empty.
  std::string FindIcon(std::string_view description);
  /// Slot k (1 to 10) of the calling window's buttons holds `control`.
  void SetButton(runtime::Long control, int k);
  /// What slot k holds: before ShowQuickButtons a button's control number,
  /// after it the host menu a filled button stands for.
  runtime::Long Button(int k) const;
  /// Hides the buttons the slots name, then shows one per top-level menu
  /// that is not hidden and whose text, as it stands or without its hot-key
  /// "&", occurs in `list`, ten at most, each with the menu's text and the
  /// icon of the text that matched (or, when that text has none, of the
  /// list's module that holds it); a filled slot then holds the menu's
  /// control number. Redraws the window.
  void ShowQuickButtons(std::string_view list);
  /// Forgets the calling thread's bindings; its window calls it as it closes.
  void Kill();
  /// The host menu that module button k (1 to 10) of the last window to call
  /// ShowQuickButtons stands for, whichever thread asks: the module windows
  /// open the module their navigation window's button names. 0 when button
  /// k stands for no host menu.
  runtime::Long ModuleMenu(int k) const;

  /// The text of the top-level menu that holds a control (up to 550
  /// characters); empty when the menu has no such control.
  static std::string TopMenuText(runtime::Long control);
  static std::string TopMenuText(const std::vector<data::MenuEntry>& menu, runtime::Long control);
  /// The depth of a control: 1 for a top-level menu, 2 for what it holds...
  static runtime::Byte Level(runtime::Long control);
  static runtime::Byte Level(const std::vector<data::MenuEntry>& menu, runtime::Long control);
  /// The text without its first "&" (and trailing blanks), up to 550 characters.
  static std::string StripAmpersand(std::string_view text);
  /// The text before its first tab, or the text without trailing blanks, up
  /// to 550 characters.
  static std::string CutText(std::string_view text);

private:
  struct Binding {
    runtime::Window* window = nullptr;
    int control = 0;
    MenuTreeIcons* icons = nullptr;
    MenuTreeQueue* tree = nullptr;
    std::string cursor;
    std::array<runtime::Long, kButtonSlots> slots{};
  };
  /// The calling thread's bindings (made on first use).
  Binding& binding();
  const Binding* findBinding() const;
  /// The icon file of a description, without a word when there is none.
  std::optional<std::string> lookUpIcon(std::string_view description) const;

  mutable std::mutex mutex_;
  std::map<std::thread::id, Binding> bindings_;
  std::array<runtime::Long, kButtonSlots> modules_{};
};

/// The process-wide menu tree object.
extern MenuTreeClass MirelMenu;

}  // namespace kantova::shell
