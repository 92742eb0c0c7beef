#pragma once

#include <string_view>

// What the one-letter columns of a report's column row mean, decided in one
// place for the printed report, the older engine and the CSV export.
namespace kantova::reports {

enum class ColumnAlignment { Left, Right, Center };

/// The alignment of a column's heading, value and total: "D" right, "C"
/// centred, anything else (empty included) left, compared upper-cased.
ColumnAlignment alignmentOf(std::string_view letter);

enum class TotalKind { None, Sum, Average, Count, Minimum, Maximum };

/// The total a column prints in its band's footer and the label under it.
struct ColumnTotal {
  TotalKind kind = TotalKind::None;
  std::string_view label;  ///< Empty when there is no total.
};

/// The total of a column's letter. Only "N" exactly (upper case, after
/// trailing blanks) means no total; the others are compared upper-cased, and
/// anything unknown (empty, a lower-case "n") is a sum labelled "(Suma)".
ColumnTotal totalOf(std::string_view letter);

}  // namespace kantova::reports
