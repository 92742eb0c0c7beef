#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "reports/definitions/ColumnLetters.h"
#include "reports/definitions/ReportDefinition.h"

namespace kantova::reports {

/// One prepared control of the report layout as a band sets it: shown or
/// hidden, where, how aligned, with which picture and font. Positions and
/// sizes are millimetres; -1 keeps the layout's designed value.
struct LayoutControl {
  bool shown = false;
  long x = -1;
  long y = -1;
  long width = -1;
  long height = -1;
  ColumnAlignment alignment = ColumnAlignment::Left;
  std::string picture;  ///< Empty: the layout's.
  std::string fontName;  ///< Empty: the layout's font, size, colour and style.
  long fontSize = 0;
  long fontColor = 0;
  long fontStyle = 0;
  std::string text;  ///< A heading's or a total label's text.
};

/// The four controls of one of the layout's 50 columns: heading (1000 + n),
/// value (2000 + n), total (3000 + n) and total label (4000 + n).
struct ColumnControls {
  LayoutControl heading;
  LayoutControl value;
  LayoutControl total;
  LayoutControl label;
  TotalKind totalKind = TotalKind::None;
};

/// The fixed layout as one band sets it: every control of the 50 columns
/// hidden, then those of the band's columns shown and placed. A column that
/// is not visible is neither printed nor totalled (its picture is still
/// set); a total shows with the value's picture and its label is the
/// translation of the total's label.
class BandLayout {
public:
  static constexpr std::size_t Columns = ReportDefinition::MaxColumns;

  /// `translate` gives the translation of a label (the process translator).
  BandLayout(const std::vector<ReportColumn>& columns, std::string (*translate)(std::string_view) = nullptr);

  /// Column n, from 1 to Columns.
  const ColumnControls& column(std::size_t n) const { return columns_.at(n - 1); }
  ColumnControls& column(std::size_t n) { return columns_.at(n - 1); }

private:
  std::array<ColumnControls, Columns> columns_{};
};

/// The totals of one band, in exact decimals: each printed row adds its
/// values; the footer shows each total with the value's picture. A new band
/// starts from nothing.
class BandTotals {
public:
  explicit BandTotals(const BandLayout& layout) : layout_(layout) {}

  /// Adds one row: value n is the text of column n.
  void add(const std::vector<std::string>& values);
  /// The total of column n as the footer shows it; empty for a column
  /// without a total.
  std::string shown(std::size_t n) const;
  /// The total of column n as a number.
  runtime::Decimal value(std::size_t n) const;

private:
  struct Accumulator {
    runtime::Decimal sum;
    runtime::Decimal minimum;
    runtime::Decimal maximum;
    long count = 0;
  };

  const BandLayout& layout_;
  std::array<Accumulator, BandLayout::Columns> totals_{};
};

}  // namespace kantova::reports
