/*
 * Stacks bands down a page from a running position, closing the page with its footer once the next
 * band would run into the footer's room. Pages open lazily, on the first band that needs one, so
 * the heading is drawn before the bands and the footer after them. finish() closes the last page
 * and moves the list out.
 */
#include "platform/classlib/report/DetailPages.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/PagePrinter.h"
#include "platform/runtime/values/Text.h"

namespace kantova::classlib {

DetailPages::DetailPages(Bands bands, Draw heading, FooterDraw footer)
    : bands_(bands), heading_(std::move(heading)), footer_(std::move(footer)) {}

void DetailPages::newPage() {
  PageModel page;
  page.widthMm = bands_.widthMm;
  page.heightMm = bands_.heightMm;
  pages_.push_back(std::move(page));
  if (heading_) heading_(pages_.back(), bands_.marginMm);
  next_ = bands_.marginMm + bands_.headingMm;
  open_ = true;
}

void DetailPages::closePage() {
  if (!open_) return;
  if (footer_) footer_(pages_.back(), bands_.heightMm - bands_.marginMm - bands_.footerMm, static_cast<int>(pages_.size()));
  open_ = false;
}

void DetailPages::detail(const Draw& draw) { band(draw, bands_.detailMm); }

void DetailPages::band(const Draw& draw, double heightMm) {
  const double last = bands_.heightMm - bands_.marginMm - bands_.footerMm;
  // With the default sizes bands run from 47 mm (7 + 40) to 282 mm (297 - 7 - 8): the 47th line of
  // 5 mm ends exactly on 282 and still fits.
  if (open_ && next_ + heightMm > last) closePage();
  if (!open_) newPage();
  // The page reference holds only during the call: adding a page may move the others.
  draw(pages_.back(), next_);
  next_ += heightMm;
}

std::vector<PageModel> DetailPages::finish() {
  if (pages_.empty()) newPage();
  closePage();
  return std::move(pages_);
}

std::vector<std::string> DetailPages::lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // `<=` keeps what follows a final break: "a\n" gives "a" and an empty line, and an empty text
  // gives one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.emplace_back(runtime::clip(line));
    start = end + 1;
  }
  return out;
}

std::vector<std::string> DetailPages::headingLines(std::string_view heading) {
  return lines(runtime::clip(runtime::clipTo(heading, 500)));
}

std::string DetailPages::text(const PageModel& page) {
  // Texts whose baselines lie within a tenth of a millimetre share a line.
  std::map<long, std::vector<const PageText*>> lines;
  for (const PageText& text : page.texts) lines[std::lround(text.yMm * 10)].push_back(&text);
  std::string out;
  for (auto& [y, texts] : lines) {
    // Stable, so texts at the same x stay in the order they were printed.
    std::stable_sort(texts.begin(), texts.end(), [](const PageText* a, const PageText* b) { return a->xMm < b->xMm; });
    std::string line;
    for (const PageText* text : texts) {
      if (text->text.empty()) continue;
      if (!line.empty()) line += "  ";
      line += text->text;
    }
    out += line + "\n";
  }
  return out;
}

std::string DetailPages::print(const std::vector<PageModel>& pages, std::string_view job, const std::string& pdfFile,
                               int copies) {
  if (CurrentPrinter::name() == CurrentPrinter::Default) return PagePrinter::writePdf(pages, pdfFile);
  // A count of zero or less still prints once, and the first failure stops the remaining copies.
  for (int copy = 0; copy < std::max(copies, 1); ++copy)
    if (std::string failure = PagePrinter::print(pages, job); !failure.empty()) return failure;
  return {};
}

}  // namespace kantova::classlib
