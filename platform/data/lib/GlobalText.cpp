#include "platform/data/lib/GlobalText.h"

#include "platform/runtime/values/Text.h"

namespace kantova::data {

std::string GlobalText::get() const {
  std::lock_guard lock(mutex_);
  return text_.value_or(std::string());
}

void GlobalText::set(std::string_view text) {
  std::string clipped(runtime::clipTo(text, width_));
  std::lock_guard lock(mutex_);
  text_ = std::move(clipped);
}

void GlobalText::append(std::string_view text) {
  std::lock_guard lock(mutex_);
  std::string whole = text_.value_or(std::string()).append(text);
  text_ = std::string(runtime::clipTo(whole, width_));
}

}  // namespace kantova::data
