#include "platform/data/dict/ShortField.h"

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

ShortField::ShortField(Record* owner, const char* name) : Field(owner, name, FieldKind::Short) {}

void ShortField::clear() { set(0); }

runtime::Value ShortField::toValue() const { return runtime::Value(static_cast<long long>(value_)); }

void ShortField::setValue(const runtime::Value& value) { set(runtime::toShort(value.toInt64())); }

bool ShortField::fits(const runtime::Value& value) const { return value.wholeWithin(-32768, 32767); }

void ShortField::assign(const Field& other) {
  if (other.isNull()) return setNull();
  setValue(other.toValue());
}

}  // namespace kantova::data
