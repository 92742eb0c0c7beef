#include "platform/data/dict/FileRegistry.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// Files by name and by prefix, as equalTextNoCase compares them (upper
// case, trailing blanks cut): every field a window's control names is
// found through its file's prefix, for every window that opens.
struct Registry {
  std::mutex mutex;
  std::vector<const FileDecl*> files;
  std::unordered_map<std::string, const FileDecl*> byName;
  std::unordered_map<std::string, const FileDecl*> byPrefix;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

std::string registryKey(std::string_view text) { return runtime::upper(runtime::clip(text)); }

const FileDecl* findLocked(const Registry& r, std::string_view text, bool byPrefix) {
  const auto& index = byPrefix ? r.byPrefix : r.byName;
  const auto found = index.find(registryKey(text));
  return found == index.end() ? nullptr : found->second;
}

std::string_view withoutColon(std::string_view prefix) {
  if (!prefix.empty() && prefix.back() == ':') prefix.remove_suffix(1);
  return prefix;
}

}  // namespace

void FileRegistry::add(const FileDecl& file) {
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.files.begin(), r.files.end(), &file) != r.files.end()) return;
    if (findLocked(r, file.name, false) != nullptr)
      throw std::logic_error(std::string("Archivo declarado dos veces: ") + file.name);
    if (findLocked(r, file.prefix, true) != nullptr)
      throw std::logic_error(std::string("Prefijo declarado dos veces: ") + file.prefix + " (" + file.name + ")");
    r.files.push_back(&file);
    r.byName.emplace(registryKey(file.name), &file);
    r.byPrefix.emplace(registryKey(file.prefix), &file);
  }
  // The files a file refers to come with it: a database made for it holds
  // their tables, and opening it with its related files finds them.
  for (const RelationDecl& relation : file.parents) add(relation.parent->mainDefinition());
}

const FileDecl* FileRegistry::findByName(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return findLocked(r, name, false);
}

const FileDecl* FileRegistry::findByPrefix(std::string_view prefix) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return findLocked(r, withoutColon(prefix), true);
}

std::vector<const FileDecl*> FileRegistry::all() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.files;
}

Field* FileRegistry::findField(std::string_view label) {
  std::size_t colon = label.find(':');
  if (colon == std::string_view::npos) return nullptr;
  const FileDecl* file = findByPrefix(label.substr(0, colon));
  if (file == nullptr) return nullptr;
  return file->buffer().field(label);
}

Key* FileRegistry::findKey(std::string_view label) {
  std::size_t colon = label.find(':');
  if (colon == std::string_view::npos) return nullptr;
  const FileDecl* file = findByPrefix(label.substr(0, colon));
  if (file == nullptr) return nullptr;
  return file->buffer().key(label);
}

std::vector<const FileDecl*> FileRegistry::relatedFiles(const FileDecl& file) {
  std::vector<const FileDecl*> related;
  auto addOnce = [&related](const FileDecl* f) {
    if (std::find(related.begin(), related.end(), f) == related.end()) related.push_back(f);
  };
  for (const RelationDecl& relation : file.parents) addOnce(relation.parent);
  for (const FileDecl* other : all())
    for (const RelationDecl& relation : other->parents)
      if (relation.parent == &file) addOnce(other);
  return related;
}

}  // namespace kantova::data
