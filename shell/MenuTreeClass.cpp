/*
 * Turns the host's flat menu into indented tree rows and module buttons for navigation windows.
 * Rows are linked by control number and parent number; an index over them works out levels, top
 * menus and subtrees for the tree builders. A window calls InitTreeProc first, which stores
 * pointers to its queues under its thread id; InitTree, AddIcon and ShowQuickButtons then work
 * through those pointers until Kill drops them. The mutex guards the map of bindings and the
 * module list that threads share, but not the contents of a window's queues.
 */
#include "shell/MenuTreeClass.h"

#include <algorithm>
#include <unordered_map>

#include "frame/services/DbgLog.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::shell {

MenuTreeClass MirelMenu;

namespace {

using data::MenuEntry;
using runtime::Long;

constexpr std::size_t kNodeWidth = 1000;

// The module of a comma-separated list that names `text`: the one equal to
// it, else the first that holds it; `text` itself when none does.
std::string menuTreeModuleNaming(std::string_view list, const std::string& text) {
  std::vector<std::string> modules;
  // The "<=" lets an empty list, or the place after a trailing comma, give an empty module. For
  // "A,B" the starts are 0 and 2, and then 4, which is beyond the size of 3 and ends the loop.
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t end = list.find(',', start);
    if (end == std::string_view::npos) end = list.size();
    modules.emplace_back(runtime::clip(list.substr(start, end - start)));
    start = end + 1;
  }
  for (const std::string& module : modules)
    if (runtime::equalText(module, text)) return module;
  // An empty text would be found inside the first module, so it is kept out of this search and
  // returned as it is.
  for (const std::string& module : modules)
    if (!text.empty() && module.find(text) != std::string::npos) return module;
  return text;
}

// Reads the queue at each request instead of keeping a copy, so a refilled tree is what the list
// gets at its next read.
class TreeRows : public runtime::RowSource {
public:
  explicit TreeRows(const MenuTreeQueue& tree) : tree_(tree) {}
  int rowCount() const override { return static_cast<int>(tree_.size()); }
  int fieldCount() const override { return 6; }
  runtime::Value field(int row, int field) const override {
    // Rows are counted from 1, so row 1 is element 0; a row outside the queue reads as an empty
    // text.
    if (row < 1 || row > rowCount()) return runtime::Value(std::string());
    const MenuTreeNode& node = tree_[static_cast<std::size_t>(row - 1)];
    switch (field) {
      case 1: return runtime::Value(node.DESCRIPCION);
      case 2: return runtime::Value(static_cast<std::int64_t>(node.ICONO));
      case 3: return runtime::Value(static_cast<std::int64_t>(node.NIVEL));
      case 4: return runtime::Value(static_cast<std::int64_t>(node.NRO_CONTROL));
      case 5: return runtime::Value(static_cast<std::int64_t>(node.TIPO));
      case 6: return runtime::Value(node.DESCRIP_UPPER);
      default: return runtime::Value(std::string());
    }
  }

private:
  const MenuTreeQueue& tree_;
};

// The host's menu with its rows found by control number and by parent. The
// trees are built in one pass over it, whatever the menu's size.
class MenuIndex {
public:
  // When a control number occurs twice, emplace keeps the first row, and the later one is not
  // found by number. The menu is held by reference, so it must outlive the index and must not
  // change meanwhile.
  explicit MenuIndex(const std::vector<MenuEntry>& menu) : menu_(menu) {
    byControl_.reserve(menu.size());
    for (std::size_t i = 0; i < menu.size(); ++i) byControl_.emplace(menu[i].Nro_Control, i);
  }

  const MenuEntry* find(Long control) const {
    const auto found = byControl_.find(control);
    return found == byControl_.end() ? nullptr : &menu_[found->second];
  }

