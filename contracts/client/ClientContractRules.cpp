/*
 * Holds the decisions behind the contract list, the close check, the item prices and the charges
 * summary as plain functions of their arguments, with no database or window in reach. A control
 * value of 0 links three of them: controlValue yields it for an active contract without a voucher,
 * contractRowLook draws that as unbilled, and unbilledContract looks for it when the window
 * closes.
 */
#include "contracts/client/ClientContractRules.h"

#include <algorithm>
#include <tuple>

#include "platform/runtime/values/Text.h"

namespace kantova::contracts {

ContractListFilter contractListFilter(runtime::Long client, runtime::Long holder, bool family, bool onlyActive) {
  ContractListFilter filter;
  if (family) {
    filter.condition =
        "(A.Id_Cliente = ? OR A.ID_CLIENTE in (SELECT CL.ID_CLIENTE FROM CLIENTES CL WHERE CL.ID_CLIENTE_REF = ? "
        "OR CL.Id_Cliente = ?))";
    // One value for each mark, in the order of the marks: client 7 with holder 5 binds 7, 5, 5.
    filter.values = {client, holder, holder};
  } else {
    filter.condition = "A.Id_Cliente = ?";
    filter.values = {client};
  }
  if (onlyActive)
    filter.condition += " and A.Activo = 1";
  return filter;
}

runtime::Long familyHolder(runtime::Long client, runtime::Long reference) {
  return reference == 0 || reference == 1 ? client : reference;
}

std::string maskedCardNumber(std::string_view number) {
  const std::string_view clipped = runtime::clip(number);
  if (clipped.empty())
    return {};
  const std::size_t length = runtime::textLength(clipped);
  // Positions count from 1, so 16 characters are cut from the 13th on; a number such as "12" is
  // kept whole and padded to "***  12".
  const std::string_view last = length > 4 ? runtime::substring(clipped, length - 3, 4) : clipped;
  return "***" + runtime::padLeft(last, 4);
}

runtime::Long controlValue(bool controlOn, bool active, runtime::Long controlDate, runtime::Long entryDate,
                           runtime::Long voucher) {
  if (!controlOn || !active)
    return 0;
  // With control date 100, a contract entered on day 90 gives -1, which is not 0 and so does not
  // count as unbilled; one entered on day 100 gives its voucher.
  if (controlDate > entryDate)
    return -1;
  return voucher;
}

ContractRowLook contractRowLook(bool active, runtime::Long control) {
  if (!active)
    return ContractRowLook::Inactive;
  return control == 0 ? ContractRowLook::Unbilled : ContractRowLook::Plain;
}

int unbilledContract(const std::vector<ControlledContract>& rows, bool controlOn, runtime::Long controlDate) {
  if (!controlOn)
    return -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlledContract& row = rows[i];
    if (!row.active || row.entryDate < controlDate)
      continue;
    if (!runtime::clip(row.card).empty())
      continue;
    if (row.control == 0)
      return static_cast<int>(i);
  }
  return -1;
}

ContractItemTotals priceContractItems(std::vector<ContractItemLine>& lines, const runtime::Decimal& bonusPercent,
                                      const runtime::Decimal& bonusAmount) {
  ContractItemTotals totals;
  const runtime::Decimal hundred(100);
  for (ContractItemLine& line : lines) {
    // Cleared first, so a line that is not included shows zeros even when the vector was priced
    // before.
    line.assigned = runtime::Decimal();
    line.withVat = runtime::Decimal();
    if (!line.included)
      continue;
    line.assigned = (line.typedPrice.isZero() ? line.listPrice : line.typedPrice).rounded(4);
    line.withVat = (line.assigned * (runtime::Decimal(1) + line.vatRate.divide(hundred))).rounded(2);
    // The total is a cents amount: each line's share lands in it rounded,
    // as it is added, not only the final sum.
    totals.total = (totals.total + line.withVat * line.quantity).rounded(2);
  }
  // The percentage comes off before the amount: a total of 242.00 with 10 percent and 5 gives
  // 217.80 - 5 = 212.80.
  totals.afterBonus =
      ((runtime::Decimal(1) - bonusPercent.divide(hundred)) * totals.total - bonusAmount).rounded(2);
  std::stable_sort(lines.begin(), lines.end(), [](const ContractItemLine& a, const ContractItemLine& b) {
    return runtime::compareText(a.description, b.description) < 0;
  });
  return totals;
}

void orderCharges(std::vector<ChargeRow>& rows, std::string_view order) {
  // The branches return the same type, a pair of references into the row, so comparing copies no
  // text; the row has to outlive the key.
  auto key = [order](const ChargeRow& row) {
    if (order == "S")
      return std::tie(row.memberNumber, row.productDescription);
    if (order == "P")
      return std::tie(row.productDescription, row.memberNumber);
    return std::tie(row.name, row.productDescription);
  };
  std::stable_sort(rows.begin(), rows.end(), [&key](const ChargeRow& a, const ChargeRow& b) {
    const auto [a1, a2] = key(a);
    const auto [b1, b2] = key(b);
    const int first = runtime::compareText(a1, b1);
    if (first != 0)
      return first < 0;
    return runtime::compareText(a2, b2) < 0;
  });
}

std::string meansOfPayment(std::string_view card, std::string_view cardDescription, runtime::Long bank,
                           runtime::Long reference, std::string_view clientPaymentForm) {
  std::string means;
  if (!runtime::clip(card).empty())
    means = std::string(runtime::clip(cardDescription));
  else if (bank != 0)
    means = "CBU";
  // A card with a blank description also arrives here empty, and it takes the client's form, not
  // "CBU", even when there is a bank.
  if (means.empty() && reference != 0)
    means = std::string(runtime::clipTo(runtime::clip(clientPaymentForm), 40));
  return means;
}

}  // namespace kantova::contracts
