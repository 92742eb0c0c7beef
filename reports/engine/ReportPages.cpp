#include "reports/engine/ReportPages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "frame/helpers/ColorNumber.h"
#include "platform/classlib/report/RtfText.h"
#include "platform/classlib/report/StampPages.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/BandLayout.h"
#include "reports/engine/DynamicLayout.h"
#include "reports/engine/Reporte_Rpt_Ant.h"

namespace kantova::reports {

namespace {

// A character of the layout's 10-point font is about two millimetres wide.
constexpr long kMmPerChar = 2;
constexpr long kTitleMm = 5;
constexpr long kFooterGroupMm = 13;
constexpr long kFilterLineMm = 5;
constexpr long kGroupHeaderMm = 17;
constexpr std::size_t kLayoutColumns = BandLayout::Columns;

// A value of the band's row as its column's picture shows it: the row's
// text (a date, a time, a number as the database writes them) is read as
// the value it writes by the picture it meets.
std::string shownText(const LayoutControl& control, const std::string& value) {
  if (control.picture.empty()) return std::string(runtime::clip(value));
  const std::optional<runtime::Picture> picture = runtime::Picture::parse(control.picture);
  if (!picture) return std::string(runtime::clip(value));
  return std::string(runtime::trim(picture->format(runtime::Value(std::string(runtime::clip(value))))));
}

std::string aligned(const std::string& text, const LayoutControl& control) {
  const std::size_t width = control.width > 0 ? static_cast<std::size_t>(control.width / kMmPerChar) : 0;
  const std::size_t length = runtime::textLength(text);
  if (width == 0 || length >= width) return std::string(runtime::clipTo(text, width == 0 ? length : width));
  const std::size_t room = width - length;
  switch (control.alignment) {
    case ColumnAlignment::Right: return std::string(room, ' ') + text;
    case ColumnAlignment::Center: return std::string(room / 2, ' ') + text + std::string(room - room / 2, ' ');
    case ColumnAlignment::Left: break;
  }
  return text + std::string(room, ' ');
}

std::string headingsOf(const BandLayout& layout) {
  std::vector<std::pair<const LayoutControl*, std::string>> placed;
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const LayoutControl& heading = layout.column(n).heading;
    if (heading.shown) placed.emplace_back(&heading, heading.text);
  }
  return layoutLine(placed);
}

// Drawing the layout. Its controls are placed in millimetres from the
// report's origin on the paper (the page header's top left corner); a
// band's controls from the band's top, at the detail area's left.
constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kHeaderHeightMm = 39;  // the page header, from the origin to the detail area
constexpr double kDesignedFooterMm = 286;
constexpr double kFooterWidthMm = 198;
constexpr long kLogo = 1;
constexpr long kHeadingBox = 3;
constexpr long kOlderTitle = 10;
constexpr int kWeightMask = 0x0FFF;
constexpr int kItalic = 0x1000;
constexpr int kUnderline = 0x2000;
constexpr int kBoldWeight = 600;
constexpr runtime::Rgb kLightGrey{230, 230, 230};

// A control's font over the report's: what the control leaves unset is the
// report's; Arial 10 when neither sets it.
runtime::Font fontOver(const runtime::Font& own, const runtime::Font& report) {
  runtime::Font font = own;
  if (font.name.empty()) font.name = report.name.empty() ? "Arial" : report.name;
  if (font.size <= 0) font.size = report.size > 0 ? report.size : 10;
  if (!font.color) font.color = report.color;
  if (font.style == 0) font.style = report.style;
  return font;
}

// The baseline of one line of text of a font in a control whose top and
// height are given: the line sits in the middle of the control, and never
// higher than its font's ascent below the top.
double baselineIn(double top, double height, double points) {
  const double em = points * kMmPerPoint;
  return top + std::max(em * 0.8, (height + em * 0.7) / 2);
}

classlib::PageText textIn(std::string text, double x, double top, double width, double height,
                          const runtime::Font& font,
                          ColumnAlignment alignment = ColumnAlignment::Left) {
  classlib::PageText t;
  t.text = std::move(text);
  t.xMm = x;
  t.points = font.size;
  t.yMm = baselineIn(top, height, t.points);
  t.widthMm = width > 0 ? width : 0;
  t.font = font.name;
  t.color = font.color.value_or(runtime::Rgb{});
  t.bold = (font.style & kWeightMask) >= kBoldWeight;
  t.italic = (font.style & kItalic) != 0;
  t.underline = (font.style & kUnderline) != 0;
  t.align = alignment == ColumnAlignment::Right    ? classlib::TextAlign::Right
            : alignment == ColumnAlignment::Center ? classlib::TextAlign::Center
                                                   : classlib::TextAlign::Left;
  return t;
}

// The font a column's control prints in: the column's own when it names
// one, else the layout control's.
runtime::Font columnFont(const LayoutControl& control, const frame::ReportLayout& layout,
                         long number) {
  const frame::ReportControl* designed = layout.find(number);
  if (control.fontName.empty())
    return fontOver(designed ? designed->font : runtime::Font{}, layout.font);
  runtime::Font own{.name = control.fontName,
                    .size = static_cast<int>(control.fontSize),
                    .color = frame::colorFromNumber(control.fontColor),
                    .style = static_cast<int>(control.fontStyle)};
  return fontOver(own, layout.font);
}

// A column control's place: its own when the band set one, else the
// layout's design.
double ownOr(long own, int designed) {
  return own >= 0 ? static_cast<double>(own) : static_cast<double>(designed);
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The layout's own controls, by number.
constexpr long kHeaderText = 2;
constexpr long kFilterText = 4;
constexpr long kBandTitle = 5;
constexpr long kDatePrompt = 6;
constexpr long kDateStamp = 7;
constexpr long kTimeStamp = 8;
constexpr long kPageNumber = 9;

// The page footer as a piece: the date prompt (its saved caption, if any),
// the print date and time and the page-number placeholder, each left out
// when the saved layout hides it. The cells keep the prompt, the date, the
// time and the placeholder apart for the outputs that name them.
PagePiece footerPiece(const SavedLayout& saved) {
  const runtime::YearMonthDay date = runtime::ymdFromDate(runtime::today());
  const runtime::TimeOfDay time = runtime::hmsFromTime(runtime::clockNow());
  PagePiece piece{PagePiece::Kind::Footer, {}, {}};
  auto part = [&](long control, std::string text) {
    if (saved.hides(control)) text.clear();
    piece.cells.push_back(text);
    return text;
  };
  const std::string prompt = part(kDatePrompt, saved.caption(kDatePrompt, "Fecha de Emisión:"));
  const std::string day =
      part(kDateStamp, twoDigits(date.day) + "/" + twoDigits(date.month) + "/" + std::to_string(date.year));
  const std::string hour = part(kTimeStamp, twoDigits(time.hours) + ":" + twoDigits(time.minutes));
  const std::string page = part(kPageNumber, std::string(classlib::PagePlaceholder));
  for (const std::string* text : {&prompt, &day, &hour}) {
    if (text->empty()) continue;
    if (!piece.line.empty()) piece.line += ' ';
    piece.line += *text;
  }
  if (!page.empty()) piece.line += (piece.line.empty() ? "" : "    ") + page;
  return piece;
}

}  // namespace

PaperGeometry paperGeometry(std::string_view paper, bool landscape) {
  const std::string letter = runtime::upper(runtime::trim(paper));
  PaperGeometry g;
  if (letter == "C") g = {215.9, 279.4, 210, 258, false};
  else if (letter == "L") g = {215.9, 355.6, 284, 333, false};
  if (!landscape) return g;
  // Landscape: the paper turns; the detail area and the footer are the
  // layout's landscape ones, in millimetres, and the bands span the page.
  std::swap(g.widthMm, g.heightMm);
  g.landscape = true;
  g.detailHeightMm = 162;
  g.footerMm = 200;
  g.bandWidthMm = letter == "C" ? 264 : letter == "L" ? 343 : 285;
  return g;
}

std::string paperLetter(const frame::ReportLayout& layout) {
  // Windows' paper numbers the layout keeps.
  constexpr runtime::Long kLetter = 1;
  constexpr runtime::Long kLegal = 5;
  return layout.paper == kLetter ? "C" : layout.paper == kLegal ? "L" : "4";
}

PaperGeometry pageGeometry(std::string_view paper, bool landscape,
                           const frame::ReportLayout& layout) {
  // The layout is designed at 6, 7 on the paper, 284 high.
  constexpr int kDesignedTop = 7;
  constexpr int kDesignedHeight = 284;
  std::string letter = runtime::upper(runtime::trim(paper));
  if (letter != "C" && letter != "L")
    letter = paperLetter(layout);
  const bool turned = landscape || layout.landscape;
  PaperGeometry g = paperGeometry(letter, turned);
  if (letter == "4" && layout.paper == frame::ReportLayout::kCustomPaper && layout.paperWidth > 0 &&
      layout.paperHeight > 0) {
    // A paper of its own: the detail area and the footer keep their
    // distance to its bottom edge that they have on A4.
    // Its size is in the layout's units.
    const double mm = layout.units == frame::ReportUnits::Thous    ? 0.0254
                      : layout.units == frame::ReportUnits::Points ? 25.4 / 72
                                                                   : 1;
    g.widthMm = mm * static_cast<double>(turned ? layout.paperHeight : layout.paperWidth);
    g.heightMm = mm * static_cast<double>(turned ? layout.paperWidth : layout.paperHeight);
    const PaperGeometry a4 = paperGeometry("4", turned);
    g.detailHeightMm = a4.detailHeightMm + static_cast<long>(g.heightMm - a4.heightMm);
    g.footerMm = a4.footerMm + static_cast<long>(g.heightMm - a4.heightMm);
    if (turned) g.bandWidthMm = a4.bandWidthMm + (g.widthMm - a4.widthMm);
  }
  g.leftMm = layout.at.x;
  g.topMm = layout.at.y;
  const long taller = layout.at.height > 0 ? layout.at.height - kDesignedHeight : 0;
  g.detailHeightMm = std::max(10L, g.detailHeightMm + taller);
  g.footerMm += (layout.at.y - kDesignedTop) + taller;
  return g;
}

std::string layoutLine(const std::vector<std::pair<const LayoutControl*, std::string>>& placed) {
  std::vector<std::pair<const LayoutControl*, std::string>> sorted = placed;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first->x < b.first->x; });
  std::string line;
  std::size_t length = 0;
  for (const auto& [control, text] : sorted) {
    const std::size_t at = control->x > 0 ? static_cast<std::size_t>(control->x / kMmPerChar) : 0;
    if (at > length) {
      line += std::string(at - length, ' ');
      length = at;
    } else if (length > 0) {
      line += ' ';
      ++length;
    }
    const std::string cell = aligned(text, *control);
    line += cell;
    length += runtime::textLength(cell);
  }
  return std::string(runtime::clip(line));
}