  // A top-level menu (parent -1) has level 1; every parent below 0 adds one.
  // A menu whose parents run in a circle stops after as many steps as it
  // has rows instead of climbing for ever.
  Long level(Long control) const {
    // Counts the rows on the way up while their parent is below 0. If item 7 has parent -5 and
    // menu -5 has parent -1, row 7 makes 1, row -5 makes 2, and the search for -1 finds no row, so
    // the level is 2. An unknown control gives 0.
    Long count = 0;
    const MenuEntry* row = find(control);
    for (std::size_t steps = 0; row && row->Nro_Control_Padre < 0 && steps <= menu_.size(); ++steps) {
      ++count;
      row = find(row->Nro_Control_Padre);
    }
    return count;
  }

  std::string topText(Long control) const {
    std::string text;
    const MenuEntry* row = find(control);
    for (std::size_t steps = 0; row && steps <= menu_.size(); ++steps) {
      // Each row climbed to replaces the text, so the last one reached wins. A parent of -1 or
      // more ends the climb; if a parent has no row, the text of the last row found is the answer.
      text = row->Descripcion;
      if (row->Nro_Control_Padre >= -1) break;
      row = find(row->Nro_Control_Padre);
    }
    return std::string(runtime::clipTo(text, MenuTreeClass::kTextWidth));
  }

  // The node of a menu row; nullopt for a control type the trees leave out.
  std::optional<MenuTreeNode> node(const MenuEntry& row) const {
    MenuTreeNode node;
    node.DESCRIPCION = menuRowText(row.Descripcion);
    // Taken before a separator gets its line of dashes, so a separator's search text stays empty.
    node.DESCRIP_UPPER = runtime::upper(runtime::clip(node.DESCRIPCION));
    node.NIVEL = level(row.Nro_Control);
    if (row.Tipo == MenuEntry::Menu) {
      node.ICONO = MenuTreeNode::MenuIcon;
    } else if (row.Tipo == MenuEntry::Item) {
      if (!runtime::clip(node.DESCRIPCION).empty()) {
        node.ICONO = MenuTreeNode::ItemIcon;
      } else {
        node.ICONO = MenuTreeNode::SeparatorIcon;
        node.DESCRIPCION = std::string(kNodeWidth, '-');
      }
    } else {
      return std::nullopt;
    }
    node.NRO_CONTROL = row.Nro_Control;
    node.TIPO = runtime::toShort(row.Tipo);
    return node;
  }

  // Marks every row below `parent` that is not hidden, and what those hold;
  // a hidden row hides what it holds too. Each row is visited once, so
  // parents in a circle end the walk.
  std::vector<bool> below(Long parent) const {
    // The children are indexed at the first request, because the other lookups do not need them.
    // This changes a mutable member of a const object, so one index must not be shared between
    // threads without a lock.
    if (children_.empty()) indexChildren();
    std::vector<bool> marked(menu_.size(), false);
    std::vector<bool> visited(menu_.size(), false);
    // The starting row counts as visited, so a circle of parents cannot mark it; menuSubtree adds
    // that row itself.
    if (const auto root = byControl_.find(parent); root != byControl_.end()) visited[root->second] = true;
    std::vector<Long> pending{parent};
    while (!pending.empty()) {
      const Long current = pending.back();
      pending.pop_back();
      const auto found = children_.find(current);
      if (found == children_.end()) continue;
      for (std::size_t i : found->second) {
        if (visited[i]) continue;
        visited[i] = true;
        // The row is left unmarked and is not put on the pending list, which is what keeps its
        // children out.
        if (menu_[i].Oculto == 1) continue;
        marked[i] = true;
        pending.push_back(menu_[i].Nro_Control);
      }
    }
    return marked;
  }

private:
  void indexChildren() const {
    for (std::size_t i = 0; i < menu_.size(); ++i) children_[menu_[i].Nro_Control_Padre].push_back(i);
  }

  const std::vector<MenuEntry>& menu_;
  std::unordered_map<Long, std::size_t> byControl_;
  mutable std::unordered_map<Long, std::vector<std::size_t>> children_;
};

bool descending(const MenuEntry& a, const MenuEntry& b) { return a.Nro_Control > b.Nro_Control; }

