#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/Decimal.h"

// The arithmetic of contract billing, in exact decimals: unit prices keep five
// places, amounts two, each rounded half away from zero as a field of that
// width stores it.
namespace kantova::contracts {

/// The amounts of one voucher line.
struct LineAmounts {
  runtime::Decimal precioGrav;  ///< unit price without VAT, five places
  runtime::Decimal impGravado;  ///< line amount without VAT
  runtime::Decimal impIva;      ///< line VAT
  runtime::Decimal impFinal;    ///< line amount with VAT
  runtime::Decimal porcIva;     ///< the line's VAT rate
};

/// `value` rounded to the nearest multiple of `step`, halves away from zero;
/// a step of 0 (no rounding configured) leaves the value as it is.
runtime::Decimal roundWithStep(const runtime::Decimal& value, const runtime::Decimal& step);

/// The line-amount rule: a unit price net of VAT, a quantity and the
/// product's rate give the line. Untaxed prices (rate 0) are first rounded
/// with the step; taxed lines add the VAT on top.
LineAmounts lineAmounts(const runtime::Decimal& price, const runtime::Decimal& quantity,
                        const runtime::Decimal& rate, const runtime::Decimal& step);

/// A bonus item of the VAT-inclusive (negative) amount `bonus` on a product
/// of rate `rate`: the taxed part is the amount without its VAT.
LineAmounts bonusAmounts(const runtime::Decimal& bonus, const runtime::Decimal& rate);

/// The rounding item's amount: what brings `total` to its value rounded
/// with the step (0 when it already is, or no step is configured).
runtime::Decimal roundingDifference(const runtime::Decimal& total, const runtime::Decimal& step);

/// A voucher's running sums by VAT rate. The voucher carries three rate
/// columns; a line at one of them goes to that column, a line at 0 % to the
/// exempt sum. A line at any other rate cannot be shown on the voucher
/// without losing its VAT, so it is refused.
struct VoucherAmounts {
  runtime::Decimal porcIva, porcIva2, porcIva3;
  runtime::Decimal impNoGravado, impGravado, impGravado2, impGravado3, impExento;
  runtime::Decimal impIva, impIva2, impIva3;
  runtime::Decimal impTotal;

  /// Adds a line; empty when done, else the failure's text naming the
  /// product and the rate (nothing is added then).
  std::string add(std::string_view product, const runtime::Decimal& rate, const runtime::Decimal& gravado,
                  const runtime::Decimal& iva);
  /// The VAT of the three columns together.
  runtime::Decimal vatTotal() const { return impIva + impIva2 + impIva3; }
};

}  // namespace kantova::contracts
