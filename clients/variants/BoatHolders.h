#pragma once

#include <string>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// One holder of a boat as the holders window lists it.
struct BoatHolder {
  runtime::Long id = 0;
  std::string oldCode;
  std::string name;
  std::string category;
  std::string relation;
  runtime::Byte active = 0;
  runtime::Long entered = 0;  ///< Registration day; 0 for none.
  runtime::Long left = 0;     ///< Removal day; 0 for none.
  std::string zone;
  runtime::Decimal share;
};

/// The list statement of a boat's holders as the trace and GLO:QUERY show
/// it. The holder's relation and category are joined outward, so a holder
/// without either is listed all the same.
std::string boatHoldersStatement(runtime::Long boat);

/// Reads every holder row of `boat`, removed ones included, sorted by name.
/// False, with the engine's text in `error`, when the statement fails.
bool loadBoatHolders(runtime::Long boat, std::vector<BoatHolder>& rows, std::string& error);

/// Removes holder `holder` from `boat`: its rows become inactive with
/// today's removal date; none is deleted. Empty on success, otherwise the
/// engine's text.
std::string removeBoatHolder(runtime::Long boat, runtime::Long holder);

/// Writes the holder row of the CTIT buffer for `request` (insert or
/// change). A new row takes the next row number of its boat (0 for the
/// boat's first), read inside the same transaction as the write; the row
/// records the current user. Empty on success, otherwise what the user is
/// told; nothing is written then.
std::string saveBoatHolder(runtime::Byte request);

}  // namespace kantova::clients
