#include "platform/data/lib/MenuQueue.h"

#include <utility>

#include "platform/runtime/values/Text.h"

namespace kantova::data {

MenuQueue Q_MENU;

void MenuQueue::publish(std::vector<MenuEntry> rows) {
  for (MenuEntry& row : rows)
    row.Descripcion = std::string(runtime::clipTo(row.Descripcion, kTextWidth));
  std::lock_guard lock(mutex_);
  rows_ = std::move(rows);
}

std::vector<MenuEntry> MenuQueue::rows() const {
  std::lock_guard lock(mutex_);
  return rows_;
}

std::optional<MenuEntry> MenuQueue::find(runtime::Long control) const {
  std::lock_guard lock(mutex_);
  for (const MenuEntry& row : rows_)
    if (row.Nro_Control == control) return row;
  return std::nullopt;
}

std::size_t MenuQueue::size() const {
  std::lock_guard lock(mutex_);
  return rows_.size();
}

void MenuQueue::clear() {
  std::lock_guard lock(mutex_);
  rows_.clear();
}

bool ISTERMSERVER() { return false; }

}  // namespace kantova::data
