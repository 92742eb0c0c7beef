#include "platform/runtime/window/WindowCatalog.h"

#include <mutex>
#include <stdexcept>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {

namespace {

std::mutex catalogMutex;
std::vector<const WindowDescription*>& catalog() {
  static auto* descriptions = new std::vector<const WindowDescription*>;
  return *descriptions;
}

const WindowDescription* findLocked(std::string_view resourceKey, std::string_view name) {
  for (const auto* description : catalog())
    if (equalTextNoCase(description->resourceKey, resourceKey) && equalTextNoCase(description->name, name))
      return description;
  return nullptr;
}

}  // namespace

void WindowCatalog::add(const WindowDescription& description) {
  std::lock_guard lock(catalogMutex);
  if (findLocked(description.resourceKey, description.name))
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
