#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// One criterion row of a client selector's tabs: its check box, the
/// caption, the value controls and what ticking the box enables.
struct SelectorRow {
  int tab = 1;
  std::string_view box;
  /// The box's own caption; empty when the row's caption is a prompt or a
  /// text among its value controls.
  std::string_view caption;
  std::vector<runtime::ControlDescription> values;
  /// Enabled while the box is ticked, disabled while it is not.
  std::vector<std::string_view> enables;
  /// Disabled whatever the box says (the "Desde:" date of the contracts to
  /// fall due).
  std::vector<std::string_view> alwaysDisables;
  /// Only the in-memory selector has the row.
  bool memoryOnly = false;
  /// In the tag-file selector the caption is this prompt beside a
  /// caption-less box, and the rule enables the prompt too.
  std::string_view tagFilePrompt;
  /// The tag-file selector's own spelling of the caption, when it has one.
  std::string_view tagFileCaption;
};

/// A check box of the selector's tabs, with its caption (empty for none).
runtime::ControlDescription selectorCheck(std::string_view use, std::string_view caption);

/// The rows in the order of the tabs (tab 1 top to bottom, then 2 and 3):
/// the order in which their rules run.
const std::vector<SelectorRow>& selectorRows();

/// The box whose rule works in reverse on the contract criteria.
inline constexpr std::string_view kNoContractsBox = "?LOC:CONCONTRATO";
/// What ticking the no-contracts box disables and unticking enables.
const std::vector<std::string_view>& noContractsDisables();
/// What unticking the no-contracts box enables besides.
const std::vector<std::string_view>& noContractsAlsoEnables();

/// A code entry checked against its table, and the picker that offers the
/// codes when the typed one is not there.
struct SelectorLookup {
  std::string_view entry;
  std::string_view key;    ///< The table's key, by label ("VEN:PORVENDEDOR").
  std::string_view picker; ///< The picker's exported name.
  std::string_view button;
  bool memoryOnly = false;
  /// The window variable whose value the picker is given ("LOC:GRUPO" for
  /// the subgroups of a group); empty: the picker takes no argument.
  std::string_view argument = {};
};

const std::vector<SelectorLookup>& selectorLookups();

/// A date-range button and the two dates it edits.
struct SelectorRange {
  std::string_view button;
  std::string_view from;
  std::string_view to;
};

const std::vector<SelectorRange>& selectorRanges();

/// A calendar button and its date.
struct SelectorCalendar {
  std::string_view button;
  std::string_view date;
};

const std::vector<SelectorCalendar>& selectorCalendars();

}  // namespace kantova::clients
