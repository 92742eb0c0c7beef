#include "platform/data/dict/Record.h"

#include <cassert>
#include <cstring>

#include "platform/data/dict/FileDecl.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() > tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

Record::Record(const FileDecl& file) : file_(&file) {}

Record::~Record() = default;

void Record::addField(Field* field) {
  field->index_ = static_cast<int>(fields_.size());
  // A TIME field "<stem>_T" right after a DATE field "<stem>_D" is the time
  // half of a date-and-time pair; both are stored in one TIMESTAMP column.
  // A few files name the time half "<stem>_H" (hour) instead.
  std::string_view name = field->name();
  if (field->kind() == FieldKind::Time && !fields_.empty() &&
      (endsWith(name, "_T") || endsWith(name, "_t") || endsWith(name, "_H") || endsWith(name, "_h"))) {
    Field* previous = fields_.back();
    std::string_view previousName = previous->name();
    if (previous->kind() == FieldKind::Date && previous->partner_ == nullptr && previousName.size() == name.size() &&
        (endsWith(previousName, "_D") || endsWith(previousName, "_d")) &&
        previousName.substr(0, name.size() - 2) == name.substr(0, name.size() - 2)) {
      previous->partner_ = field;
      field->partner_ = previous;
    }
  }
  fields_.push_back(field);
}

void Record::addKey(Key* key) {
  key->index_ = static_cast<int>(keys_.size());
  keys_.push_back(key);
}

bool Record::prefixMatches(std::string_view& name) const {
  std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return true;
  if (!runtime::equalTextNoCase(name.substr(0, colon), file_->prefix)) return false;
  name.remove_prefix(colon + 1);
  return true;
}

Field* Record::field(std::string_view name) const {
  if (!prefixMatches(name)) return nullptr;
  for (Field* field : fields_)
    if (runtime::equalTextNoCase(name, field->name())) return field;
  return nullptr;
}

Key* Record::key(std::string_view name) const {
  if (!prefixMatches(name)) return nullptr;
  for (Key* key : keys_)
    if (runtime::equalTextNoCase(name, key->name())) return key;
  return nullptr;
}

Key* Record::primaryKey() const {
  for (Key* key : keys_)
    if (key->primary()) return key;
  for (Key* key : keys_)
    if (key->unique()) return key;
  return nullptr;
}

void Record::clear() {
  for (Field* field : fields_) field->clear();
}

void Record::assign(const Record& other) {
  assert(other.fields_.size() == fields_.size() && "assign() copies between records of one record class");
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->assign(*other.fields_[i]);
}

}  // namespace kantova::data
