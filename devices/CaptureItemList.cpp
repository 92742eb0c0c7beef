#include "devices/CaptureItemList.h"

#include <algorithm>

namespace kantova::devices {

CaptureItemList& CaptureItemList::instance() {
  static auto* list = new CaptureItemList;  // Never destroyed: the caller reads it after the window.
  return *list;
}

void CaptureItemList::clear() {
  std::lock_guard lock(mutex_);
  items_.clear();
}

void CaptureItemList::add(const CaptureItem& item) {
  std::lock_guard lock(mutex_);
  items_.push_back(item);
}

bool CaptureItemList::contains(const CaptureItem& item) const {
  std::lock_guard lock(mutex_);
  return std::any_of(items_.begin(), items_.end(), [&](const CaptureItem& i) { return i.sameItem(item); });
}

bool CaptureItemList::remove(std::size_t index) {
  std::lock_guard lock(mutex_);
  if (index >= items_.size())
    return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::size_t CaptureItemList::size() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

std::vector<CaptureItem> CaptureItemList::items() const {
  std::lock_guard lock(mutex_);
  return items_;
}

}  // namespace kantova::devices
