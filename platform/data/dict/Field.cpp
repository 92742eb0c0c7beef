#include "platform/data/dict/Field.h"

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/runtime/values/Text.h"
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

namespace {

bool numeric(FieldKind kind) {
  switch (kind) {
    case FieldKind::Byte:
    case FieldKind::Short:
    case FieldKind::Long:
    case FieldKind::Real:
    case FieldKind::Decimal:
    case FieldKind::Date:
    case FieldKind::Time:
      return true;
    case FieldKind::String:
    case FieldKind::CString:
    case FieldKind::Memo:
    case FieldKind::Blob:
      return false;
  }
  return false;
}

// Characters before and after the point of a number picture: the sign, the
// digits, and the places with their point.
std::string numberPicture(int whole, int places, bool sign) {
  std::string text = sign ? "@n-_" : "@n_";
  text += std::to_string(whole + (sign ? 1 : 0) + (places > 0 ? places + 1 : 0));
  if (places > 0)
    text += "." + std::to_string(places);
  return text;
}

}  // namespace

bool Field::holds(const runtime::Value& value) const {
  if (numeric(kind_)) {
    // A blank entry is no number, no date, no time.
    if (value.isText() && !runtime::trim(value.toText()).empty() && !value.isNumeric())
      return false;
    return fits(value);
  }
  if ((kind_ == FieldKind::String || kind_ == FieldKind::CString || kind_ == FieldKind::Memo) && width_ > 0)
    return runtime::textLength(runtime::clip(value.toText())) <= static_cast<std::size_t>(width_);
  return true;
}

bool Field::fits(const runtime::Value&) const { return true; }

std::string Field::picture() const {
  switch (kind_) {
    case FieldKind::String:
    case FieldKind::CString:
      return "@s" + std::to_string(width_);
    case FieldKind::Byte:
      return numberPicture(3, 0, false);
    case FieldKind::Short:
      return numberPicture(5, 0, true);
    case FieldKind::Long:
      return numberPicture(10, 0, true);
    case FieldKind::Decimal:
      return numberPicture(width_ - decimals_, decimals_, true);
    case FieldKind::Date:
      return "@d6";
    case FieldKind::Time:
      return "@t1";
    case FieldKind::Real:
    case FieldKind::Memo:
    case FieldKind::Blob:
      return {};
  }
  return {};
}

}  // namespace kantova::data
