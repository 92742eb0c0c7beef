#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kantova::runtime {
class Window;
}

namespace kantova::classlib {

class TranslatorClass;

/// A popup menu of the class library: named items in order, separators
/// ("-"), disabled items, and items that mimic a button of a window.
///
/// Items are numbered from 1 in menu order, separators included, so that a
/// caller that adds items at the end knows their numbers: the first is
/// GetItems() + 1 before adding. A separator may carry a name and head a
/// group of items ("STAG::Bar:One"); AddItem with that name as position puts
/// an item after it.
///
/// A mimic item shows its button's caption and is disabled while the button
/// is hidden or disabled; choosing it posts Accepted to the button, with the
/// right mouse button as the key of the action, so the button's handler can
/// tell a choice from the menu from a press.
///
/// The runtime's popup has no nesting: items of a deeper level show in menu
/// order after the item before them; a front that draws submenus may nest
/// them by level.
class PopupClass {
public:
  void Init();
  /// Removes every item.
  void Kill();

  /// Texts are shown through this translator when it is set.
  void SetTranslator(TranslatorClass* translator) { translator_ = translator; }

  /// Adds an item ("-" for a separator) after the item named `position`, or at
  /// the end when it is empty or unknown. An empty name is made from the
  /// text (without "&", "~" and blanks), numbered when it is taken. A text
  /// that starts with "~" adds a disabled item. Returns the item's name.
  std::string AddItem(std::string_view text, std::string_view name = {},
                      std::string_view position = {}, int level = 1);
  /// Adds an item that mimics `button` of `window`; see the class comment.
  std::string AddItemMimic(std::string_view name, runtime::Window& window, int button,
                           std::string_view position = {});
  /// Adds the items of a text in the runtime's popup notation ("Item1|-|~Item2")
  /// at the end, with names made from their texts.
  void AddMenu(std::string_view menuText);

  /// Removes the item of that name or number; false when there is none.
  bool DeleteItem(std::string_view name);
  bool DeleteItem(int number);

  /// The number of items, separators included.
  int GetItems() const { return static_cast<int>(items_.size()); }
  bool ItemExists(std::string_view name) const;
  /// The number of the item of that name; 0 when there is none.
  int itemNumber(std::string_view name) const;
  std::string itemName(int number) const;
  /// The caption shown for an item (a mimic's from its button); empty when none.
  std::string itemText(std::string_view name) const;
  /// The nesting level an item was added with; 0 when there is no such item.
  int itemLevel(std::string_view name) const;
  void SetText(std::string_view name, std::string_view text);
  void SetItemEnable(std::string_view name, bool enabled);
  bool GetItemEnabled(std::string_view name) const;

  /// The menu in the runtime's notation, as Ask would show it now.
  std::string menuText() const;

  /// Shows the menu and returns the name of the chosen item, or the empty
  /// text when none was chosen. A chosen mimic item accepts its button.
  std::string Ask();
  /// The name and number of the item chosen at the last Ask; empty and 0
  /// when none was.
  const std::string& GetLastSelection() const { return lastName_; }
  int GetLastNumberSelection() const { return lastNumber_; }
  /// The mouse button that made the last Ask's choice (runtime::keys::MouseLeft
  /// or MouseRight); 0 when nothing was chosen.
  int GetLastKey() const { return lastKey_; }

private:
  struct Item {
    std::string name;
    std::string text;
    int level = 1;
    bool enabled = true;
    runtime::Window* window = nullptr;  ///< The mimicked button's window.
    int button = 0;
    bool separator() const { return text == "-"; }
  };

  Item* find(std::string_view name);
  const Item* find(std::string_view name) const;
  std::string uniqueName(std::string_view text) const;
  std::string insert(Item item, std::string_view position);
  std::string shownText(const Item& item) const;
  bool shownEnabled(const Item& item) const;

  std::vector<Item> items_;
  /// The items' names as compared (clipped, upper case), so that adding an
  /// item does not walk the whole menu to keep its name unique.
  std::unordered_multiset<std::string> names_;
  TranslatorClass* translator_ = nullptr;
  std::string lastName_;
  int lastNumber_ = 0;
  int lastKey_ = 0;
};

}  // namespace kantova::classlib
