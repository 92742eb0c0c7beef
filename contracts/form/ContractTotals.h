#pragma once

#include <vector>

#include "platform/runtime/values/Decimal.h"

namespace kantova::contracts {

/// One row of the item list as the totals see it.
struct TotalsRow {
  bool billable = false;
  runtime::Decimal priceWithVat;
  runtime::Decimal quantity;
};

/// "Total C/Iva": the billable rows' price with VAT times their quantity,
/// the running total rounded to two places after each addition, as the
/// contracts have always been totalled.
runtime::Decimal contractTotalWithVat(const std::vector<TotalsRow>& rows);

/// "Total C/Desc.": the total less the contract's percentage and then its
/// amount of bonus, both applied, to two places.
runtime::Decimal contractTotalWithDiscount(const runtime::Decimal& total, const runtime::Decimal& percentage,
                                           const runtime::Decimal& amount);

}  // namespace kantova::contracts