std::string plainHeaderText(std::string_view text) { return classlib::rtfPlainText(text); }

ReportPages::ReportPages(std::string headerText, PaperGeometry geometry, HeadingPlace headings)
    : header_(plainHeaderText(headerText)),
      geometry_(geometry),
      layout_(headings == HeadingPlace::GroupHeader ? olderReportLayout() : dynamicReportLayout()),
      headingPlace_(headings) {}

void ReportPages::setSavedLayout(SavedLayout saved) {
  saved_ = std::move(saved);
  if (const frame::ReportLayout* layout = saved_.layout()) layout_ = *layout;
}

const frame::ReportControl* ReportPages::fixed(long number) const {
  const frame::ReportControl* control = layout_.find(number);
  return control == nullptr || control->hidden || saved_.hides(number) ? nullptr : control;
}

runtime::Rect ReportPages::across(const runtime::Rect& at) const {
  const int extra = static_cast<int>(std::lround(geometry_.bandWidthMm - kFooterWidthMm));
  if (extra <= 0) return at;
  runtime::Rect placed = at;
  constexpr int kHalf = static_cast<int>(kFooterWidthMm / 2);
  if (at.width >= kHalf) placed.width += extra;
  else if (at.x >= kHalf) placed.x += extra;
  return placed;
}