// The rows in descending control number. The host publishes them so; only
// another order costs a sort.
const std::vector<MenuEntry>& inDescendingOrder(const std::vector<MenuEntry>& menu, std::vector<MenuEntry>& sorted) {
  // The result refers either to `menu` or to `sorted`, so the caller must keep both alive and
  // unchanged while using it.
  if (std::is_sorted(menu.begin(), menu.end(), descending)) return menu;
  sorted = menu;
  std::stable_sort(sorted.begin(), sorted.end(), descending);
  return sorted;
}

// Returns a copy that belongs to the caller, so changes to the host's menu during a call do not
// disturb the rows or an index built on them.
std::vector<MenuEntry> menuDescending() {
  std::vector<MenuEntry> menu = data::Q_MENU.rows();
  if (!std::is_sorted(menu.begin(), menu.end(), descending)) std::stable_sort(menu.begin(), menu.end(), descending);
  return menu;
}

}  // namespace

std::shared_ptr<runtime::RowSource> menuTreeRows(const MenuTreeQueue& tree) { return std::make_shared<TreeRows>(tree); }

std::string menuRowText(std::string_view descripcion) {
  // The mark goes first, then the part from the tab on: "&Ventas", a tab and "F5" end as "Ventas".
  return MenuTreeClass::CutText(MenuTreeClass::StripAmpersand(runtime::clip(descripcion)));
}

MenuTreeQueue wholeMenuTree(const std::vector<MenuEntry>& menu) {
  std::vector<MenuEntry> sorted;
  const std::vector<MenuEntry>& rows = inDescendingOrder(menu, sorted);
  const MenuIndex index(rows);
  MenuTreeQueue tree;
  tree.reserve(rows.size());
  for (const MenuEntry& row : rows) {
    // Looks at the row's own flag alone, unlike menuSubtree, where a hidden menu also takes out
    // what it holds.
    if (row.Oculto == 1) continue;
    if (std::optional<MenuTreeNode> node = index.node(row)) tree.push_back(std::move(*node));
  }
  return tree;
}

std::optional<MenuTreeQueue> menuSubtree(const std::vector<MenuEntry>& menu, Long control) {
  std::vector<MenuEntry> sorted;
  const std::vector<MenuEntry>& rows = inDescendingOrder(menu, sorted);
  const MenuIndex index(rows);
  if (!index.find(control)) return std::nullopt;
  // The marked rows taken in the menu's descending order come out in the
  // tree's order without a sort of their own.
  const std::vector<bool> marked = index.below(control);
  MenuTreeQueue tree;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MenuEntry& row = rows[i];
    // The requested menu goes in even when it is hidden or of a type that node() leaves out.
    if (row.Nro_Control == control) {
      MenuTreeNode top;
      top.DESCRIPCION = menuRowText(row.Descripcion);
      top.DESCRIP_UPPER = runtime::upper(runtime::clip(top.DESCRIPCION));
      top.ICONO = MenuTreeNode::MenuIcon;
      top.NIVEL = 1;
      top.NRO_CONTROL = row.Nro_Control;
      top.TIPO = runtime::toShort(row.Tipo);
      tree.push_back(std::move(top));
    } else if (marked[i]) {
      if (std::optional<MenuTreeNode> node = index.node(row)) tree.push_back(std::move(*node));
    }
  }
  return tree;
}

std::string MenuTreeClass::StripAmpersand(std::string_view text) {
  const std::string_view clipped = runtime::clip(text);
  const std::size_t at = clipped.find('&');
  if (at == std::string_view::npos) return std::string(runtime::clipTo(clipped, kTextWidth));
  // Later marks stay, so "Compras && Ventas" becomes "Compras & Ventas".
  const std::string joined = std::string(clipped.substr(0, at)) + std::string(clipped.substr(at + 1));
  return std::string(runtime::clipTo(joined, kTextWidth));
}

std::string MenuTreeClass::CutText(std::string_view text) {
  const std::size_t at = text.find('\t');
  if (at != std::string_view::npos) return std::string(runtime::clipTo(text.substr(0, at), kTextWidth));
  return std::string(runtime::clipTo(runtime::clip(text), kTextWidth));
}

std::string MenuTreeClass::TopMenuText(Long control) { return TopMenuText(data::Q_MENU.rows(), control); }

