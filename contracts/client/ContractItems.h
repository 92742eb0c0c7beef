#pragma once

#include <vector>

#include "contracts/client/ClientContractRules.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// What the selected contract bills: its own items and the products its
/// type adds, each with the product's description for the contract's
/// client, its VAT rate and today's price in the contract's price list in
/// the national currency (the parameter "Moneda_Nacional"). A statement the
/// database refuses is shown with the engine's text and gives no lines from
/// that table. Nothing is written.
class ContractItems {
 public:
  /// Reads the lines of the contract in the contract buffer (CONT), which
  /// is read again by its id first.
  std::vector<ContractItemLine> read();
};

}  // namespace kantova::contracts
