#include "platform/data/dict/Field.h"

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

Field::Field(Record* owner, const char* name, FieldKind kind, int width, int decimals)
    : record_(owner), name_(name), kind_(kind), width_(width), decimals_(decimals) {
  owner->addField(this);
}

std::string Field::label() const {
  std::string text = record_->file().prefix;
  text += ':';
  text += name_;
  return text;
}

std::string Field::columnName() const {
  std::string name = name_;
  if (partner_ != nullptr) name.resize(name.size() - 2);  // "<stem>_D", "<stem>_T" or "<stem>_H"
  return name;
}

void Field::setNull() {
  clear();
  null_ = true;
}

std::string Field::text() const { return toValue().toText(); }

void Field::setText(std::string_view text) { setValue(runtime::Value(text)); }

bool Field::holds(const runtime::Value&) const { return true; }

}  // namespace kantova::data