void ReportPages::startPage() {
  pages_.emplace_back();
  pageOpen_ = true;
  usedMm_ = 0;
  std::vector<std::string> lines(1);
  for (char c : header_) {
    if (c == '\r') continue;
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  // A header text the saved layout hides prints nothing.
  if (saved_.hides(kHeaderText)) lines.clear();

  classlib::PageModel& page = drawn();
  page.widthMm = geometry_.widthMm;
  page.heightMm = geometry_.heightMm;
  page.font = layout_.font.name.empty() ? "Arial" : layout_.font.name;
  const double left = geometry_.leftMm;
  const double top = geometry_.topMm;
  // The logo's place; its file is the one the report is output with.
  if (const frame::ReportControl* logo = fixed(kLogo))
    page.images.push_back({.file = {},
                           .xMm = left + logo->at.x,
                           .yMm = top + logo->at.y,
                           .widthMm = static_cast<double>(logo->at.width),
                           .heightMm = static_cast<double>(logo->at.height)});
  // The header text, line under line within its control; lines past its
  // height are left out.
  auto drawLines = [&](const frame::ReportControl& control, const std::vector<std::string>& texts) {
    const runtime::Font font = fontOver(control.font, layout_.font);
    const double lineMm = font.size * kMmPerPoint * 1.2;
    const runtime::Rect place = across(control.at);
    double at = top + place.y;
    for (const std::string& text : texts) {
      if (at + lineMm > top + place.y + place.height + 0.01) break;
      page.texts.push_back(textIn(text, left + place.x, at, place.width, lineMm, font));
      at += lineMm;
    }
  };

  std::vector<PagePiece>& pieces = pages_.back().pieces;
  if (headingPlace_ == HeadingPlace::GroupHeader) {
    if (lines.empty()) return;
    // The owner's header text, then the report's title on its last line;
    // the headings come with each band.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) pieces.push_back({PagePiece::Kind::OwnerHeader, lines[i], {}});
    pieces.push_back({PagePiece::Kind::ReportTitle, lines.back(), {}});
    if (const frame::ReportControl* owner = layout_.find(kHeaderText))
      drawLines(*owner, std::vector<std::string>(lines.begin(), lines.end() - 1));
    if (const frame::ReportControl* title = fixed(kOlderTitle)) drawLines(*title, {lines.back()});
    return;
  }
  for (const std::string& line : lines) pieces.push_back({PagePiece::Kind::Header, line, {}});
  pieces.push_back({PagePiece::Kind::Headings, headings_, {}});
  if (const frame::ReportControl* header = layout_.find(kHeaderText)) drawLines(*header, lines);
  if (const frame::ReportControl* box = fixed(kHeadingBox))
    page.boxes.push_back({.xMm = left + across(box->at).x,
                          .yMm = top + box->at.y,
                          .widthMm = static_cast<double>(across(box->at).width),
                          .heightMm = static_cast<double>(box->at.height),
                          .fill = box->background.value_or(kLightGrey)});
  if (headingLayout_) drawHeadings(*headingLayout_, top);
}

// The headings of a band's shown columns, each at its column's place and
// width, aligned as its column, on the line the layout gives them below
// `top`.
void ReportPages::drawHeadings(const BandLayout& layout, double top) {
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const LayoutControl& heading = layout.column(n).heading;
    if (!heading.shown) continue;
    const long number = 1000 + static_cast<long>(n);
    const frame::ReportControl* designed = layout_.find(number);
    const runtime::Font font = fontOver(designed ? designed->font : runtime::Font{}, layout_.font);
    drawn().texts.push_back(textIn(
        heading.text, geometry_.leftMm + ownOr(heading.x, designed ? designed->at.x : 0),
        top + ownOr(heading.y, designed ? designed->at.y : 0), static_cast<double>(heading.width),
        ownOr(heading.height, designed ? designed->at.height : 5), font, heading.alignment));
  }
}

