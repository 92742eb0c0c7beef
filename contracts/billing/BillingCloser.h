#pragma once

#include <string>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

struct BillingContext;

/// Closes the voucher being built: completes and appends it, adds its
/// current-account row and its journal lines, and appends its transaction.
/// A journal whose debits and credits differ after the balancing line fails
/// the run with a text naming the voucher, since an unbalanced entry must
/// never be written.
class BillingCloser {
 public:
  explicit BillingCloser(BillingContext& context) : c_(context) {}

  /// `always` closes with the current account and the journal whatever the
  /// voucher type's current-account sign (one voucher per product);
  /// otherwise only types with a sign of 1 or -1 get them.
  void close(bool always);

 private:
  struct Account {
    runtime::Long id = 0;
    std::string alias;
    bool needsCentre = false;
  };
  void addAccountRow(const std::string& description);
  void addJournal();
  void debitLines();
  void debitLinesPerProduct();
  void vatLines();
  void salesLines();
  void balancingLine();
  bool account(runtime::Long alias, Account& found);
  void line(const Account& account, const runtime::Decimal& debe, const runtime::Decimal& haber,
            const std::string& centre, bool productCentre);
  bool readProduct(const std::string& code, const char* failurePrefix);

  BillingContext& c_;
  runtime::Decimal debits_, credits_;
  runtime::Long lineNumber_ = 0;
  std::string missingAlias_;
};

}  // namespace kantova::contracts