std::string MenuTreeClass::TopMenuText(const std::vector<MenuEntry>& menu, Long control) {
  return MenuIndex(menu).topText(control);
}

runtime::Byte MenuTreeClass::Level(Long control) { return Level(data::Q_MENU.rows(), control); }

runtime::Byte MenuTreeClass::Level(const std::vector<MenuEntry>& menu, Long control) {
  return runtime::toByte(MenuIndex(menu).level(control));
}

// The reference is used after the lock is released. That works because a std::map does not move
// its entries when other threads add or erase theirs, and a thread reaches just its own entry.
// Kill ends the reference's life.
MenuTreeClass::Binding& MenuTreeClass::binding() {
  std::lock_guard lock(mutex_);
  return bindings_[std::this_thread::get_id()];
}

// Looks without making an entry, so a thread that has bound nothing gets nullptr and the map does
// not grow.
const MenuTreeClass::Binding* MenuTreeClass::findBinding() const {
  std::lock_guard lock(mutex_);
  const auto found = bindings_.find(std::this_thread::get_id());
  return found == bindings_.end() ? nullptr : &found->second;
}

void MenuTreeClass::InitTreeProc(runtime::Window& window, int control, MenuTreeIcons& icons, MenuTreeQueue& tree,
                                 std::string_view icon1, std::string_view icon2, std::string_view icon3,
                                 std::string_view cursor) {
  Binding& bound = binding();
  bound.window = &window;
  bound.control = control;
  bound.cursor = std::string(cursor);
  // The order matters: a node's ICONO of 1, 2 or 3 picks the menu, item or separator icon from
  // this table.
  if (runtime::Control* list = window.find(control))
    list->setIcons({std::string(icon1), std::string(icon2), std::string(icon3)});
  bound.icons = &icons;
  bound.tree = &tree;
  icons.clear();
  tree = wholeMenuTree(menuDescending());
}

void MenuTreeClass::InitTree(Long control) {
  frame::Dbg_Log("InitTree-> Control: " + std::to_string(control));
  Binding& bound = binding();
  if (!bound.tree) return;
  // Emptied before the lookup, so no earlier tree is left behind on the early returns. An empty
  // host menu ends quietly, while an unknown number is reported.
  bound.tree->clear();
  const std::vector<MenuEntry> menu = menuDescending();
  if (menu.empty()) return;
  std::optional<MenuTreeQueue> tree = menuSubtree(menu, control);
  if (!tree) {
    runtime::message("No encontre el menu " + std::to_string(control));
    return;
  }
  *bound.tree = std::move(*tree);
}

void MenuTreeClass::AddIcon(std::string_view description, std::string_view icon) {
  Binding& bound = binding();
  if (!bound.icons) return;
  // Repeated descriptions are not checked for; lookUpIcon returns the first match, so a later icon
  // of the same name has no effect.
  bound.icons->push_back({std::string(runtime::clipTo(description, 100)), std::string(runtime::clipTo(icon, 255))});
  frame::Dbg_Log("Icono Agregado " + std::string(runtime::clip(description)) + "," +
                 std::string(runtime::clip(icon)));
}

std::optional<std::string> MenuTreeClass::lookUpIcon(std::string_view description) const {
  const std::string wanted(runtime::clip(description));
  const Binding* bound = findBinding();
  if (bound && bound->icons)
    for (const MenuTreeIcon& icon : *bound->icons)
      if (runtime::equalText(icon.DESCRIPCION, wanted)) return icon.ICONO;
  return std::nullopt;
}

std::string MenuTreeClass::FindIcon(std::string_view description) {
  if (std::optional<std::string> icon = lookUpIcon(description)) return *icon;
  runtime::message("Icono no encontrado." + std::string(runtime::clip(description)));
  return {};
}

void MenuTreeClass::SetButton(Long control, int k) {
  if (k < 1 || k > kButtonSlots) return;
  // InitTreeProc leaves the slots alone, so they may be set before or after it, but they must hold
  // the button numbers before ShowQuickButtons runs.
  binding().slots[static_cast<std::size_t>(k - 1)] = control;
}

