#include "platform/data/lib/GlobalDecimal.h"

namespace kantova::data {

runtime::Decimal GlobalDecimal::get() const {
  std::lock_guard lock(mutex_);
  return value_;
}

void GlobalDecimal::set(const runtime::Decimal& value) {
  // Fitted before the lock: an overflow leaves the old value in place.
  const runtime::Decimal fitted = value.toField(precision_, places_);
  std::lock_guard lock(mutex_);
  value_ = fitted;
}

}  // namespace kantova::data
