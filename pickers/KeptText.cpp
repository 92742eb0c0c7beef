#include "pickers/KeptText.h"

#include <functional>
#include <mutex>
#include <set>

namespace kantova::pickers {

std::string_view keptText(std::string text) {
  static std::mutex mutex;
  // A set's elements never move, so the views stay valid as it grows.
  static std::set<std::string, std::less<>> texts;
  std::lock_guard lock(mutex);
  return *texts.insert(std::move(text)).first;
}

}  // namespace kantova::pickers
