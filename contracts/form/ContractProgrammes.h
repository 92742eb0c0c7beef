#pragma once

#include <string>

#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Window;
}

namespace kantova::contracts {

/// The service programmes of a contract's items and the schedule rows of
/// the one selected, as the contract form lists them ("?ProgramasList" and
/// "?ProgramasHorList"). The programmes themselves are kept in their own
/// form; here they are only read, and removed whole.
class ContractProgrammes {
 public:
  ContractProgrammes();

  /// Shows both lists in the window.
  void bind(runtime::Window& window);
  /// Reads the contract's programmes, with their product's description, and
  /// the rows of the first. False, told to the user, when they cannot be read.
  bool load(runtime::Long contract);
  /// Reads the schedule rows of a programme, with the technician's and the
  /// month segment's descriptions. False, told to the user, on a failure.
  bool loadRows(runtime::Long programme);

  /// How many programmes are listed.
  int count() const;
  /// The number of the programme on list row `row` (from 1); 0 when there is
  /// no such row.
  runtime::Long programmeAt(int row);

  /// Removes a programme with its schedule rows in one transaction: both go
  /// or neither. The engine's text when something fails, empty otherwise.
  static std::string remove(runtime::Long programme);

 private:
  runtime::Queue programmes_;
  runtime::Queue rows_;
};

}  // namespace kantova::contracts
