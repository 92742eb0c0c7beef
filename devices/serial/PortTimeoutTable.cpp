/*
 * Keeps time-outs by handle number under one lock and returns copies, so no caller holds a
 * reference into the map once the lock is released.
 */
#include "devices/serial/PortTimeoutTable.h"

namespace kantova::devices {

PortTimeoutTable& PortTimeoutTable::instance() {
  static auto* table = new PortTimeoutTable;  // Never destroyed: a reader may still ask at exit.
  return *table;
}

void PortTimeoutTable::set(int handle, const PortTimeouts& timeouts) {
  std::lock_guard lock(mutex_);
  timeouts_[handle] = timeouts;
}

PortTimeouts PortTimeoutTable::get(int handle) const {
  std::lock_guard lock(mutex_);
  auto it = timeouts_.find(handle);
  return it == timeouts_.end() ? PortTimeouts{} : it->second;
}

// Forgetting a handle without an entry does nothing.
void PortTimeoutTable::forget(int handle) {
  std::lock_guard lock(mutex_);
  timeouts_.erase(handle);
}

}  // namespace kantova::devices
