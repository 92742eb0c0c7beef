#pragma once

#include <string>
#include <vector>

#include "contracts/client/ClientContractRules.h"
#include "platform/data/lib/BoundStatement.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// The format of the client contracts' list: the icon column, then every
/// column with its own colours, those of a group under the group's heading.
std::string contractListFormat();

/// The list's queue: the icon column (its blank text and icon number), each
/// column's field with four colours (text, background, selected text,
/// selected background), then the unseen fields the window reads.
std::vector<runtime::QueueField> contractQueueFields();

/// What the list is read for.
struct ContractListQuery {
  runtime::Long client = 0;
  runtime::Long holder = 0;  ///< The holder of the client's family group.
  bool family = false;       ///< The whole family group rather than the client.
  bool onlyActive = false;
  /// With the control of unbilled contracts on, each contract's voucher is
  /// read in the same statement.
  bool controlOn = false;
  /// The sort tab: 2 by type (`type`), 3 by state (`state`), 4 by
  /// description (holding `description` when it is not blank), any other
  /// by validity.
  int tab = 1;
  long long type = 0;
  long long state = 0;
  std::string description;
};

/// The list's one statement: every listed contract with its client, price
/// list, type, card and reason joined outward, the client, holder and the
/// tab's value bound.
data::BoundStatement contractListStatement(const ContractListQuery& query);

/// Reads the list afresh into `rows` (the list's queue) and `controlled`
/// (what the close check needs of each row), coloured by the control of
/// unbilled contracts from `controlDate`. A statement the database refuses
/// leaves both empty and is told in the system's words.
void readContractList(const ContractListQuery& query, runtime::Long controlDate,
                      runtime::Queue& rows, std::vector<ControlledContract>& controlled);

}  // namespace kantova::contracts
