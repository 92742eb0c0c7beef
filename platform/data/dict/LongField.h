#pragma once

#include <cstdint>

#include "platform/data/dict/Field.h"

namespace kantova::data {

/// LONG, signed 32-bit. Assigning a value out of range keeps its low-order bits, as the
/// runtime's assignment does; a fraction is cut toward zero.
class LongField : public Field {
public:
  LongField(Record* owner, const char* name);

  std::int32_t get() const { return value_; }
  void set(std::int32_t value) {
    value_ = value;
    markSet();
  }
  LongField& operator=(std::int32_t value) {
    set(value);
    return *this;
  }

  void clear() override;
  runtime::Value toValue() const override;
  void setValue(const runtime::Value& value) override;
  bool fits(const runtime::Value& value) const override;
  void assign(const Field& other) override;

private:
  std::int32_t value_ = 0;
};

}  // namespace kantova::data
