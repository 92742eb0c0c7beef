#include "reports/engine/SavedLayout.h"

#include "frame/helpers/ReportLayout.h"
#include "frame/helpers/XReportes.h"
#include "reports/engine/BandLayout.h"

namespace kantova::reports {

namespace {

// The column controls are numbered by kind: heading 1000 + n, value
// 2000 + n, total 3000 + n, total label 4000 + n.
constexpr long kHeadingBase = 1000;
constexpr long kValueBase = 2000;
constexpr long kTotalBase = 3000;
constexpr long kLabelBase = 4000;

bool columnControl(long number) {
  const long n = number % 1000;
  return number > kHeadingBase && number <= kLabelBase + static_cast<long>(BandLayout::Columns) && n >= 1 &&
         n <= static_cast<long>(BandLayout::Columns);
}

// The layout's own controls below the columns' numbers: the logo, the page
// header's text, its box, the filter text, the band's title, and the page
// footer's date prompt, date, time and page number.
bool fixedControl(long number) { return number >= 1 && number < kHeadingBase; }

// Of the fixed controls, only the date prompt's text is a caption; the
// others name what they show.
constexpr long kDatePrompt = 6;

}  // namespace

SavedLayout::SavedLayout(const frame::ReportLayout& designed, const frame::ReportLayout& applied)
    : layout_(std::make_shared<const frame::ReportLayout>(applied)) {
  for (const frame::ReportControl& after : applied.controls) {
    const bool fixed = fixedControl(after.number);
    if (!fixed && !columnControl(after.number))
      continue;
    const frame::ReportControl* before = designed.find(after.number);
    if (before == nullptr)
      continue;
    Change change;
    change.hidden = after.hidden;
    if (after.at.x != before->at.x) change.x = after.at.x;
    if (after.at.y != before->at.y) change.y = after.at.y;
    if (after.at.width != before->at.width) change.width = after.at.width;
    if (after.at.height != before->at.height) change.height = after.at.height;
    // A value's and a total's text names what they show; only a heading's
    // and a total label's are captions.
    const bool caption =
        fixed ? after.number == kDatePrompt : after.number < kValueBase || after.number > kLabelBase;
    if (caption && after.text != before->text) change.text = after.text;
    if (change.hidden || change.x || change.y || change.width || change.height || change.text)
      changes_.emplace(after.number, std::move(change));
  }
}

SavedLayout SavedLayout::read(std::string_view procedure, const frame::ReportLayout& designed) {
  // The columns' controls are designed hidden and shown by each band: here
  // every control counts as shown, so that a control the customisation
  // hides is told from one merely waiting for its band.
  frame::ReportLayout shown = designed;
  for (frame::ReportControl& control : shown.controls) control.hidden = false;
  frame::ReportLayout applied = shown;
  frame::XReportes_Apply(procedure, applied);
  return SavedLayout(shown, applied);
}

bool SavedLayout::hides(long number) const {
  const auto found = changes_.find(number);
  return found != changes_.end() && found->second.hidden;
}

std::string SavedLayout::caption(long number, std::string designed) const {
  const auto found = changes_.find(number);
  return found != changes_.end() && found->second.text ? *found->second.text : designed;
}

void SavedLayout::applyTo(BandLayout& layout) const {
  for (const auto& [number, change] : changes_) {
    if (!columnControl(number))
      continue;
    ColumnControls& column = layout.column(static_cast<std::size_t>(number % 1000));
    LayoutControl& control = number < kValueBase   ? column.heading
                             : number < kTotalBase ? column.value
                             : number < kLabelBase ? column.total
                                                   : column.label;
    if (change.hidden) {
      control.shown = false;
      continue;
    }
    if (change.x) control.x = *change.x;
    if (change.y) control.y = *change.y;
    if (change.width) control.width = *change.width;
    if (change.height) control.height = *change.height;
    if (change.text) control.text = *change.text;
  }
}

}  // namespace kantova::reports
