#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

struct SelectionCondition;

/// The marking runs of a client selector: one statement over the clients
/// ("cli") or the contracts ("o" joined to "cli"), each identifier it answers
/// tagged or untagged. Contracts are tag kind 700 in memory; clients are
/// kind 400, in memory or in the tag file.
class SelectorMarking {
 public:
  static constexpr runtime::Long kClients = 400;
  static constexpr runtime::Long kContracts = 700;
  static constexpr runtime::Long kProducts = 90;

  static constexpr std::string_view kClientHead = "select id_Cliente from clientes cli where ";
  static constexpr std::string_view kContractHead =
      "select id_contrato from contratos o inner join clientes cli on o.id_cliente = cli.id_cliente where ";

  /// Marks (or unmarks) what the condition selects. A tag-file run is one
  /// transaction that a refused write undoes. Returns the engine's text of a
  /// refusal, empty when the run was done.
  static std::string run(bool marking, bool contracts, bool tagFile, const SelectionCondition& condition);

  /// The size of the set of the mode: contracts in memory, clients in
  /// memory or in the tag file.
  static runtime::Long count(bool contracts, bool tagFile);
};

}  // namespace kantova::clients
