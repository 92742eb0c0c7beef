#pragma once

#include <mutex>

#include "platform/runtime/values/Decimal.h"

namespace kantova::data {

/// A process-wide exact decimal global of the data library (the runtime's
/// DECIMAL(precision, places)). Every thread sees one value; a mutex makes
/// each read and write whole. An assigned value is rounded to the places; a
/// value whose integer part does not fit throws DecimalOverflow, as the
/// runtime's assignment to a decimal never loses digits silently.
class GlobalDecimal {
public:
  constexpr GlobalDecimal(int precision, int places) : precision_(precision), places_(places) {}

  GlobalDecimal(const GlobalDecimal&) = delete;
  GlobalDecimal& operator=(const GlobalDecimal&) = delete;

  int precision() const { return precision_; }
  int places() const { return places_; }

  runtime::Decimal get() const;
  void set(const runtime::Decimal& value);

  operator runtime::Decimal() const { return get(); }
  GlobalDecimal& operator=(const runtime::Decimal& value) {
    set(value);
    return *this;
  }

private:
  const int precision_;
  const int places_;
  mutable std::mutex mutex_;
  runtime::Decimal value_;
};

}  // namespace kantova::data
