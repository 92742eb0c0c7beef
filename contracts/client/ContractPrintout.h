#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/classlib/report/PageModel.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// Everything the contract printout shows of one contract, read once.
struct ContractPrint {
  struct Payment {
    bool contracts = false;  ///< The contract's own card, else the client's.
    std::string card;
    std::string cardDescription;
    std::string number;
    runtime::Long bank = 0;
    std::string bankDescription;
    runtime::Long expiry = 0;
  };
  struct ExtraLine {
    std::string label;
    std::string kind;
    std::string value;
  };
  struct ProductLine {
    bool ofType = false;  ///< A product the contract's type adds.
    std::string product;
    std::string description;
    runtime::Decimal quantity;
    bool billable = true;
    runtime::Decimal amount;
  };
  struct Slot {
    runtime::Long day = 0;
    runtime::Long from = 0;  ///< Runtime time numbers.
    runtime::Long to = 0;
  };

  std::string logo;
  std::string heading;
  std::string photo;
  /// The photo came from the database: it prints enlarged to 1150 × 1150
  /// thousandths of an inch instead of the design's 885 × 885.
  bool photoStored = false;
  std::string typeDescription;
  std::string typeText;

  runtime::Long contract = 0;
  runtime::Long entryDate = 0;
  runtime::Long leaveDate = 0;
  runtime::Long fromDate = 0;
  runtime::Long toDate = 0;
  runtime::Long client = 0;
  std::string memberNumber;
  std::string name;
  std::string docType;
  std::string docNumber;
  runtime::Long clientType = 0;
  std::string clientTypeDescription;
  std::string address;
  std::string postcode;
  std::string town;
  std::string province;
  std::string country;
  std::string street1;
  std::string street2;
  runtime::Long birthDate = 0;
  std::string age;
  std::string phones;
  std::string mobile;
  std::string email;
  std::string group;
  std::string subgroup;
  std::string priceList;

  std::optional<Payment> payment;
  std::vector<ExtraLine> extras;
  std::string observation;
  std::string invoiceObservation;
  std::vector<ProductLine> lines;
  std::optional<std::pair<runtime::Long, std::string>> room;
  std::vector<Slot> slots;
};

/// What the person chose in the progress window.
struct PrintoutOptions {
  bool noAmounts = false;
  bool noAddress = false;
  bool photo = false;
};

/// The amount a product line prints: what billing charges for the line
/// before bonuses and VAT, so that the printout and the invoice agree. The
/// typed price when it is not 0 (for an item with a price formula, the
/// formula's value), else the list price, times the quantity (a quantity of
/// 0 is billed as 1), in cents; 0 for an item that is not billable. The type's
/// products are priced from the list, and so multiplied by their quantity
/// as billing does.
runtime::Decimal printedAmount(const runtime::Decimal& typedPrice, const runtime::Decimal& listPrice,
                               const runtime::Decimal& quantity, bool billable);

/// The weekday name of a timetable slot's day (0 "Domingo" … 6 "Sábado"),
/// blank for any other number.
std::string printedWeekday(runtime::Long day);

/// The time number of a time-of-day column as the database gives it in
/// text: the "hh:mm[:ss]" part of a date-time or time text; 0 for none.
runtime::Long timeOfDayText(std::string_view text);

/// Reads the contract `id` with its client, type, payment form, extra
/// fields, products, room and timetable. False when there is no such
/// contract.
bool readContractPrint(runtime::Long id, ContractPrint& print);

/// The printout's pages, band after band: the page header, the contract and
/// client band, the payment form, the extra fields, the observations, the
/// products with their amounts, the room, the timetable, the total, the
/// type's text, and on every page "Página " with its number.
std::vector<classlib::PageModel> contractPrintoutPages(const ContractPrint& print, const PrintoutOptions& options);

}  // namespace kantova::contracts
