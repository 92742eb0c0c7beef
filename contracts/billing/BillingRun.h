#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingWorkSet.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// One in-memory billing run: every write between one TRANS_ABRIR and its
/// TRANS_CERRAR, so a failure anywhere leaves nothing written. The work set
/// is emptied at the start and kept afterwards for the window's tabs.
class BillingRun {
 public:
  using Status = std::function<void(const std::string&)>;
  /// Shows that the named pre-process procedure runs while `action` runs it.
  using PreProcessNotice = std::function<void(const std::string&, const std::function<void()>&)>;

  /// Runs the checks, the pre-process procedure, the load and the saving;
  /// `local` is the window's local transaction number, which keeps growing
  /// across runs. Answers whether the run committed.
  static bool run(const BillingInputs& inputs, BillingWorkSet& set, runtime::Long& local, const Status& status,
                  std::vector<runtime::Long>& written, std::string& error, const PreProcessNotice& notice = {});

  /// What the contract's client lacks for billing, named in one message,
  /// when it lacks more than one of them: its VAT category and its payment
  /// condition (read by every run), and its cost centre when the voucher
  /// type posts a journal whose client lines may ask for one. Empty when at
  /// most one is missing: that one is told by the run's own step.
  static std::string missingClientData(runtime::Long contract, const std::string& voucherType,
                                       runtime::Long voucherDate);

  /// "EXECUTE name ?" for the contract type's pre-process procedure, with the
  /// batch text bound; empty when the name is not a plain procedure name.
  static std::string preProcessStatement(const std::string& procedure);
};

}  // namespace kantova::contracts
