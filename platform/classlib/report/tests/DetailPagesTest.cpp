/*
 * Checks how report lines are spread over pages, read back as text and sent to the PDF printer.
 * Most tests work on the PageModel values that DetailPages fills through callbacks, so page breaks
 * are checked without a file; only the last one prints. The layout tests share one small page
 * geometry, which makes the expected counts easy to work out by hand.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/DetailPages.h"

namespace kantova::classlib {
namespace {

// A page of 100 mm with margins of 10, a heading of 20 and a footer of 10
// leaves 50 mm: ten lines of 5 mm.
constexpr DetailPages::Bands kSmall{.headingMm = 20, .detailMm = 5, .footerMm = 10, .heightMm = 100, .marginMm = 10};

// The heading and footer callbacks go in at construction and each detail line brings its own, so
// DetailPages alone decides when a page starts and at what height a text lands. The pages are
// complete only after finish(), which is called last.
std::vector<PageModel> laidOut(int lines) {
  DetailPages pages(
      kSmall, [](PageModel& page, double top) { page.texts.push_back({.xMm = 10, .yMm = top, .text = "Cabecera"}); },
      [](PageModel& page, double top, int number) {
        page.texts.push_back({.xMm = 10, .yMm = top, .text = "Page " + std::to_string(number)});
      });
  for (int n = 1; n <= lines; ++n)
    pages.detail([n](PageModel& page, double top) {
      page.texts.push_back({.xMm = 10, .yMm = top, .text = "Línea " + std::to_string(n)});
    });
  return pages.finish();
}

TEST(DetailPagesTest, LinesFillPagesBetweenHeadingAndFooter) {
  struct Case {
    int lines;
    std::size_t pages;
    std::size_t textsOnLast;  // heading + lines + footer
  };
  // With ten lines to a page, 25 lines make pages of 10, 10 and 5, and the last holds 5 + 2 = 7
  // texts. No lines at all still give one page, with its heading and footer.
  for (const Case& c : {Case{0, 1, 2}, Case{1, 1, 3}, Case{10, 1, 12}, Case{11, 2, 3}, Case{25, 3, 7}}) {
    const std::vector<PageModel> pages = laidOut(c.lines);
    ASSERT_EQ(pages.size(), c.pages) << c.lines << " lines";
    EXPECT_EQ(pages.back().texts.size(), c.textsOnLast) << c.lines << " lines";
    // The first text of a page must be the heading and the last its footer, numbered from 1. No
    // text may start below the bottom margin, at 100 - 10 = 90 mm.
    for (std::size_t n = 0; n < pages.size(); ++n) {
      EXPECT_EQ(pages[n].texts.front().text, "Cabecera");
      EXPECT_EQ(pages[n].texts.back().text, "Page " + std::to_string(n + 1));
      for (const PageText& text : pages[n].texts) EXPECT_LE(text.yMm, kSmall.heightMm - kSmall.marginMm);
    }
  }
}

TEST(DetailPagesTest, TextReadsLinesTopToBottomAndLeftToRight) {
  PageModel page;
  // The texts are stored out of order on purpose: the result must follow their positions, not the
  // order in which they were added.
  page.texts = {{.xMm = 50, .yMm = 20, .text = "derecha"},
                {.xMm = 10, .yMm = 30, .text = "abajo"},
                {.xMm = 10, .yMm = 20, .text = "izquierda"}};
  EXPECT_EQ(DetailPages::text(page), "izquierda  derecha\nabajo\n");
}

// A text of several lines prints one line under another, each without its
// trailing blanks; the report heading only as far as its 500 characters.
TEST(DetailPagesTest, TextsOfSeveralLinesAndTheHeadingPrintLineByLine) {
  struct Case {
    const char* name;
    std::string text;
    bool heading;
    std::vector<std::string> lines;
  };
  // In the last case the line break counts towards the limit: 300 + 2 + 198 = 500, so 198 of the
  // second line's characters are left.
  const Case cases[] = {
      {"one line", "Club Atlético Sur  ", false, {"Club Atlético Sur"}},
      {"line breaks of both kinds", "Uno\r\nDos  \nTres", false, {"Uno", "Dos", "Tres"}},
      {"an empty line kept", "Uno\n\nTres", false, {"Uno", "", "Tres"}},
      {"heading, two lines", "Club\r\nAv. Mitre 100", true, {"Club", "Av. Mitre 100"}},
      {"heading past 500 characters", std::string(300, 'a') + "\r\n" + std::string(300, 'b'), true,
       {std::string(300, 'a'), std::string(198, 'b')}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.heading ? DetailPages::headingLines(c.text) : DetailPages::lines(c.text), c.lines) << c.name;
}

TEST(DetailPagesTest, ThePdfPrinterWritesTheGivenFile) {
  CurrentPrinter::set({});
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "detail-pages-test.pdf";
  // A file left by an earlier run would make the existence check below pass without anything being
  // printed.
  std::filesystem::remove(file);
  EXPECT_EQ(DetailPages::print(laidOut(12), "prueba", file.string(), 3), "");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace kantova::classlib
