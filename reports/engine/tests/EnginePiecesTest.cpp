/*
 * These tests pin down the report engine's building blocks: filter markers turned into bound SQL
 * marks, the export list, band layouts and totals, header text, paper geometry, page building and
 * the files written from finished pages. The first tests run each piece alone on tables of cases.
 * Later ones chain them: a BandLayout drives ReportPages, its pages become text with a placeholder
 * for the page number, and the output fixture stamps that number before handing pages and texts to
 * the XML, text, HTML and PDF writers. The page tests depend on call order, and some set
 * process-wide state (the fixed clock, TEMP, the logo path) that has to be put back.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/classlib/report/StampPages.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Date.h"
#include "reports/engine/BandLayout.h"
#include "reports/engine/DynamicLayout.h"
#include "reports/engine/ExportList.h"
#include "reports/engine/FilterExpressions.h"
#include "reports/engine/PdfPages.h"
#include "reports/engine/ReportOutputs.h"
#include "reports/engine/ReportPages.h"
#include "reports/engine/ReportRun.h"

namespace kantova::reports {
namespace {

// A VALORSQL of the tests: "lista" and "nota" are filters with values; a
// replacement "marcas" reproduces markers of its own; anything else names
// no filter.
runtime::Byte testSql(std::string_view expression, std::string& replacement, data::BoundValues& values) {
  // Return 0 accepts the expression and 1 leaves it in the statement. An accepted filter both
  // writes its "?" and appends one value, so marks and values stay in step.
  if (expression == "lista" || expression == "nota") {
    replacement = "?";
    values.emplace_back(std::string(expression == "lista" ? "2" : "O'Brien"));
    return 0;
  }
  if (expression == "marcas") {
    replacement = "(@@marcas@@)";
    return 0;
  }
  return 1;
}

// Flattens bound values to plain strings, in binding order, so a case table can compare them with
// a simple vector.
std::vector<std::string> texts(const data::BoundValues& values) {
  std::vector<std::string> out;
  for (const data::BoundValue& v : values) out.push_back(v.sqlValue().asText());
  return out;
}

TEST(FilterExpressionsTest, ExpressionsBecomeBoundMarks) {
  struct Case {
    const char* statement;
    const char* sql;
    std::vector<std::string> values;
  };
  // Values are expected in the order of their marks. In the third case "nota  " still matches
  // although it is padded with blanks before the closing marker, and the blank at the end of the
  // statement is gone from the result.
  const Case cases[] = {
      {"SELECT A FROM T", "SELECT A FROM T", {}},
      {"SELECT A FROM T WHERE L = @@lista@@", "SELECT A FROM T WHERE L = ?", {"2"}},
      {"WHERE L = @@lista@@ AND N = @@nota  @@ ", "WHERE L = ? AND N = ?", {"2", "O'Brien"}},
      // Two markers side by side end the search: what follows stays as written.
      {"WHERE X = '@@@@' AND L = @@lista@@", "WHERE X = '@@@@' AND L = @@lista@@", {}},
      // A replacement holding markers is not read again: the search goes on after it.
      {"WHERE @@marcas@@ AND L = @@lista@@", "WHERE (@@marcas@@) AND L = ?", {"2"}},
      // A marker without its pair ends the search.
      {"WHERE L = @@lista@@ AND @@nota", "WHERE L = ? AND @@nota", {"2"}},
      // An expression that names no filter stays, so the engine refuses it.
      {"WHERE Z = @@otra@@ AND L = @@lista@@", "WHERE Z = @@otra@@ AND L = ?", {"2"}},
  };
  for (const Case& c : cases) {
    const CompletedStatement done = completeFilterExpressions(c.statement, testSql);
    EXPECT_EQ(done.sql, c.sql) << c.statement;
    EXPECT_EQ(texts(done.values), c.values) << c.statement;
  }
}

TEST(ExportListTest, BandsSortAsTextAndOnlyColumnRowsCarryMarks) {
  ExportList list;
  // Band 10 is here to tell text order from number order: as text "Banda 10" sorts between "Banda
  // 1" and "Banda 2".
  for (long band : {1L, 2L, 10L}) {
    list.addBand(band, "Banda " + std::to_string(band));
    list.addColumn(band, 1, "Uno");
    list.addColumn(band, 2, "Dos");
  }
  list.sort();
  ASSERT_EQ(list.rows(), 9u);
  // Sorting has to keep the column rows under their own band, so nine rows come out as three
  // groups of a band row and two columns. Rows count from 1, hence the row - 1 below.
  const char* expected[] = {"Banda 1", "(1) - Uno", "(2) - Dos", "Banda 10", "(1) - Uno",
                            "(2) - Dos", "Banda 2", "(1) - Uno", "(2) - Dos"};
  for (std::size_t row = 1; row <= list.rows(); ++row) EXPECT_EQ(list.text(row), expected[row - 1]) << row;

  // Row 4 is "Banda 10" and rows 5 and 6 are its columns. The result of flip tells whether the row
  // changed. Flipping row 5 clears its mark, which shows that columns start out marked, and leaves
  // column 2 of the same band alone.
  EXPECT_FALSE(list.flip(4)) << "a band row never changes";
  EXPECT_FALSE(list.marked(4));
  EXPECT_TRUE(list.flip(5));
  EXPECT_FALSE(list.isMarked(10, 1));
  EXPECT_TRUE(list.isMarked(10, 2));
  // The icon cell has to follow the mark, since the row is also read straight from the queue.
  EXPECT_EQ(list.queue().cell(5, ExportList::Icono).toInt64(), ExportList::UnmarkedIcon);
  EXPECT_FALSE(list.isMarked(10, 3)) << "a column added later counts as not marked";
  list.markAll(false);
  for (std::size_t row = 1; row <= list.rows(); ++row) EXPECT_FALSE(list.marked(row));
  list.markAll(true);
  EXPECT_EQ(list.queue().cell(4, ExportList::Exportar).toInt64(), 0) << "band rows stay blank";
  // isMarked takes a band and a column number, not a row: this is column 2 of band 2, which sits
  // in row 9 after the sort.
  EXPECT_TRUE(list.isMarked(2, 2));
}

// Builds a sample column in which only the tested properties vary. The fixed position and size
// matter: the layout test expects its total and label at heights that go with y = 1 and height =
// 5.
ReportColumn column(const char* total, bool visible, const char* alignment = "", const char* picture = "@n10.2",
                    const char* font = "") {
  ReportColumn c;
  c.title = "Importe";
  c.total = total;
  c.visible = visible;
  c.alignment = alignment;
  c.picture = picture;
  c.fontName = font;
  c.fontSize = 9;
  c.x = 20;
  c.y = 1;
  c.width = 30;
  c.height = 5;
  return c;
}

TEST(BandLayoutTest, ColumnsShowTheirControlsAndTotals) {
  struct Case {
    ReportColumn column;
    bool value;
    bool total;
    const char* label;
    ColumnAlignment alignment;
  };
  // The case of the total's letter counts: "N" gives no total, while "n" gives one labelled
  // "(Suma)", unlike the "(suma)" of "S". For alignment, "d" and "D" both mean right. A hidden
  // column loses its total too, even with "S".
  const Case cases[] = {
      {column("S", true), true, true, "(suma)", ColumnAlignment::Left},
      {column("N", true), true, false, "", ColumnAlignment::Left},
      {column("n", true, "d"), true, true, "(Suma)", ColumnAlignment::Right},
      {column("C", true, "c"), true, true, "(cantidad)", ColumnAlignment::Center},
      {column("S", false), false, false, "", ColumnAlignment::Left},
      {column("A", true, "D"), true, true, "(máximo)", ColumnAlignment::Right},
  };
  for (const Case& c : cases) {
    const BandLayout layout({c.column});
    const ColumnControls& slot = layout.column(1);
    EXPECT_EQ(slot.heading.shown, c.value) << c.column.total;
    EXPECT_EQ(slot.value.shown, c.value) << c.column.total;
    EXPECT_EQ(slot.total.shown, c.total) << c.column.total;
    EXPECT_EQ(slot.label.shown, c.total) << c.column.total;
    EXPECT_EQ(slot.label.text, c.label) << c.column.total;
    EXPECT_EQ(slot.value.picture, "@n10.2") << "the picture holds even for a hidden column";
    // Alignment is compared only for visible columns; the table's value for the hidden one is just
    // a filler.
    if (c.value) {
      EXPECT_EQ(slot.value.alignment, c.alignment) << c.column.alignment;
    }
    if (c.total) {
      EXPECT_EQ(slot.total.y, 3);
      EXPECT_EQ(slot.label.y, 8);
      EXPECT_EQ(slot.total.picture, "@n10.2");
    }
    // Slots beyond the columns given must stay hidden, or a band with few columns would print
    // leftovers.
    for (std::size_t n = 2; n <= BandLayout::Columns; ++n) {
      EXPECT_FALSE(layout.column(n).heading.shown);
      EXPECT_FALSE(layout.column(n).value.shown);
      EXPECT_FALSE(layout.column(n).total.shown);
    }
  }
  const BandLayout withFont({column("S", true, "", "@n10.2", "Arial")});
  EXPECT_EQ(withFont.column(1).value.fontName, "Arial");
  EXPECT_EQ(withFont.column(1).total.fontSize, 9);
  EXPECT_EQ(BandLayout({column("S", true)}).column(1).value.fontName, "") << "the layout's font stays";
  // The optional second argument is applied to the label text, so "(suma)" comes out as "T(suma)".
  EXPECT_EQ(BandLayout({column("S", true)}, [](std::string_view l) { return "T" + std::string(l); })
                .column(1)
                .label.text,
            "T(suma)");
}

TEST(BandTotalsTest, TotalsAreExactAndShowWithTheValuesPicture) {
  // One column for each kind of total, all fed the same values, so the results can be compared
  // side by side: sum, average, count, minimum, maximum and none.
  const BandLayout layout({column("S", true), column("P", true), column("C", true, "", "@n3"), column("I", true),
                           column("A", true), column("N", true)});
  BandTotals totals(layout);
  // 0.1 + 0.2 is exactly 0.3 here: money never passes through a double.
  for (const char* value : {"0.1", "0.2", "1000000000000.07"})
    totals.add({value, value, value, value, value, value});
  // The sum is 0.1 + 0.2 + 1000000000000.07. value gives the exact figure, while shown applies the
  // column's picture, which is why the minimum 0.1 reads "0.10" and the count under "@n3" reads
  // "3".
  EXPECT_EQ(totals.value(1).toText(), "1000000000000.37");
  EXPECT_EQ(totals.shown(3), "3");
  EXPECT_EQ(totals.shown(4), "0.10");
  EXPECT_EQ(totals.value(5).toText(), "1000000000000.07");
  EXPECT_EQ(totals.shown(6), "") << "no total";
  BandTotals next(layout);
  EXPECT_EQ(next.value(1).toText(), "0") << "a new band starts from nothing";
  next.add({"0.1", "0.1", "", "", "", ""});
  next.add({"0.2", "0.2", "", "", "", ""});
  // The average divides by the rows added to this object alone: (0.1 + 0.2) / 2 = 0.15. Rows of
  // the earlier band would change it.
  EXPECT_EQ(next.value(2).toText(), "0.15");
}

TEST(HeaderTextTest, RichTextLosesItsMarkup) {
  // Text that is not RTF passes through with its line ends intact. In RTF, \par becomes a newline
  // but the last one leaves none behind, the font, colour and generator groups vanish, and one
  // blank after a control word belongs to it: "\b0  Demo" keeps a single space. \'f1 becomes ñ and
  // escaped braces become plain ones.
  const std::pair<const char*, const char*> cases[] = {
      {"Precios\r\nEmpresa Demo", "Precios\r\nEmpresa Demo"},
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0\\fs20 Precios\\par "
       "\\b Empresa\\b0  Demo\\par}",
       "Precios\nEmpresa Demo"},
      {"{\\rtf1{\\*\\generator Riched20;}Ca\\'f1a \\{x\\}}", "Caña {x}"},
  };
  for (const auto& [given, plain] : cases) EXPECT_EQ(plainHeaderText(given), plain) << given;
}

TEST(ReportTargetTest, TheSelectorsItemsNameTheOutputs) {
  EXPECT_EQ(targetNamed("Impresora"), ReportTarget::Printer);
  EXPECT_EQ(targetNamed("PDF"), ReportTarget::Pdf);
  EXPECT_EQ(targetNamed("HTML"), ReportTarget::Html);
  EXPECT_EQ(targetNamed("XML"), ReportTarget::Xml);
  EXPECT_EQ(targetNamed("Texto"), ReportTarget::Text);
  EXPECT_EQ(targetNamed(""), std::nullopt) << "nothing chosen cancels";
}

TEST(PaperGeometryTest, PaperTableInMillimetres) {
  struct Case {
    const char* paper;
    bool landscape;
    double width;
    double height;
    long detail;
    long footer;
    double bands;
  };
  // An empty paper code gives the same sizes as "4", and codes work in either case, as "c" and "C"
  // show. In landscape the detail and footer heights are 162 and 200 on all three papers; only the
  // band width follows the paper.
  const Case cases[] = {
      {"", false, 210, 297, 238, 286, 198},       {"4", false, 210, 297, 238, 286, 198},
      {"c", false, 215.9, 279.4, 210, 258, 198},  {"L", false, 215.9, 355.6, 284, 333, 198},
      {"", true, 297, 210, 162, 200, 285},        {"C", true, 279.4, 215.9, 162, 200, 264},
      {"L", true, 355.6, 215.9, 162, 200, 343},
  };
  for (const Case& c : cases) {
    const PaperGeometry g = paperGeometry(c.paper, c.landscape);
    EXPECT_DOUBLE_EQ(g.bandWidthMm, c.bands) << c.paper << c.landscape;
    EXPECT_DOUBLE_EQ(g.widthMm, c.width) << c.paper << c.landscape;
    EXPECT_DOUBLE_EQ(g.heightMm, c.height) << c.paper << c.landscape;
    EXPECT_EQ(g.detailHeightMm, c.detail) << c.paper << c.landscape;
    EXPECT_EQ(g.footerMm, c.footer) << c.paper << c.landscape;
  }
}

// The saved report layout gives the paper unless the window chose letter or
// legal, and its place on the paper moves the page's parts.
TEST(PaperGeometryTest, TheSavedLayoutGivesPaperAndMargins) {
  struct Case {
    const char* name;
    const char* window;
    runtime::Long paper;
    runtime::Long paperWidth;
    runtime::Long paperHeight;
    frame::ReportUnits units;
    runtime::Rect at;
    bool landscape;
    // Holds the sizes, orientation and margins compared below; the band width is not checked in
    // this test.
    PaperGeometry expected;
  };
  // Left, top, width and height of the report on its paper. The first two come back as leftMm and
  // topMm.
  const runtime::Rect designed{6, 7, 198, 284};
  // The window's "4" yields to the saved paper, while its "C" wins over it. Custom paper is
  // converted from thousandths of an inch: 8000 x 0.0254 = 203.2 mm wide and 254 mm high, 43 mm
  // less than 297, so detail drops from 238 to 195 and footer from 286 to 243. In the last case
  // the report is 10 mm shorter but starts 5 mm lower, so detail loses 10 mm and the footer only
  // 5.
  const Case cases[] = {
      {"as designed",
       "",
       9,
       0,
       0,
       frame::ReportUnits::Millimetres,
       designed,
       false,
       {210, 297, 238, 286, false, 6, 7}},
      {"saved legal",
       "4",
       5,
       0,
       0,
       frame::ReportUnits::Millimetres,
       designed,
       false,
       {215.9, 355.6, 284, 333, false, 6, 7}},
      {"the window's letter wins",
       "C",
       5,
       0,
       0,
       frame::ReportUnits::Millimetres,
       designed,
       false,
       {215.9, 279.4, 210, 258, false, 6, 7}},
      {"saved landscape",
       "",
       9,
       0,
       0,
       frame::ReportUnits::Millimetres,
       designed,
       true,
       {297, 210, 162, 200, true, 6, 7}},
      {"own paper in thousandths",
       "",
       frame::ReportLayout::kCustomPaper,
       8000,
       10000,
       frame::ReportUnits::Thous,
       designed,
       false,
       {203.2, 254, 195, 243, false, 6, 7}},
      {"margins and a shorter report",
       "",
       9,
       0,
       0,
       frame::ReportUnits::Millimetres,
       {15, 12, 198, 274},
       false,
       {210, 297, 228, 281, false, 15, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the dynamic report's own layout and overrides just the fields under test.
    frame::ReportLayout layout = dynamicReportLayout();
    layout.paper = c.paper;
    layout.paperWidth = c.paperWidth;
    layout.paperHeight = c.paperHeight;
    layout.units = c.units;
    layout.at = c.at;
    layout.landscape = c.landscape;
    // The window asks for portrait in all cases, so a landscape result can only come from the
    // saved layout.
    const PaperGeometry g = pageGeometry(c.window, false, layout);
    EXPECT_NEAR(g.widthMm, c.expected.widthMm, 0.01);
    EXPECT_NEAR(g.heightMm, c.expected.heightMm, 0.01);
    EXPECT_EQ(g.detailHeightMm, c.expected.detailHeightMm);
    EXPECT_EQ(g.footerMm, c.expected.footerMm);
    EXPECT_EQ(g.landscape, c.expected.landscape);
    EXPECT_EQ(g.leftMm, c.expected.leftMm);
    EXPECT_EQ(g.topMm, c.expected.topMm);
  }
}

TEST(ReportPagesTest, EveryBandAfterTheFirstStartsAPageWithItsHeadings) {
  // The footer prints the date and time of issue, so the clock is frozen to make that text
  // predictable.
  runtime::setFixedClock(runtime::dateFromYmd(2026, 3, 5), runtime::timeFromHms(9, 7));
  ReportColumn a = column("S", true);
  a.title = "Precio";
  ReportColumn b = column("N", true, "", "@s20");
  b.title = "Razón Social";
  const BandLayout first({a});
  const BandLayout second({b});
  ReportPages pages("{\\rtf1 Titulo\\par Empresa}", paperGeometry("4", false));
  ReportBand one{.id = 1, .title = "Precios"};
  ReportBand two{.id = 2, .title = "Proveedores"};
  pages.bandLaidOut(first);
  pages.groupHeader(one, first);
  BandTotals totals(first);
  totals.add({"10.5"});
  pages.detail(first, {"10.5"});
  pages.groupFooter(first, totals);
  // The second layout is announced before the separator, so the page that the separator opens
  // already carries the headings of the new band rather than those of the old one.
  pages.bandLaidOut(second);
  pages.separator();
  pages.groupHeader(two, second);
  pages.detail(second, {"Acme"});
  const std::vector<ReportPage>& done = pages.finish();
  // The clock is released before the ASSERT below, which leaves the test when it fails and would
  // otherwise keep the time frozen for later tests.
  runtime::clearFixedClock();
  ASSERT_EQ(done.size(), 2u);
  const std::string page1 = ReportPages::pageText(done[0]);
  const std::string page2 = ReportPages::pageText(done[1]);
  EXPECT_EQ(page1.rfind("Titulo\nEmpresa\n", 0), 0u) << page1;
  EXPECT_NE(page1.find("Precio"), std::string::npos);
  EXPECT_NE(page1.find("10.50"), std::string::npos);
  EXPECT_NE(page1.find("(suma)"), std::string::npos);
  EXPECT_EQ(page1.find("Razón Social"), std::string::npos);
  EXPECT_NE(page2.find("Razón Social\nProveedores\n"), std::string::npos) << page2;
  // Page text still ends its footer with the placeholder, because the number of pages is not known
  // until the last page is laid out.
  EXPECT_NE(page2.find("Fecha de Emisión: 05/03/2026 09:07    " + std::string(classlib::PagePlaceholder)),
            std::string::npos)
      << page2;
}

}  // namespace
}  // namespace kantova::reports

namespace kantova::reports {
namespace {

// Two stamped pages of a small report, as the printed run hands them over.
class ReportOutputsTest : public ::testing::Test {
protected:
  // Gives each process a folder of its own and points TEMP at it, so files written by way of TEMP
  // disappear with the folder in TearDown.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("report_outputs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // Copied into a string before setenv, which may invalidate the pointer getenv returned. An
    // unset TEMP and an empty one are both kept as "", and TearDown unsets the variable for
    // either.
    previousTemp_ = std::getenv("TEMP") ? std::getenv("TEMP") : "";
    ::setenv("TEMP", folder_.c_str(), 1);
    build(paperGeometry("4", false));
  }
  /// Lays the small report out on pages of that paper and numbers them.
  void build(const PaperGeometry& paper) {
    // A single band with a separator between its two rows gives exactly two pages, the count the
    // output tests rely on.
    ReportColumn c = column("S", true);
    c.title = "Precio";
    const BandLayout layout({c});
    ReportPages pages("Precios <y> Listas", paper);
    pages.bandLaidOut(layout);
    pages.filterBand("Filtro: Lista 1");
    pages.groupHeader({.id = 1, .title = "Precios & Cuotas"}, layout);
    pages.detail(layout, {"15000"});
    pages.separator();
    pages.detail(layout, {"8000"});
    pages_ = pages.finish();
    // SetUp has already built the pages once; a test that builds again for another paper must not
    // keep the old texts.
    stamped_.clear();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      std::string text = ReportPages::pageText(pages_[i]);
      // Only the last placeholder is replaced, as the page number sits in the footer. Pages count
      // from 1, so index 1 of two pages is stamped "Página 2 de 2". If a page had no placeholder,
      // rfind would give npos and replace would throw, failing the test.
      text.replace(text.rfind(classlib::PagePlaceholder), classlib::PagePlaceholderBytes,
                   classlib::pageNumberText(static_cast<long>(i) + 1, static_cast<long>(pages_.size())));
      stamped_.push_back(text);
    }
  }
  void TearDown() override {
    if (previousTemp_.empty()) ::unsetenv("TEMP");
    else ::setenv("TEMP", previousTemp_.c_str(), 1);
    std::filesystem::remove_all(folder_);
  }

  // Reads the file's bytes unchanged, without newline translation. A file that can't be opened
  // reads as an empty string.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
  std::string previousTemp_;
  std::vector<ReportPage> pages_;
  // Stamped texts, one for each entry of pages_ and at the same index.
  std::vector<std::string> stamped_;
};

TEST_F(ReportOutputsTest, TheXmlOutputNamesTheStaticPieces) {
  ASSERT_EQ(pages_.size(), 2u);
  const std::vector<std::string> files = writeXmlReport({pages_, stamped_, paperGeometry("4", false)});
  ASSERT_EQ(files.size(), 1u);
  const std::string xml = read(files[0]);
  // The samples carry "<", ">" and "&" so that escaping is exercised, and the amount 15000 must
  // appear as its picture shows it, 15,000.00.
  for (const char* piece : {"<Loc:Cabecera>Precios &lt;y&gt; Listas</Loc:Cabecera>",
                            "<Loc:DescFiltro>Filtro: Lista 1</Loc:DescFiltro>",
                            "<TRPTB:Descripcion>Precios &amp; Cuotas</TRPTB:Descripcion>",
                            "<Detalle><COL1>15,000.00</COL1></Detalle>",
                            "<ReportDatePrompt>Fecha de Emisión:</ReportDatePrompt>",
                            "<PaginaNdeX>P\xC3\xA1gina 2 de 2</PaginaNdeX>"})
    EXPECT_NE(xml.find(piece), std::string::npos) << piece << "\n" << xml;
}

TEST_F(ReportOutputsTest, TheTextAndHtmlOutputsHoldEveryPageInOneFile) {
  const PrintedReport report{pages_, stamped_, paperGeometry("4", false)};
  const std::vector<std::string> text = writeTextReport(report);
  ASSERT_EQ(text.size(), 1u);
  // A form feed stands between pages, with none after the last.
  EXPECT_EQ(read(text[0]), stamped_[0] + "\f" + stamped_[1]);
  const std::vector<std::string> html = writeHtmlReport(report);
  ASSERT_EQ(html.size(), 1u);
  const std::string page = read(html[0]);
  EXPECT_NE(page.find("<section class=\"pagina\" id=\"pagina2\">"), std::string::npos);
  EXPECT_NE(page.find("Precios &lt;y&gt; Listas"), std::string::npos) << "texts are escaped";
}

// The logo is drawn whatever picture format its file holds; a file that is
// no picture is left out and the pages still written.
TEST_F(ReportOutputsTest, ThePdfDrawsALogoInAnyPictureFormat) {
  // The second case names a file that nothing creates in the test's folder, so the logo is missing
  // altogether.
  const struct {
    std::string logo;
    bool drawn;
  } cases[] = {{KANTOVA_FIXTURE_JPEG, true}, {(folder_ / "falta.png").string(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logo);
    data::GLO.LOGO_RPT = c.logo;
    const std::string file = (folder_ / "logo.pdf").string();
    const std::vector<std::string> written = writePdfReport({pages_, stamped_, paperGeometry("4", false)}, file);
    // The logo path is global, so it is cleared before the ASSERT, whose failure would leave the
    // test with the path still set.
    data::GLO.LOGO_RPT = "";
    ASSERT_EQ(written, std::vector<std::string>{file});
    // An embedded picture appears in a PDF as an object with this subtype, so its presence tells
    // whether the logo was drawn.
    EXPECT_EQ(read(file).find("/Subtype /Image") != std::string::npos, c.drawn);
  }
}

TEST_F(ReportOutputsTest, ThePdfHasOnePageAPageAndSkipsALogoThatIsNotPng) {
  const std::string logo = (folder_ / "logo.bmp").string();
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // PDF is written. They begin like a bitmap but hold no picture.
  std::ofstream(logo) << "BM no es png";
  data::GLO.LOGO_RPT = logo;
  // Lays the pages out again for the paper that the writer is given below, so page contents and
  // sheet size agree.
  build(paperGeometry("L", true));
  const std::string file = (folder_ / "r.pdf").string();
  const std::vector<std::string> written = writePdfReport({pages_, stamped_, paperGeometry("L", true)}, file);
  data::GLO.LOGO_RPT = "";
  ASSERT_EQ(written, std::vector<std::string>{file});
  const std::string pdf = read(file);
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  // Legal in landscape: 355.6 x 215.9 mm are 1008 x 612 points.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 1008 612 ]"), std::string::npos);
  // A file that can't be created is reported as an empty list, not as an exception.
  EXPECT_TRUE(writePdfReport({pages_, stamped_, paperGeometry("4", false)}, "/nonexistent/dir/r.pdf").empty());
}

}  // namespace
}  // namespace kantova::reports
