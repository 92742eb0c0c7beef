#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/report/PageModel.h"

namespace kantova::classlib {

/// Lays a report of detail lines out on pages, as the report manager of the
/// class library does with a report procedure's bands: every page gets the
/// page heading at its top and the page footer at its bottom, and the detail
/// lines fill the space between, a new page starting when the next line
/// would not fit. A report without lines still has one page, with its
/// heading and footer.
///
///     DetailPages pages({.headingMm = 40, .detailMm = 5, .footerMm = 8}, heading, footer);
///     for (const Row& row : rows) pages.detail([&](PageModel& page, double top) { ... });
///     std::vector<PageModel> laidOut = pages.finish();
class DetailPages {
public:
  /// Draws a band whose top is `topMm` from the page's top.
  using Draw = std::function<void(PageModel& page, double topMm)>;
  /// Draws the footer of page `number` (from 1).
  using FooterDraw = std::function<void(PageModel& page, double topMm, int number)>;

  struct Bands {
    double headingMm = 40;
    double detailMm = 5;
    double footerMm = 8;
    double widthMm = 210;
    double heightMm = 297;
    double marginMm = 7;
  };

  DetailPages(Bands bands, Draw heading, FooterDraw footer);

  /// Adds one detail line, on a new page when this one is full.
  void detail(const Draw& draw);
  /// Adds a band of its own height (a total, a title), on a new page when it
  /// does not fit on this one.
  void band(const Draw& draw, double heightMm);
  /// Ends the report: the last page gets its footer. The pages in order.
  std::vector<PageModel> finish();

  /// The texts of a page as lines, top to bottom and left to right within a
  /// line: what a reader of the page (the preview, a test) sees.
  static std::string text(const PageModel& page);

  /// A text of several lines as a report prints it, one line under another:
  /// split at its line breaks ("\r\n" or "\n"), each line without its
  /// trailing blanks.
  static std::vector<std::string> lines(std::string_view text);
  /// The installation's report heading (`GLO:Encabezado_Rpt`) as a report's
  /// page header prints it: cut to its 500 characters, line by line.
  static std::vector<std::string> headingLines(std::string_view heading);

  /// Prints laid-out pages: the "PDF" printer (CurrentPrinter::Default)
  /// writes them into `pdfFile`; any other printer gets them `copies` times
  /// through PagePrinter::print. Empty on success, else why they were not
  /// printed.
  static std::string print(const std::vector<PageModel>& pages, std::string_view job, const std::string& pdfFile,
                           int copies);

private:
  void newPage();
  void closePage();

  Bands bands_;
  Draw heading_;
  FooterDraw footer_;
  std::vector<PageModel> pages_;
  double next_ = 0;  ///< Where the next detail line goes on the last page.
  bool open_ = false;
};

}  // namespace kantova::classlib
