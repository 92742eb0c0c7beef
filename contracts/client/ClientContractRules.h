#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// The condition the contract list adds to its statement (alias `A` is the
/// contract table): the client's own contracts, or those of the whole family
/// group of its holder, and perhaps only the active ones. The client and the
/// holder are "?" marks, bound in the order of `values`.
struct ContractListFilter {
  std::string condition;
  std::vector<runtime::Long> values;
};
ContractListFilter contractListFilter(runtime::Long client, runtime::Long holder, bool family, bool onlyActive);

/// The holder of a client's family group: its reference client, or the
/// client itself when the reference is 0 or 1.
runtime::Long familyHolder(runtime::Long client, runtime::Long reference);

/// A card number as the list shows it: "***" and the number's last four
/// characters right-aligned in four places; an empty (or blank) number
/// stays empty.
std::string maskedCardNumber(std::string_view number);

/// The control-billing value of a listed contract: 0 when the control is off
/// or the contract is inactive; -1 when the control date is later than the
/// contract's entry date; otherwise the transaction of one of its vouchers
/// that is not voided (`voucher`, 0 without one). Dates are day numbers, 0
/// for none.
runtime::Long controlValue(bool controlOn, bool active, runtime::Long controlDate, runtime::Long entryDate,
                           runtime::Long voucher);

/// How a row of the contract list is drawn.
enum class ContractRowLook { Plain, Inactive, Unbilled };
ContractRowLook contractRowLook(bool active, runtime::Long control);

/// What the close check needs of one listed contract.
struct ControlledContract {
  runtime::Long id = 0;
  bool active = false;
  runtime::Long entryDate = 0;
  std::string card;
  runtime::Long control = 0;
};
/// The index of the first listed contract that keeps the window open (an
/// active contract entered on or after the control date, paid at the counter
/// and without a voucher), or -1 when closing may go on. With the control off
/// nothing keeps the window open.
int unbilledContract(const std::vector<ControlledContract>& rows, bool controlOn, runtime::Long controlDate);

/// One line of the selected contract's items.
struct ContractItemLine {
  std::string product;
  std::string description;
  std::string formula;        ///< The item's price formula, shown as typed.
  runtime::Long instalments = 0;
  runtime::Decimal typedPrice;  ///< 0: the price list's price is used.
  runtime::Decimal listPrice;   ///< The price list's price for today.
  runtime::Decimal vatRate;     ///< Percent.
  runtime::Decimal quantity;
  bool included = true;
  runtime::Decimal assigned;    ///< Filled by priceContractItems.
  runtime::Decimal withVat;     ///< Filled by priceContractItems.
};
struct ContractItemTotals {
  runtime::Decimal total;
  runtime::Decimal afterBonus;
};
/// Prices the lines (the typed price, else the list's; with VAT rounded to
/// cents), sorts them by description and answers the total of the included
/// lines and that total after the contract's bonus (a percentage, then an
/// amount), in exact decimals.
ContractItemTotals priceContractItems(std::vector<ContractItemLine>& lines, const runtime::Decimal& bonusPercent,
                                      const runtime::Decimal& bonusAmount);

/// One row of the charges summary, in the charges report's field order.
struct ChargeRow {
  std::string product;
  std::string productDescription;
  std::string memberNumber;
  std::string name;
  runtime::Long contract = 0;
  runtime::Long client = 0;
  runtime::Long reference = 0;
  runtime::Decimal amount;
  std::string clientType;
  runtime::Long priceList = 0;
  std::string meansOfPayment;
};
/// Orders the summary: "S" by member number then product, "P" by product
/// then member number, anything else by name then product.
void orderCharges(std::vector<ChargeRow>& rows, std::string_view order);

/// The means of payment of a summary row: the card's description when the
/// contract has a card, "CBU" when it has a bank, and otherwise, for a
/// member of a family (a reference client), the window client's payment
/// form cut to 40 characters.
std::string meansOfPayment(std::string_view card, std::string_view cardDescription, runtime::Long bank,
                           runtime::Long reference, std::string_view clientPaymentForm);

}  // namespace kantova::contracts
