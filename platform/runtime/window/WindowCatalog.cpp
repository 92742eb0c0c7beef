#include "platform/runtime/window/WindowCatalog.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {

namespace {

std::mutex catalogMutex;

// One added window: its description, or until the catalogue is first asked,
// the function that builds it.
struct CatalogEntry {
  const WindowDescription* description = nullptr;
  WindowCatalog::Describe describe = nullptr;
  const void* source = nullptr;
  WindowCatalog::DescribeFrom describeFrom = nullptr;

  const WindowDescription& build() const { return describe ? describe() : describeFrom(source); }
};

// The windows in the order they were added.
std::vector<CatalogEntry>& catalog() {
  static auto* entries = new std::vector<CatalogEntry>;
  return *entries;
}

// The descriptions built so far, by their resource key and name as they
// compare (clipped, in any case): the library adds some hundreds of windows,
// and looking each one up among those before it would cost as much as the
// rest of the start.
std::unordered_map<std::string, const WindowDescription*>& catalogIndex() {
  static auto* index = new std::unordered_map<std::string, const WindowDescription*>;
  return *index;
}

std::string catalogKey(std::string_view resourceKey, std::string_view name) {
  return upper(clip(resourceKey)) + '\n' + upper(clip(name));
}

void catalogIndexLocked(const WindowDescription& description) {
  if (!catalogIndex().emplace(catalogKey(description.resourceKey, description.name), &description).second)
    throw std::logic_error("La ventana " + description.resourceKey + " " + description.name + " ya existe");
}

// Builds the descriptions added by their functions and not built yet. The
// functions run without the lock held: a description may open or add others.
std::unique_lock<std::mutex> catalogBuiltLocked() {
  std::unique_lock lock(catalogMutex);
  for (;;) {
    std::vector<std::pair<std::size_t, CatalogEntry>> pending;
    for (std::size_t i = 0; i < catalog().size(); ++i)
      if (!catalog()[i].description) pending.emplace_back(i, catalog()[i]);
    if (pending.empty())
      return lock;
    lock.unlock();
    std::vector<const WindowDescription*> built;
    built.reserve(pending.size());
    for (const auto& [at, entry] : pending) built.push_back(&entry.build());
    lock.lock();
    for (std::size_t i = 0; i < pending.size(); ++i) {
      CatalogEntry& entry = catalog()[pending[i].first];
      if (entry.description)
        continue;  // another thread built it meanwhile
      entry.description = built[i];
      try {
        catalogIndexLocked(*entry.description);
      } catch (...) {
        // The second window under one address stays out, as an eager add
        // leaves it out; the next question builds nothing again.
        catalog().erase(catalog().begin() + static_cast<std::ptrdiff_t>(pending[i].first));
        throw;
      }
    }
  }
}

}  // namespace

void WindowCatalog::add(const WindowDescription& description) {
  std::lock_guard lock(catalogMutex);
  catalogIndexLocked(description);
  catalog().push_back({.description = &description});
}

void WindowCatalog::add(Describe describe) {
  if (!describe)
    throw std::invalid_argument("WindowCatalog::add: sin función que describa la ventana");
  std::lock_guard lock(catalogMutex);
  catalog().push_back({.describe = describe});
}

void WindowCatalog::add(const Lazy<WindowDescription>& window) {
  add(&window, [](const void* source) -> const WindowDescription& {
    return static_cast<const Lazy<WindowDescription>*>(source)->get();
  });
}

void WindowCatalog::add(const void* source, DescribeFrom describe) {
  if (!source || !describe)
    throw std::invalid_argument("WindowCatalog::add: sin función que describa la ventana");
  std::lock_guard lock(catalogMutex);
  catalog().push_back({.source = source, .describeFrom = describe});
}

const WindowDescription* WindowCatalog::find(std::string_view resourceKey, std::string_view name) {
  const std::unique_lock lock = catalogBuiltLocked();
  const auto found = catalogIndex().find(catalogKey(resourceKey, name));
  return found == catalogIndex().end() ? nullptr : found->second;
}

std::vector<const WindowDescription*> WindowCatalog::all() {
  const std::unique_lock lock = catalogBuiltLocked();
  std::vector<const WindowDescription*> descriptions;
  descriptions.reserve(catalog().size());
  for (const CatalogEntry& entry : catalog())
    descriptions.push_back(entry.description);
  return descriptions;
}

}  // namespace kantova::runtime
