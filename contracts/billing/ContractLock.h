#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// Billing is serialised between desks by the contract and by its client:
/// each run takes the contract's row and then its client's row
/// (`data::RowLock`), in the transaction that writes its vouchers, before it
/// asks whether a product was billed already or which of the client's
/// vouchers are unpaid. Those questions belong to the client, so a desk
/// billing another contract of the same client waits too, and then finds
/// what the first one billed and cancelled. The rows stay taken until the
/// run commits or rolls back.
class ContractLock {
 public:
  /// Takes the contract's row and its client's in the thread's running
  /// transaction, in that order (every billing takes them so). Empty on
  /// success; otherwise the failure in the system's words (the engine's text
  /// goes to the trace). Outside a transaction it refuses.
  static std::string take(runtime::Long contract);
};

}  // namespace kantova::contracts
