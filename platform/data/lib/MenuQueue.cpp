#include "platform/data/lib/MenuQueue.h"

#include <utility>

#include "platform/runtime/values/Text.h"

namespace kantova::data {

MenuQueue Q_MENU;

namespace {

std::vector<MenuEntry> clipped(std::vector<MenuEntry> rows) {
  for (MenuEntry& row : rows)
    row.Descripcion = std::string(runtime::clipTo(row.Descripcion, MenuQueue::kTextWidth));
  return rows;
}

}  // namespace

void MenuQueue::publish(std::vector<MenuEntry> rows) {
  rows = clipped(std::move(rows));
  std::lock_guard lock(mutex_);
  pending_ = nullptr;
  rows_ = std::move(rows);
}

void MenuQueue::publishWhenRead(std::function<std::vector<MenuEntry>()> make) {
  std::lock_guard lock(mutex_);
  pending_ = std::move(make);
}

void MenuQueue::makePending() const {
  if (!pending_)
    return;
  auto make = std::move(pending_);
  pending_ = nullptr;
  rows_ = clipped(make());
}

std::vector<MenuEntry> MenuQueue::rows() const {
  std::lock_guard lock(mutex_);
  makePending();
  return rows_;
}

std::optional<MenuEntry> MenuQueue::find(runtime::Long control) const {
  std::lock_guard lock(mutex_);
  makePending();
  for (const MenuEntry& row : rows_)
    if (row.Nro_Control == control) return row;
  return std::nullopt;
}

std::size_t MenuQueue::size() const {
  std::lock_guard lock(mutex_);
  makePending();
  return rows_.size();
}

void MenuQueue::clear() {
  std::lock_guard lock(mutex_);
  pending_ = nullptr;
  rows_.clear();
}

bool ISTERMSERVER() { return false; }

}  // namespace kantova::data
