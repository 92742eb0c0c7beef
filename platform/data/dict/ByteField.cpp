#include "platform/data/dict/ByteField.h"

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

ByteField::ByteField(Record* owner, const char* name) : Field(owner, name, FieldKind::Byte) {}

void ByteField::clear() { set(0); }

runtime::Value ByteField::toValue() const { return runtime::Value(static_cast<long long>(value_)); }

void ByteField::setValue(const runtime::Value& value) { set(runtime::toByte(value.toInt64())); }

bool ByteField::fits(const runtime::Value& value) const { return value.wholeWithin(0, 255); }

void ByteField::assign(const Field& other) {
  if (other.isNull()) return setNull();
  setValue(other.toValue());
}

}  // namespace kantova::data
