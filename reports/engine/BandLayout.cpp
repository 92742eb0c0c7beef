/*
 * Turns a band's column definitions into control settings, then gathers and formats the totals
 * those settings ask for. The constructor fills the slots; BandTotals keeps only a reference to
 * that layout, so the layout has to outlive it. Each add reads the kind and picture of a total
 * from its slot, and shown takes the number from value before applying the same picture. Slots are
 * stored from 0 while column numbers start at 1.
 */
#include "reports/engine/BandLayout.h"

#include <optional>

#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::reports {

namespace {

// A blank font name leaves all four font fields at their defaults, so size, colour and style count
// only together with a name.
void useFont(LayoutControl& control, const ReportColumn& column) {
  if (runtime::clip(column.fontName).empty()) return;
  control.fontName = std::string(runtime::clip(column.fontName));
  control.fontSize = column.fontSize;
  control.fontColor = column.fontColor;
  control.fontStyle = column.fontStyle;
}

}  // namespace

BandLayout::BandLayout(const std::vector<ReportColumn>& columns, std::string (*translate)(std::string_view)) {
  for (std::size_t i = 0; i < columns.size() && i < Columns; ++i) {
    const ReportColumn& c = columns[i];
    ColumnControls& slot = columns_[i];
    const ColumnAlignment alignment = alignmentOf(c.alignment);
    const std::string picture(runtime::clip(c.picture));
    slot.heading.text = std::string(runtime::clip(c.title));
    slot.value.picture = picture;
    if (!c.visible) continue;
    slot.heading.shown = true;
    slot.heading.x = c.x;
    slot.heading.width = c.width;
    slot.heading.alignment = alignment;
    // The braces replace the whole control, so the picture is given again and the font has to
    // follow.
    slot.value = {.shown = true, .x = c.x, .y = c.y, .width = c.width, .height = c.height, .alignment = alignment,
                  .picture = picture};
    useFont(slot.value, c);
    const ColumnTotal total = totalOf(c.total);
    if (total.kind == TotalKind::None) continue;
    slot.totalKind = total.kind;
    slot.total = {.shown = true, .x = c.x, .y = c.y + 2, .width = c.width, .height = c.height,
                  .alignment = alignment, .picture = picture};
    useFont(slot.total, c);
    // For y 0 and height 5 the total lands at 2 and this label at 0 + 5 + 2 = 7.
    slot.label = {.shown = true, .x = c.x, .y = c.y + c.height + 2, .width = c.width, .height = c.height,
                  .alignment = alignment};
    useFont(slot.label, c);
    slot.label.text = translate ? translate(total.label) : std::string(total.label);
  }
}

void BandTotals::add(const std::vector<std::string>& values) {
  // A row shorter than the layout adds empty text for the absent columns, and still counts for
  // them.
  for (std::size_t i = 0; i < BandLayout::Columns; ++i) {
    const ColumnControls& column = layout_.column(i + 1);
    if (column.totalKind == TotalKind::None) continue;
    // A value counts as what its picture reads it as: a date column's
    // smallest and largest are dates.
    const std::string_view text = i < values.size() ? runtime::trim(values[i]) : std::string_view();
    const std::optional<runtime::Picture> picture = runtime::Picture::parse(column.total.picture);
    const runtime::Decimal number =
        picture ? picture->read(text).toDecimal() : runtime::Decimal::fromText(text);
    Accumulator& total = totals_[i];
    total.sum += number;
    // The first row sets both extremes whatever they held, so -5 then -3 gives minimum -5 and
    // maximum -3. The count may rise only after both tests.
    if (total.count == 0 || number < total.minimum) total.minimum = number;
    if (total.count == 0 || number > total.maximum) total.maximum = number;
    ++total.count;
  }
}

runtime::Decimal BandTotals::value(std::size_t n) const {
  const Accumulator& total = totals_.at(n - 1);
  switch (layout_.column(n).totalKind) {
    case TotalKind::Sum: return total.sum;
    // Avoids dividing by zero when no row came; rows of 10, 20 and 60 give 90 / 3 = 30.
    case TotalKind::Average: return total.count == 0 ? runtime::Decimal() : total.sum / runtime::Decimal(total.count);
    case TotalKind::Count: return runtime::Decimal(total.count);
    case TotalKind::Minimum: return total.minimum;
    case TotalKind::Maximum: return total.maximum;
    case TotalKind::None: break;
  }
  return {};
}

std::string BandTotals::shown(std::size_t n) const {
  const ColumnControls& slot = layout_.column(n);
  if (slot.totalKind == TotalKind::None) return {};
  const runtime::Value number(value(n));
  const std::optional<runtime::Picture> picture = runtime::Picture::parse(slot.total.picture);
  // A picture that does not parse falls back to the plain number.
  if (!picture) return value(n).toText();
  return std::string(runtime::trim(picture->format(number)));
}

}  // namespace kantova::reports
