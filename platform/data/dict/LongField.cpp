#include "platform/data/dict/LongField.h"

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

LongField::LongField(Record* owner, const char* name) : Field(owner, name, FieldKind::Long) {}

void LongField::clear() { set(0); }

runtime::Value LongField::toValue() const { return runtime::Value(static_cast<long long>(value_)); }

void LongField::setValue(const runtime::Value& value) { set(runtime::toLong(value.toInt64())); }

bool LongField::fits(const runtime::Value& value) const { return value.wholeWithin(-2147483648LL, 2147483647); }

void LongField::assign(const Field& other) {
  if (other.isNull()) return setNull();
  setValue(other.toValue());
}

}  // namespace kantova::data
