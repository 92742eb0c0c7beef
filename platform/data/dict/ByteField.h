#pragma once

#include <cstdint>

#include "platform/data/dict/Field.h"

namespace kantova::data {

/// BYTE, 0..255. Assigning a value out of range keeps its low-order bits, as the
/// runtime's assignment does; a fraction is cut toward zero.
class ByteField : public Field {
public:
  ByteField(Record* owner, const char* name);

  std::uint8_t get() const { return value_; }
  void set(std::uint8_t value) {
    value_ = value;
    markSet();
  }
  ByteField& operator=(std::uint8_t value) {
    set(value);
    return *this;
  }

  void clear() override;
  runtime::Value toValue() const override;
  void setValue(const runtime::Value& value) override;
  bool fits(const runtime::Value& value) const override;
  void assign(const Field& other) override;

private:
  std::uint8_t value_ = 0;
};

}  // namespace kantova::data
