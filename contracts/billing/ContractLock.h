#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// Billing of one contract is serialised between desks: each run takes the
/// contract's row for itself, in the transaction that writes its vouchers,
/// before it asks whether a product was billed already. A second desk
/// waits until the first one's transaction ends; when the first one
/// committed, the row is taken again so that the questions that follow,
/// asked in the same read-committed transaction, see the first desk's
/// vouchers. The row stays taken until the run commits or rolls back.
class ContractLock {
 public:
  /// How long a run goes on taking the row again while other desks keep
  /// going first; each wait lasts at most the connection's lock timeout.
  static constexpr int kRetrySeconds = 60;

  /// Takes the contract's row in the thread's running transaction. Empty on
  /// success; otherwise the failure in the system's words (the engine's text
  /// goes to the trace). Outside a transaction it refuses: a row taken
  /// by a statement of its own would be let go at once.
  static std::string take(runtime::Long contract);
};

}  // namespace kantova::contracts
