#include "devices/CaptureItemList.h"

namespace kantova::devices {

CaptureItemList& CaptureItemList::instance() {
  static auto* list = new CaptureItemList;  // Never destroyed: the caller reads it after the window.
  return *list;
}

std::string CaptureItemList::keyOf(const CaptureItem& item) {
  // The unit separator cannot come from a code: the GS1 decoder ends its
  // fields at the group separator and the other fields are clipped texts.
  return item.productId + '\x1F' + item.batch + '\x1F' + item.expiry + '\x1F' + item.serial;
}

void CaptureItemList::clear() {
  std::lock_guard lock(mutex_);
  items_.clear();
  keys_.clear();
}

void CaptureItemList::add(const CaptureItem& item) {
  std::lock_guard lock(mutex_);
  items_.push_back(item);
  keys_.insert(keyOf(item));
}

bool CaptureItemList::contains(const CaptureItem& item) const {
  std::lock_guard lock(mutex_);
  return keys_.count(keyOf(item)) > 0;
}

bool CaptureItemList::remove(std::size_t index) {
  std::lock_guard lock(mutex_);
  if (index >= items_.size())
    return false;
  keys_.erase(keys_.find(keyOf(items_[index])));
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