void ReportPages::endPage() {
  if (!pageOpen_) return;
  PagePiece footer = footerPiece(saved_);
  // The page footer: a line across the report, the date prompt, the date,
  // the time and the page number, each at its control's place.
  classlib::PageModel& page = drawn();
  const double left = geometry_.leftMm;
  const double top = static_cast<double>(geometry_.footerMm);
  page.lines.push_back({.x1Mm = left, .y1Mm = top, .x2Mm = left + std::max(kFooterWidthMm, geometry_.bandWidthMm),
                        .y2Mm = top});
  const long controls[] = {kDatePrompt, kDateStamp, kTimeStamp, kPageNumber};
  for (std::size_t i = 0; i < std::size(controls) && i < footer.cells.size(); ++i) {
    const frame::ReportControl* control = fixed(controls[i]);
    if (control == nullptr || footer.cells[i].empty()) continue;
    const runtime::Rect place = across(control->at);
    page.texts.push_back(textIn(footer.cells[i], left + place.x,
                                top + std::max(0.0, control->at.y - kDesignedFooterMm),
                                place.width, control->at.height,
                                fontOver(control->font, layout_.font)));
  }
  pages_.back().pieces.push_back(std::move(footer));
  pageOpen_ = false;
}

double ReportPages::add(PagePiece piece, long heightMm) {
  if (newPagePending_) {
    endPage();
    newPagePending_ = false;
  }
  if (pageOpen_ && usedMm_ + heightMm > geometry_.detailHeightMm && usedMm_ > 0) endPage();
  if (!pageOpen_) startPage();
  pages_.back().pieces.push_back(std::move(piece));
  const double top = geometry_.topMm + kHeaderHeightMm + static_cast<double>(usedMm_);
  usedMm_ += heightMm;
  return top;
}

