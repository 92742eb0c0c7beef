/*
 * Works out the two totals a contract shows: its billable rows with VAT, and that sum less the
 * bonus.
 */
#include "contracts/form/ContractTotals.h"

namespace kantova::contracts {

namespace {
constexpr int kContractTotalsPlaces = 2;
}

runtime::Decimal contractTotalWithVat(const std::vector<TotalsRow>& rows) {
  runtime::Decimal total;
  for (const TotalsRow& row : rows)
    if (row.billable)
      total = (total + row.priceWithVat * row.quantity).rounded(kContractTotalsPlaces);
  return total;
}

runtime::Decimal contractTotalWithDiscount(const runtime::Decimal& total, const runtime::Decimal& percentage,
                                           const runtime::Decimal& amount) {
  // 10 percent keeps 0.90, so a total of 1000 with an amount of 50 gives 850.00.
  const runtime::Decimal kept = runtime::Decimal(1) - percentage.divide(runtime::Decimal(100), 8);
  return (kept * total - amount).rounded(kContractTotalsPlaces);
}

}  // namespace kantova::contracts
