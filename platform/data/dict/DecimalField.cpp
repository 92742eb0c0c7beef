#include "platform/data/dict/DecimalField.h"

#include <cassert>

#include "platform/runtime/values/Value.h"

namespace kantova::data {

DecimalField::DecimalField(Record* owner, const char* name, int precision, int places)
    : Field(owner, name, FieldKind::Decimal, precision, places) {
  assert(precision > 0 && places >= 0 && places <= precision && "DECIMAL(p,s) needs 0 <= s <= p");
}

void DecimalField::set(const runtime::Decimal& value) {
  // toField() throws before anything is stored, so an overflow leaves the
  // field as it was.
  value_ = value.toField(width(), decimals());
  markSet();
}

void DecimalField::load(const runtime::Decimal& value) {
  value_ = value.rounded(decimals());
  markSet();
}

void DecimalField::clear() { set(runtime::Decimal()); }

runtime::Value DecimalField::toValue() const { return runtime::Value(value_); }

void DecimalField::setValue(const runtime::Value& value) { set(value.toDecimal()); }

bool DecimalField::fits(const runtime::Value& value) const {
  try {
    return value.toDecimal().fits(width(), decimals());
  } catch (const runtime::DecimalOverflow&) {
    return false;
  }
}

void DecimalField::assign(const Field& other) {
  if (other.isNull()) return setNull();
  setValue(other.toValue());
}

}  // namespace kantova::data
