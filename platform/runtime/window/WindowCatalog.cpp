#include "platform/runtime/window/WindowCatalog.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {

namespace {

std::mutex catalogMutex;
// The descriptions in the order they were added.
std::vector<const WindowDescription*>& catalog() {
  static auto* descriptions = new std::vector<const WindowDescription*>;
  return *descriptions;
}

// The same, by their resource key and name as they compare (clipped, in any
// case): the library adds some hundreds of windows at start, and looking each
// one up among those before it would cost as much as the rest of the start.
std::unordered_map<std::string, const WindowDescription*>& catalogIndex() {
  static auto* index = new std::unordered_map<std::string, const WindowDescription*>;
  return *index;
}

std::string catalogKey(std::string_view resourceKey, std::string_view name) {
  return upper(clip(resourceKey)) + '\n' + upper(clip(name));
}

const WindowDescription* findLocked(std::string_view resourceKey, std::string_view name) {
  const auto found = catalogIndex().find(catalogKey(resourceKey, name));
  return found == catalogIndex().end() ? nullptr : found->second;
}

}  // namespace

void WindowCatalog::add(const WindowDescription& description) {
  std::lock_guard lock(catalogMutex);
  if (!catalogIndex().emplace(catalogKey(description.resourceKey, description.name), &description).second)
    throw std::logic_error("La ventana " + description.resourceKey + " " + description.name + " ya existe");
  catalog().push_back(&description);
}

const WindowDescription* WindowCatalog::find(std::string_view resourceKey, std::string_view name) {
  std::lock_guard lock(catalogMutex);
  return findLocked(resourceKey, name);
}

std::vector<const WindowDescription*> WindowCatalog::all() {
  std::lock_guard lock(catalogMutex);
  return catalog();
}

}  // namespace kantova::runtime
