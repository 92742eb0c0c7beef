#include "platform/classlib/support/PopupClass.h"

#include <algorithm>

#include "platform/classlib/support/TranslatorClass.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

void PopupClass::Init() { Kill(); }

namespace {

// Names are compared as equalTextNoCase compares them.
std::string nameKey(std::string_view name) { return runtime::upper(runtime::clip(name)); }

}  // namespace

void PopupClass::Kill() {
  items_.clear();
  names_.clear();
  lastName_.clear();
  lastNumber_ = 0;
  lastKey_ = 0;
}

PopupClass::Item* PopupClass::find(std::string_view name) {
  for (auto& item : items_)
    if (runtime::equalTextNoCase(item.name, name))
      return &item;
  return nullptr;
}

bool PopupClass::ItemExists(std::string_view name) const { return names_.count(nameKey(name)) > 0; }

const PopupClass::Item* PopupClass::find(std::string_view name) const {
  return const_cast<PopupClass*>(this)->find(name);
}

std::string PopupClass::uniqueName(std::string_view text) const {
  std::string base;
  for (char c : text)
    if (c != '&' && c != '~' && c != ' ')
      base += c;
  if (base == "-")
    base = "Separador";
  if (!ItemExists(base))
    return base;
  for (int n = 2;; ++n) {
    std::string candidate = base + std::to_string(n);
    if (!ItemExists(candidate))
      return candidate;
  }
}

std::string PopupClass::insert(Item item, std::string_view position) {
  if (item.name.empty() || ItemExists(item.name))
    item.name = uniqueName(item.name.empty() ? item.text : item.name);
  std::string name = item.name;
  names_.insert(nameKey(name));
  int after = position.empty() ? 0 : itemNumber(position);
  if (after == 0) {
    items_.push_back(std::move(item));
    return name;
  }
  // An item added after a group's heading goes after the group's last item,
  // so the group keeps the order in which its items were added.
  auto at = items_.begin() + after;
  if (items_[after - 1].separator())
    while (at != items_.end() && !at->separator())
      ++at;
  items_.insert(at, std::move(item));
  return name;
}

std::string PopupClass::AddItem(std::string_view text, std::string_view name,
                                std::string_view position, int level) {
  Item item;
  item.enabled = text.empty() || text.front() != '~';
  item.text = std::string(item.enabled ? text : text.substr(1));
  item.name = std::string(name);
  item.level = level;
  return insert(std::move(item), position);
}

std::string PopupClass::AddItemMimic(std::string_view name, runtime::Window& window, int button,
                                     std::string_view position) {
  Item item;
  item.name = std::string(name);
  item.window = &window;
  item.button = button;
  if (auto* control = window.find(button))
    item.text = control->text();
  return insert(std::move(item), position);
}

void PopupClass::AddMenu(std::string_view menuText) {
  // Added to a menu that has items, a text begins with the bar that parts
  // them ("|-|..."): a bar leads to the next item, and stands for no item.
  for (const auto& text : runtime::splitButtons(menuText))
    if (!text.empty()) AddItem(text);
}

bool PopupClass::DeleteItem(std::string_view name) { return DeleteItem(itemNumber(name)); }

bool PopupClass::DeleteItem(int number) {
  if (number < 1 || number > GetItems())
    return false;
  auto named = names_.find(nameKey(items_[number - 1].name));
  if (named != names_.end()) names_.erase(named);
  items_.erase(items_.begin() + (number - 1));
  return true;
}

int PopupClass::itemNumber(std::string_view name) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (runtime::equalTextNoCase(items_[i].name, name))
      return static_cast<int>(i) + 1;
  return 0;
}

std::string PopupClass::itemName(int number) const {
  if (number < 1 || number > GetItems())
    return {};
  return items_[number - 1].name;
}

std::string PopupClass::itemText(std::string_view name) const {
  const Item* item = find(name);
  return item ? shownText(*item) : std::string{};
}

int PopupClass::itemLevel(std::string_view name) const {
  const Item* item = find(name);
  return item ? item->level : 0;
}

void PopupClass::SetText(std::string_view name, std::string_view text) {
  if (Item* item = find(name))
    item->text = std::string(text);
}

void PopupClass::SetItemEnable(std::string_view name, bool enabled) {
  if (Item* item = find(name))
    item->enabled = enabled;
}

bool PopupClass::GetItemEnabled(std::string_view name) const {
  const Item* item = find(name);
  return item && shownEnabled(*item);
}

std::string PopupClass::shownText(const Item& item) const {
  std::string text = item.text;
  if (item.window)
    if (auto* control = item.window->find(item.button))
      text = control->text();
  if (item.separator() || !translator_)
    return text;
  return translator_->TranslateString(text);
}

bool PopupClass::shownEnabled(const Item& item) const {
  if (!item.window)
    return item.enabled;
  return item.enabled && item.window->find(item.button) && item.window->visible(item.button) &&
         item.window->enabled(item.button);
}

// Separators at either end, or next to each other, would only show as empty
// lines: they are left out of what is shown. The runtime counts the items it
// returns without separators, so leaving some out changes no number.
std::string PopupClass::menuText() const {
  std::string text;
  bool pendingSeparator = false;
  for (const auto& item : items_) {
    if (item.separator()) {
      pendingSeparator = !text.empty();
      continue;
    }
    if (pendingSeparator)
      text += "|-";
    pendingSeparator = false;
    if (!text.empty())
      text += "|";
    if (!shownEnabled(item))
      text += "~";
    // A bar inside a caption would split it into two items of the runtime's
    // menu and shift the number of every item after it, so that choosing one
    // would answer another: it is shown as a broken bar.
    for (char c : shownText(item)) {
      if (c == '|')
        text += "\u00A6";
      else
        text += c;
    }
  }
  return text;
}

std::string PopupClass::Ask() {
  lastName_.clear();
  lastNumber_ = 0;
  lastKey_ = 0;
  const runtime::PopupChoice choice = runtime::popupChoice(menuText());
  const int chosen = choice.item;
  if (chosen <= 0)
    return {};
  int seen = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.separator() || ++seen != chosen)
      continue;
    if (!shownEnabled(item))
      return {};
    lastName_ = item.name;
    lastNumber_ = static_cast<int>(i) + 1;
    lastKey_ = choice.key;
    if (item.window) {
      runtime::Event accepted{runtime::EventCode::Accepted, item.button, runtime::keys::MouseRight};
      item.window->post(accepted);
    }
    return lastName_;
  }
  return {};
}

}  // namespace kantova::classlib
