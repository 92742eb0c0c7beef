#pragma once

#include <cstdint>

#include "platform/data/dict/Field.h"

namespace kantova::data {

/// SHORT, signed 16-bit. Assigning a value out of range keeps its low-order bits, as the
/// runtime's assignment does; a fraction is cut toward zero.
class ShortField : public Field {
public:
  ShortField(Record* owner, const char* name);

  std::int16_t get() const { return value_; }
  void set(std::int16_t value) {
    value_ = value;
    markSet();
  }
  ShortField& operator=(std::int16_t value) {
    set(value);
    return *this;
  }

  void clear() override;
  runtime::Value toValue() const override;
  void setValue(const runtime::Value& value) override;
  bool fits(const runtime::Value& value) const override;
  void assign(const Field& other) override;

private:
  std::int16_t value_ = 0;
};

}  // namespace kantova::data
