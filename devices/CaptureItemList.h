#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "devices/CaptureItem.h"

namespace kantova::devices {

/// The process's list of captured items (GCOL:GQ:UBICACION): emptied when
/// the reader window opens and left filled for its caller. Safe to use from
/// any thread.
class CaptureItemList {
public:
  static CaptureItemList& instance();

  void clear();
  void add(const CaptureItem& item);
  bool contains(const CaptureItem& item) const;
  /// Removes the item at `index` (0-based); false when there is none.
  bool remove(std::size_t index);
  std::size_t size() const;
  std::vector<CaptureItem> items() const;

private:
  static std::string keyOf(const CaptureItem& item);

  mutable std::mutex mutex_;
  std::vector<CaptureItem> items_;
  // The items' keys, so that the duplicate check of each read does not
  // grow with the list.
  std::unordered_multiset<std::string> keys_;
};

}  // namespace kantova::devices
