#pragma once

#include <string>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

struct BillingContext;
struct BillingItem;

/// Loads one contract into the work set: opens its voucher (or one voucher
/// per product), builds the items of the contract type's products and of the
/// contract's billable items, the bonus items and the rounding item, and
/// closes each voucher. The contract, its type, its client and the voucher
/// type are read again at the start, so the run never bills from a buffer
/// another window changed. Failures go to the context. The item sources are
/// in BillingLoaderSources.cpp, the bonus and rounding lines in
/// BillingLoaderBonusLines.cpp, the pricing in BillingLoaderPricing.cpp.
class BillingLoader {
 public:
  explicit BillingLoader(BillingContext& context) : c_(context) {}

  void load();

 private:
  struct Product;
  void startVoucher();
  void addRebilledItems();
  void addSurcharge();
  void addDeliveryNotes();
  void addReferencedClients();
  void addTypeProducts(bool& stop);
  void addContractItems();
  void addBonusItems();
  void addAmountBonusItem();
  void addRoundingItem();
  void closeVoucher(bool always);
  // The VAT rate's failure text ends in ". - " for most sources and in " - "
  // for the surcharge, the type's products and the bonus products.
  static constexpr const char* kRateFailure = "Error al leer la tasa de iva. - ";
  static constexpr const char* kRateFailureNoFullStop = "Error al leer la tasa de iva - ";
  bool readProduct(const std::string& code, const std::string& failurePrefix, Product& product,
                   const char* rateFailure = kRateFailure);
  bool alreadyBilled(const Product& product);
  bool listPrice(const Product& product, runtime::Decimal& price);
  bool split(const Product& product, runtime::Decimal& price);
  BillingItem newItem(const Product& product, const runtime::Decimal& quantity);
  /// Prices a source's line: the price less the line's bonus, then the
  /// line's amounts, rounded as the batch asks.
  void priceLine(BillingItem& item, const Product& product, const runtime::Decimal& price);
  /// Counts a new line and gives its number: the counter plus the offset
  /// of its kind (0 for the sources' lines and the rounding line, 100 for
  /// the bonus product's amount, 110 for the percentage bonus, 120 for the
  /// surcharge, 210 for the contract's amount bonus).
  runtime::Long nextLineNumber(runtime::Long offset = 0);
  /// Adds a line to the voucher being built under `number`; when another
  /// line of that voucher already has it, under the next number none has.
  void append(BillingItem item, bool bonusBase, runtime::Long number);
  /// With one voucher per product: the product's lines get their bonus
  /// lines, and its voucher is closed.
  void closeProductVoucher();
  void addBonusItem(const std::string& code, const runtime::Decimal& bonus, const runtime::Decimal& bonif,
                    runtime::Long offset);

  BillingContext& c_;
  bool perProduct_ = false;
};

}  // namespace kantova::contracts