void ReportPages::bandLaidOut(const BandLayout& band) {
  band_ = band;
  saved_.applyTo(*band_);
  const BandLayout& layout = *band_;
  headings_ = headingsOf(layout);
  headingLayout_ = layout;
  rowHeightMm_ = 4;
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const LayoutControl& value = layout.column(n).value;
    if (value.shown)
      rowHeightMm_ = std::max(rowHeightMm_, std::max(0L, value.y) + std::max(0L, value.height));
  }
}

void ReportPages::separator() { newPagePending_ = true; }

void ReportPages::filterBand(const std::string& text) {
  if (saved_.hides(kFilterText)) return;
  const double top = add({PagePiece::Kind::Filter, text, {}}, kFilterLineMm);
  if (const frame::ReportControl* control = layout_.find(kFilterText))
    drawn().texts.push_back(textIn(text, geometry_.leftMm + across(control->at).x, top,
                                   across(control->at).width, kFilterLineMm,
                                   fontOver(control->font, layout_.font)));
}

void ReportPages::groupHeader(const ReportBand& band, const BandLayout&) {
  // A band title the saved layout hides keeps its room, empty.
  const std::string title = saved_.hides(kBandTitle) ? std::string() : std::string(runtime::clip(band.title));
  const frame::ReportControl* control = layout_.find(kBandTitle);
  runtime::Font font = fontOver(control ? control->font : runtime::Font{}, layout_.font);
  // The band's title is underlined.
  font.style |= kUnderline;
  const runtime::Rect place = across(control ? control->at : runtime::Rect{0, 0, 188, 5});
  const double x = geometry_.leftMm + place.x;
  const double width = place.width;
  if (headingPlace_ == HeadingPlace::GroupHeader) {
    // The band's title and its headings, 17 millimetres, kept together.
    const double top = add({PagePiece::Kind::BandTitle, title, {}}, kGroupHeaderMm);
    pages_.back().pieces.push_back({PagePiece::Kind::Headings, headings_, {}});
    drawn().texts.push_back(textIn(title, x, top, width, kTitleMm, font));
    if (const frame::ReportControl* box = fixed(kHeadingBox))
      drawn().boxes.push_back({.xMm = geometry_.leftMm + across(box->at).x,
                               .yMm = top + box->at.y,
                               .widthMm = static_cast<double>(across(box->at).width),
                               .heightMm = static_cast<double>(box->at.height),
                               .fill = box->background.value_or(kLightGrey)});
    if (headingLayout_) drawHeadings(*headingLayout_, top);
    return;
  }
  const double top = add({PagePiece::Kind::BandTitle, title, {}}, kTitleMm);
  drawn().texts.push_back(textIn(title, x, top, width, kTitleMm, font));
}

void ReportPages::detail(const BandLayout& band, const std::vector<std::string>& values) {
  const BandLayout& layout = printedLayout(band);
  std::vector<std::pair<const LayoutControl*, std::string>> placed;
  std::vector<std::string> cells;
  std::vector<classlib::PageText> texts;
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const LayoutControl& value = layout.column(n).value;
    if (!value.shown) continue;
    const std::string text = shownText(value, n <= values.size() ? values[n - 1] : std::string());
    placed.emplace_back(&value, text);
    cells.push_back(text);
    // Each value at its column's place, in its font, aligned and cut within
    // its width; the row's top is added once the row has its page.
    texts.push_back(textIn(
        text, geometry_.leftMm + std::max(0L, value.x), std::max(0L, value.y),
        static_cast<double>(value.width), static_cast<double>(value.height > 0 ? value.height : 5),
        columnFont(value, layout_, 2000 + static_cast<long>(n)), value.alignment));
  }
  const double top =
      add({PagePiece::Kind::Detail, layoutLine(placed), std::move(cells)}, rowHeightMm_);
  for (classlib::PageText& text : texts) {
    text.yMm += top;
    drawn().texts.push_back(std::move(text));
  }
}

