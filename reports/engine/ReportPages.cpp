#include "reports/engine/ReportPages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/classlib/report/RtfText.h"
#include "platform/classlib/report/StampPages.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/BandLayout.h"

namespace kantova::reports {

namespace {

// A character of the layout's 10-point font is about two millimetres wide.
constexpr long kMmPerChar = 2;
constexpr long kTitleMm = 5;
constexpr long kFooterGroupMm = 13;
constexpr long kFilterLineMm = 5;
constexpr long kGroupHeaderMm = 17;
constexpr std::size_t kLayoutColumns = BandLayout::Columns;

std::string shownText(const LayoutControl& control, const std::string& value) {
  if (control.picture.empty()) return std::string(runtime::clip(value));
  const std::optional<runtime::Picture> picture = runtime::Picture::parse(control.picture);
  if (!picture) return std::string(runtime::clip(value));
  const char kind = control.picture.size() > 1 ? static_cast<char>(std::tolower(control.picture[1])) : 's';
  const runtime::Value typed = kind == 'n' ? runtime::Value(runtime::Decimal::fromText(runtime::trim(value)))
                                           : runtime::Value(std::string(runtime::clip(value)));
  return std::string(runtime::trim(picture->format(typed)));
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
  // layout's landscape ones, in millimetres.
  std::swap(g.widthMm, g.heightMm);
  g.landscape = true;
  g.detailHeightMm = 162;
  g.footerMm = 200;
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
    : header_(plainHeaderText(headerText)), geometry_(geometry), headingPlace_(headings) {}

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
  std::vector<PagePiece>& pieces = pages_.back().pieces;
  if (headingPlace_ == HeadingPlace::GroupHeader) {
    if (lines.empty()) return;
    // The owner's header text, then the report's title on its last line;
    // the headings come with each band.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) pieces.push_back({PagePiece::Kind::OwnerHeader, lines[i], {}});
    pieces.push_back({PagePiece::Kind::ReportTitle, lines.back(), {}});
    return;
  }
  for (const std::string& line : lines) pieces.push_back({PagePiece::Kind::Header, line, {}});
  pieces.push_back({PagePiece::Kind::Headings, headings_, {}});
}

void ReportPages::endPage() {
  if (!pageOpen_) return;
  pages_.back().pieces.push_back(footerPiece(saved_));
  pageOpen_ = false;
}

void ReportPages::add(PagePiece piece, long heightMm) {
  if (newPagePending_) {
    endPage();
    newPagePending_ = false;
  }
  if (pageOpen_ && usedMm_ + heightMm > geometry_.detailHeightMm && usedMm_ > 0) endPage();
  if (!pageOpen_) startPage();
  pages_.back().pieces.push_back(std::move(piece));
  usedMm_ += heightMm;
}

void ReportPages::bandLaidOut(const BandLayout& band) {
  band_ = band;
  saved_.applyTo(*band_);
  const BandLayout& layout = *band_;
  headings_ = headingsOf(layout);
  rowHeightMm_ = 4;
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const LayoutControl& value = layout.column(n).value;
    if (value.shown && value.height > rowHeightMm_) rowHeightMm_ = value.height;
  }
}

void ReportPages::separator() { newPagePending_ = true; }

void ReportPages::filterBand(const std::string& text) {
  if (saved_.hides(kFilterText)) return;
  add({PagePiece::Kind::Filter, text, {}}, kFilterLineMm);
}

void ReportPages::groupHeader(const ReportBand& band, const BandLayout&) {
  // A band title the saved layout hides keeps its room, empty.
  const std::string title = saved_.hides(kBandTitle) ? std::string() : std::string(runtime::clip(band.title));
  if (headingPlace_ == HeadingPlace::GroupHeader) {
    // The band's title and its headings, 17 millimetres, kept together.
    add({PagePiece::Kind::BandTitle, title, {}}, kGroupHeaderMm);
    pages_.back().pieces.push_back({PagePiece::Kind::Headings, headings_, {}});
    return;
  }
  add({PagePiece::Kind::BandTitle, title, {}}, kTitleMm);
}

void ReportPages::detail(const BandLayout& band, const std::vector<std::string>& values) {
  const BandLayout& layout = printedLayout(band);
  std::vector<std::pair<const LayoutControl*, std::string>> placed;
  std::vector<std::string> cells;
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const LayoutControl& value = layout.column(n).value;
    if (!value.shown) continue;
    const std::string text = shownText(value, n <= values.size() ? values[n - 1] : std::string());
    placed.emplace_back(&value, text);
    cells.push_back(text);
  }
  add({PagePiece::Kind::Detail, layoutLine(placed), std::move(cells)}, rowHeightMm_);
}

void ReportPages::groupFooter(const BandLayout& band, const BandTotals& totals) {
  const BandLayout& layout = printedLayout(band);
  std::vector<std::pair<const LayoutControl*, std::string>> shownTotals;
  std::vector<std::pair<const LayoutControl*, std::string>> labels;
  std::vector<std::string> cells;
  for (std::size_t n = 1; n <= kLayoutColumns; ++n) {
    const ColumnControls& column = layout.column(n);
    if (!column.total.shown) continue;
    shownTotals.emplace_back(&column.total, totals.shown(n));
    if (column.label.shown) labels.emplace_back(&column.label, column.label.text);
    cells.push_back(totals.shown(n));
  }
  if (shownTotals.empty()) return;
  add({PagePiece::Kind::Totals, layoutLine(shownTotals), std::move(cells)}, kFooterGroupMm - kTitleMm);
  add({PagePiece::Kind::TotalLabels, layoutLine(labels), {}}, kTitleMm);
}

const std::vector<ReportPage>& ReportPages::finish() {
  endPage();
  return pages_;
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
