#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/helpers/ReportLayout.h"
#include "platform/classlib/report/PageModel.h"
#include "reports/engine/BandLayout.h"
#include "reports/engine/BandLoop.h"
#include "reports/engine/SavedLayout.h"

namespace kantova::reports {

/// One printed piece of a page, kept with what it shows so that each output
/// can write it its own way (the XML output names the pieces).
struct PagePiece {
  enum class Kind { Header, Headings, Filter, BandTitle, Detail, Totals, TotalLabels, Footer, OwnerHeader, ReportTitle };
  Kind kind = Kind::Detail;
  std::string line;                ///< The piece as a line of the page's text.
  std::vector<std::string> cells;  ///< Detail and totals: the shown texts, column by column.
};

/// One page of a printed report: its pieces, which the text, HTML and XML
/// outputs write their own way, and the page as it is drawn (printer, PDF,
/// preview), every control at its place, in its font, its page number
/// still the placeholder and its logo without a file until the report is
/// output (drawnPages).
struct ReportPage {
  std::vector<PagePiece> pieces;
  classlib::PageModel drawn;
};

/// Paper sizes in millimetres, the detail area a page has, where the page
/// footer stands and where the report starts on the paper (its left and
/// top margins).
struct PaperGeometry {
  double widthMm = 210;
  double heightMm = 297;
  long detailHeightMm = 238;
  long footerMm = 286;
  bool landscape = false;
  double leftMm = 6;
  double topMm = 7;
  /// The width the report's bands span: the layout's 198 millimetres on a
  /// portrait page, the page's width within its margins on a landscape one.
  double bandWidthMm = 198;
};

/// The geometry of a paper letter ("4" A4, "L" legal, "C" letter, compared
/// upper-cased; anything else A4) in portrait or landscape.
PaperGeometry paperGeometry(std::string_view paper, bool landscape);

/// The paper letter a report layout keeps: "C" letter, "L" legal, else "4"
/// (A4, or a size of its own).
std::string paperLetter(const frame::ReportLayout& layout);

/// The geometry of a report's pages: the paper letter the window chose
/// ("C" letter and "L" legal), else the paper the report layout keeps (the
/// installation's saved one: letter, legal, A4 or a size of its own);
/// landscape when the report or its layout says so; the layout's place on
/// the paper moves the page header, the detail area and the footer with it,
/// and its height moves the footer and the end of the detail area.
PaperGeometry pageGeometry(std::string_view paper, bool landscape,
                           const frame::ReportLayout& layout);

/// Where a band's column headings print: at the top of every page, under
/// the header text (the dynamic engine), or once under the band's title at
/// the start of each band (the older engine, whose page header holds the
/// owner's header text and the report's title instead).
enum class HeadingPlace { PageHeader, GroupHeader };

/// The page maker of the printed run: lays the bands out on pages of the
/// fixed layout (page header with the header text and the current band's
/// headings, the detail area, the page footer with the date, the time and
/// the page-number placeholder), one text line per printed line, positions
/// in millimetres at two millimetres a character.
class ReportPages : public BandOutput {
public:
  ReportPages(std::string headerText, PaperGeometry geometry, HeadingPlace headings = HeadingPlace::PageHeader);

  /// The user's saved layout, applied over every band's own layout from the
  /// next band on; its fixed controls (fonts, places) are drawn as saved.
  void setSavedLayout(SavedLayout saved);

  void bandLaidOut(const BandLayout& layout) override;
  void separator() override;
  void filterBand(const std::string& text) override;
  void groupHeader(const ReportBand& band, const BandLayout& layout) override;
  void detail(const BandLayout& layout, const std::vector<std::string>& values) override;
  void groupFooter(const BandLayout& layout, const BandTotals& totals) override;

  /// Ends the last page. The pages hold the placeholder until stamped.
  const std::vector<ReportPage>& finish();
  const std::vector<ReportPage>& pages() const { return pages_; }

  /// Writes each page into a file of its own in `folder` (UTF-8 text, one
  /// line per printed line) and returns the files in page order; the page
  /// queue of the report. Empty, after telling why, when a file cannot be
  /// written.
  std::vector<std::string> writePageFiles(const std::string& folder) const;

  /// A page's text as its page file holds it.
  static std::string pageText(const ReportPage& page);

private:
 /// Adds a piece of that height, on a new page when it does not fit;
 /// answers its top on the page, in millimetres.
 double add(PagePiece piece, long heightMm);
 void startPage();
 void endPage();
 void drawHeadings(const BandLayout& layout, double top);
 /// A fixed control of the layout, null when the layout lacks it or the
 /// saved layout hides it.
 const frame::ReportControl* fixed(long number) const;
 /// Where a fixed control of the layout stands across a band wider than
 /// designed (a landscape page): one that spans most of the design's width
 /// grows with the band, one in its right half keeps its distance to the
 /// band's right edge, the others stay where they are.
 runtime::Rect across(const runtime::Rect& at) const;
 classlib::PageModel& drawn() { return pages_.back().drawn; }

 /// The layout the band printing now set, with the saved layout over it.
 const BandLayout& printedLayout(const BandLayout& band) const { return band_ ? *band_ : band; }

 std::string header_;
 PaperGeometry geometry_;
 frame::ReportLayout layout_;
 SavedLayout saved_;
 std::optional<BandLayout> band_;
 HeadingPlace headingPlace_ = HeadingPlace::PageHeader;
 std::vector<ReportPage> pages_;
 std::string headings_;
 std::optional<BandLayout> headingLayout_;
 long usedMm_ = 0;
 bool pageOpen_ = false;
 bool newPagePending_ = false;
 long rowHeightMm_ = 5;
};

/// The drawn pages of a printed report, ready to print: the page number
/// each page's stamped text holds in place of the placeholder, the logo
/// (GLO:LOGO_RPT) in the logo's place when there is one.
std::vector<classlib::PageModel> drawnPages(const std::vector<ReportPage>& pages,
                                            const std::vector<std::string>& stampedTexts);

/// A row of a band laid out as one line: each shown control's text at its
/// horizontal place, aligned within its width.
std::string layoutLine(const std::vector<std::pair<const struct LayoutControl*, std::string>>& placed);

/// The plain text of the header editor's contents: rich text loses its
/// control words and groups; a plain text stays as it is.
std::string plainHeaderText(std::string_view text);

}  // namespace kantova::reports