Long MenuTreeClass::Button(int k) const {
  if (k < 1 || k > kButtonSlots) return 0;
  const Binding* bound = findBinding();
  return bound ? bound->slots[static_cast<std::size_t>(k - 1)] : 0;
}

// The slots change meaning here: on entry they hold button control numbers, and on return the
// filled ones hold host menu numbers. Before another run the window must set its button numbers
// again with SetButton, or the buttons are looked up by menu number.
void MenuTreeClass::ShowQuickButtons(std::string_view list) {
  Binding& bound = binding();
  if (!bound.window) return;
  runtime::Window& window = *bound.window;
  // A slot still at 0 names the window itself, which its caller shows again.
  for (Long slot : bound.slots)
    if (runtime::Control* button = slot != 0 ? window.find(slot) : nullptr) button->setHidden(true);
  const std::vector<MenuEntry> menu = menuDescending();
  const MenuIndex index(menu);
  std::size_t next = 0;
  for (const MenuEntry& row : menu) {
    frame::Dbg_Log("Antes de leer el padre");
    // A parent below -1 is another menu, so the row is nested and gets no button.
    if (row.Nro_Control_Padre < -1) continue;
    frame::Dbg_Log("Despues de leer el padre");
    if (row.Oculto == 1) continue;
    const std::string text(runtime::clip(index.topText(row.Nro_Control)));
    // The host's menus carry their hot-key "&", which a module list names
    // without: a menu matches as it stands or without its mark.
    const std::string plain = MenuTreeClass::StripAmpersand(text);
    const bool asItStands = list.find(text) != std::string_view::npos;
    // With the list "Compras,Ventas" the text "&Ventas" is not found as it stands, but "Ventas"
    // is. The test for an empty text is needed because an empty text is found in every list.
    if (!asItStands && (plain.empty() || list.find(plain) == std::string_view::npos)) {
      frame::Dbg_Log(text + "||" + std::string(list));
      continue;
    }
    // Once all the slots are filled, further matches are passed over, which keeps `next` inside
    // the array.
    if (next == bound.slots.size()) continue;
    if (runtime::Control* button = window.find(bound.slots[next])) {
      button->setHidden(row.Oculto != 0);
      button->setText(row.Descripcion);
      // A menu named as part of a longer module ("Ventas" of "Ventas -
      // Ingresos") takes that module's icon when its own text has none.
      const std::string matched = asItStands ? std::string(runtime::clip(row.Descripcion)) : plain;
      const std::string module = menuTreeModuleNaming(list, matched);
      // Uses the silent lookup, since FindIcon shows a message for a missing icon. For "Ventas" in
      // the list "Ventas - Ingresos,Compras" the module is "Ventas - Ingresos"; its icon is taken
      // if "Ventas" has none. When neither has one, FindIcon reports the menu's own text.
      const bool moduleIcon = !lookUpIcon(matched) && module != matched && lookUpIcon(module);
      button->setIcon(FindIcon(moduleIcon ? module : matched));
    }
    // Must come after the button has been looked up, because it overwrites the button's number.
    // The slot is used up even when the window has no such button.
    bound.slots[next++] = row.Nro_Control;
  }
  {
    std::lock_guard lock(mutex_);
    // Slots that were not filled still hold button numbers, which another thread would take for
    // menus, so 0 is published for them. The lock ends with this block, before the window is
    // redrawn.
    for (std::size_t k = 0; k < modules_.size(); ++k) modules_[k] = k < next ? bound.slots[k] : 0;
  }
  window.display();
}

Long MenuTreeClass::ModuleMenu(int k) const {
  if (k < 1 || k > kButtonSlots) return 0;
  std::lock_guard lock(mutex_);
  return modules_[static_cast<std::size_t>(k - 1)];
}

void MenuTreeClass::Kill() {
  std::lock_guard lock(mutex_);
  // The module list is kept, so ModuleMenu still answers after the navigation window has closed.
  bindings_.erase(std::this_thread::get_id());
}

}  // namespace kantova::shell
