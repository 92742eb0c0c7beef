#include "platform/classlib/support/ErrorClass.h"

#include <atomic>
#include <unordered_map>
#include <vector>

#include "platform/classlib/support/Level.h"
#include "platform/runtime/window/Services.h"

namespace kantova::classlib {

namespace {

// Each thread keeps the name stacks of every error object it has used, keyed
// by a number that no other object ever gets, so that an object made at the
// address of a destroyed one never sees its predecessor's names.
using NameStacks = std::unordered_map<std::uint64_t, std::vector<std::string>>;

NameStacks& threadStacks() {
  thread_local NameStacks stacks;
  return stacks;
}

std::uint64_t nextKey() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

runtime::MessageIcon iconOf(int level) {
  if (level == Level::Benign || level == Level::Notify)
    return runtime::MessageIcon::Exclamation;
  return runtime::MessageIcon::Error;
}

}  // namespace

ErrorClass::ErrorClass() : key_(nextKey()) {
  errors_[ErrorId::DeleteNotAllowed] = Entry{"Esta ventana no permite borrar registros.", Level::Notify};
  errors_[ErrorId::InsertNotAllowed] = Entry{"Esta ventana no permite agregar registros.", Level::Notify};
}

// The names a destroyed object leaves in the threads' stacks are never looked
// at again (no object gets its key), and a process-wide object may be
// destroyed after its thread's stacks: so the destructor leaves them alone.
ErrorClass::~ErrorClass() = default;

void ErrorClass::SetProcedureName(std::string_view name) {
  threadStacks()[key_].emplace_back(name);
}

void ErrorClass::SetProcedureName() {
  auto found = threadStacks().find(key_);
  if (found == threadStacks().end() || found->second.empty())
    return;
  found->second.pop_back();
}

std::string ErrorClass::GetProcedureName() const {
  auto found = threadStacks().find(key_);
  if (found == threadStacks().end() || found->second.empty())
    return {};
  return found->second.back();
}

int ErrorClass::procedureDepth() const {
  auto found = threadStacks().find(key_);
  return found == threadStacks().end() ? 0 : static_cast<int>(found->second.size());
}

void ErrorClass::AddError(int id, std::string_view text, int level) {
  std::lock_guard lock(mutex_);
  errors_[id] = Entry{std::string(text), level};
}

int ErrorClass::Throw(int id) { return ThrowMessage(id, {}); }

int ErrorClass::ThrowMessage(int id, std::string_view detail) {
  Entry entry;
  {
    std::lock_guard lock(mutex_);
    auto found = errors_.find(id);
    if (found != errors_.end())
      entry = found->second;
  }
  if (entry.text.empty()) {
    entry.text = "Error número " + std::to_string(id);
    if (!detail.empty())
      entry.text += "|" + std::string(detail);
    entry.level = Level::Program;
  }
  runtime::message(expand(entry.text, detail), "Error", iconOf(entry.level));
  return entry.level;
}

int ErrorClass::Message(std::string_view text) {
  runtime::message(text, "Error", runtime::MessageIcon::Error);
  return Level::Notify;
}

std::string ErrorClass::expand(std::string_view text, std::string_view detail) const {
  std::string result(text);
  replaceAll(result, "%Procedure", GetProcedureName());
  replaceAll(result, "%Message", detail);
  return result;
}

}  // namespace kantova::classlib
