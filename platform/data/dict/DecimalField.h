#pragma once

#include "platform/data/dict/Field.h"
#include "platform/runtime/values/Decimal.h"

namespace kantova::data {

/// DECIMAL(precision, places): an exact number. Storing rounds half away from
/// zero to the field's places; a value whose integer part does not fit the
/// precision throws runtime::DecimalOverflow and leaves the field unchanged,
/// so an overflow is never silent.
class DecimalField : public Field {
public:
  DecimalField(Record* owner, const char* name, int precision, int places);

  const runtime::Decimal& get() const { return value_; }
  void set(const runtime::Decimal& value);
  /// Stores a value read from the database, rounded to the field's places,
  /// whatever its width: a row is read as the engine holds it, even one an
  /// import wrote wider than the field (a NUMERIC(5,2) column holds
  /// 12345.67). A picture shows such a value as an overflow ('#' fill).
  void load(const runtime::Decimal& value);
  DecimalField& operator=(const runtime::Decimal& value) {
    set(value);
    return *this;
  }

  void clear() override;
  runtime::Value toValue() const override;
  void setValue(const runtime::Value& value) override;
  bool fits(const runtime::Value& value) const override;
  void assign(const Field& other) override;

private:
  runtime::Decimal value_;
};

}  // namespace kantova::data
