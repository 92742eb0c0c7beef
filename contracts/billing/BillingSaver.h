#pragma once

#include <string>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

struct BillingContext;
struct BillingTransaction;
struct BillingVoucher;

/// Writes one transaction of the work set: gives it a real number (the
/// highest stored plus one, read inside the run's transaction), inserts the
/// transaction, its voucher, its items, its current-account row and journal
/// lines, records the billing on the contract, adds the debt legends and
/// numbers the voucher. Every step that fails, the data library's included,
/// records a text of its own.
class BillingSaver {
 public:
  explicit BillingSaver(BillingContext& context) : c_(context) {}

  /// Saves `transaction`; the new number is appended to `written`.
  void save(const BillingTransaction& transaction, std::vector<runtime::Long>& written);

 private:
  bool insertVoucher(const BillingVoucher& voucher, runtime::Long number, const std::string& client);
  void numberVoucher(const BillingVoucher& voucher, runtime::Long number);
  bool nameNumber(runtime::Long number, const std::string& client);

  BillingContext& c_;
};

}  // namespace kantova::contracts
