#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

struct BillingInputs;

/// Billing through the database's procedure `QPJ_Contrato_Facturar`, which
/// takes the window's inputs as one JSON text and answers one row. The call
/// runs in a transaction of its own that first takes the contract's row
/// (ContractLock): committed when the procedure answers 0, rolled back
/// otherwise.
class StoredProcedureBilling {
 public:
  /// The code of an answer the procedure never gave: the transaction did not
  /// open or commit, or the contract's row could not be taken.
  static constexpr runtime::Long kNotRun = -1;

  struct Answer {
    runtime::Long code = 0;                   ///< 0 = billed
    std::vector<runtime::Long> transactions;  ///< what it wrote, on success
    std::string message;                      ///< its reason, on failure
  };

  /// The JSON text sent: fixed keys in a fixed order, every value quoted,
  /// no blanks; the batch is always sent empty.
  static std::string json(const BillingInputs& inputs, runtime::Long user);

  /// Runs the procedure; nullopt when the call itself failed (the engine's
  /// text is then in data::lastStatementError).
  static std::optional<Answer> run(const BillingInputs& inputs);
};

}  // namespace kantova::contracts