void ReportPages::groupFooter(const BandLayout& band, const BandTotals& totals) {
  const BandLayout& layout = printedLayout(band);
  std::vector<std::pair<const LayoutControl*, std::string>> shownTotals;
  std::vector<std::pair<const LayoutControl*, std::string>> labels;
  std::vector<std::string> cells;
  std::vector<classlib::PageText> texts;
  long heightMm = kFooterGroupMm;
  auto draw = [&](const LayoutControl& control, const std::string& text, long number) {
    texts.push_back(textIn(text, geometry_.leftMm + std::max(0L, control.x),
                           std::max(0L, control.y), static_cast<double>(control.width),
                           static_cast<double>(control.height > 0 ? control.height : 5),
                           columnFont(control, layout_, number), control.alignment));
    heightMm = std::max(heightMm, std::max(0L, control.y) + std::max(0L, control.height) + 1);
  };
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const ColumnControls& column = layout.column(n);
    if (!column.total.shown) continue;
    shownTotals.emplace_back(&column.total, totals.shown(n));
    draw(column.total, totals.shown(n), 3000 + static_cast<long>(n));
    if (column.label.shown) {
      labels.emplace_back(&column.label, column.label.text);
      draw(column.label, column.label.text, 4000 + static_cast<long>(n));
    }
    cells.push_back(totals.shown(n));
  }
  if (shownTotals.empty()) return;
  // The footer's grey box, the totals and their labels, kept together.
  const double top =
      add({PagePiece::Kind::Totals, layoutLine(shownTotals), std::move(cells)}, heightMm);
  pages_.back().pieces.push_back({PagePiece::Kind::TotalLabels, layoutLine(labels), {}});
  drawn().boxes.push_back({.xMm = geometry_.leftMm + 3,
                           .yMm = top + 1,
                           .widthMm = static_cast<double>(across({3, 0, 189, 0}).width),
                           .heightMm = static_cast<double>(heightMm - 2),
                           .fill = kLightGrey});
  for (classlib::PageText& text : texts) {
    text.yMm += top;
    drawn().texts.push_back(std::move(text));
  }
}

const std::vector<ReportPage>& ReportPages::finish() {
  // A report with nothing to print still has its page: the header, the
  // footer and "Página 1 de 1".
  if (pages_.empty()) startPage();
  endPage();
  return pages_;
}

std::vector<classlib::PageModel> drawnPages(const std::vector<ReportPage>& pages,
                                            const std::vector<std::string>& stampedTexts) {
  const std::string logo(runtime::clip(data::GLO.LOGO_RPT.get()));
  std::vector<classlib::PageModel> drawnPages;
  drawnPages.reserve(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    classlib::PageModel page = pages[i].drawn;
    for (classlib::PageImage& image : page.images)
      if (image.file.empty()) image.file = logo;
    // The page number is what numbering left in the page's file where the
    // placeholder stood: a page that could not be numbered keeps it.
    const std::string text = ReportPages::pageText(pages[i]);
    const std::size_t at = text.rfind(classlib::PagePlaceholder);
    if (at != std::string::npos && i < stampedTexts.size() &&
        stampedTexts[i].size() >= at + classlib::PagePlaceholderBytes) {
      const std::string number(
          runtime::clip(stampedTexts[i].substr(at, classlib::PagePlaceholderBytes)));
      for (classlib::PageText& t : page.texts)
        if (t.text == classlib::PagePlaceholder) t.text = number;
    }
    drawnPages.push_back(std::move(page));
  }
  return drawnPages;
}

std::string ReportPages::pageText(const ReportPage& page) {
  std::string text;
  for (const PagePiece& piece : page.pieces) text += piece.line + "\n";
  return text;
}

std::vector<std::string> ReportPages::writePageFiles(const std::string& folder) const {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(folder, error);
  std::vector<std::string> files;
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const std::string file = (fs::path(folder) / ("pagina" + std::to_string(i + 1) + ".txt")).string();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << pageText(pages_[i]);
    out.close();
    if (!out) {
      runtime::message("No se pudo escribir la página " + std::to_string(i + 1) + " en " + file, "Error",
                       runtime::MessageIcon::Exclamation);
      return {};
    }
    files.push_back(file);
  }
  return files;
}

}  // namespace kantova::reports
