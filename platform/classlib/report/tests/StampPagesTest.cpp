/*
 * Checks the numbering of finished pages, in which a placeholder of fixed length is overwritten
 * inside each page file. The number text is tested alone first, then written into real files in a
 * temporary folder and read back whole, so a change in length or in the neighbouring bytes would
 * show. A test driver collects the messages, which lets a test tell silent success from a reported
 * page. The current printer's name is checked at the end.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/StampPages.h"
#include "platform/classlib/support/tests/TestDriver.h"

namespace kantova::classlib {
namespace {

namespace fs = std::filesystem;
using testing::TestDriverScope;

class StampPagesTest : public ::testing::Test {
protected:
  // The process id keeps the folder apart from that of another run of the tests at the same time.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("stamp_pages_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Binary mode keeps the placeholder's offset and the file's length exactly as given. The
  // temporary stream is closed at the end of its statement, so the page is complete on disk before
  // its path is returned.
  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
};

TEST(PageNumberTextTest, EveryTextFillsTheSlotAndKeepsEveryDigit) {
  // Each text is 18 bytes long. "Página 100 de 100" takes 7 + 1 + 3 + 4 + 3 = 18 and just fits;
  // 99999 pages need 20 bytes even in the short form, so "99999/99999" is used with 7 blanks after
  // it.
  const std::pair<std::pair<long, long>, const char*> cases[] = {
      // "Página" is 7 bytes in UTF-8: one blank fewer than an 8-bit page has.
      {{1, 1}, "P\xC3\xA1gina 1 de 1    "},
      {{100, 100}, "P\xC3\xA1gina 100 de 100"},
      {{7, 120}, "P\xC3\xA1gina 7 de 120  "},
      // "Página 1000 de 1000" would be 20 bytes: the short form, never "de 100".
      {{1000, 1000}, "P\xC3\xA1g. 1000 de 1000"},
      {{99999, 99999}, "99999/99999       "},
  };
  for (const auto& [pages, text] : cases) {
    EXPECT_EQ(pageNumberText(pages.first, pages.second), text) << pages.first << " de " << pages.second;
    EXPECT_EQ(pageNumberText(pages.first, pages.second).size(), PagePlaceholderBytes);
  }
  // Even the shortest form would need 10 + 1 + 10 = 21 bytes, so the answer is empty.
  EXPECT_EQ(pageNumberText(1234567890, 1234567890), "") << "nothing fits: no digit is cut";
}

TEST_F(StampPagesTest, EachPageGetsItsNumberInPlace) {
  TestDriverScope driver;
  struct Case {
    const char* name;
    std::string before;  // bytes before the placeholder
    std::string after;
  };
  // In the second case the placeholder starts at byte 6995, so 5 of its bytes lie before byte 7000
  // and 13 after it. The third file is the placeholder and nothing else, with no byte on either
  // side.
  const Case cases[] = {
      {"one", "cabecera\n", "\npie"},
      // Straddling where a 7,000-byte record used to end.
      {"straddle", std::string(6995, 'x'), std::string(100, 'y')},
      {"last", "", ""},
  };
  std::vector<std::string> files;
  for (const Case& c : cases) files.push_back(write(c.name, c.before + std::string(PagePlaceholder) + c.after));
  EXPECT_TRUE(Report_StampPages(files, static_cast<long>(files.size())));
  // Page numbers start at 1 while the list starts at 0. The whole file is compared, so the text
  // around the placeholder must be intact too.
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(read(files[i]), cases[i].before + pageNumberText(static_cast<long>(i) + 1, 3) + cases[i].after)
        << cases[i].name;
  EXPECT_TRUE(driver->messages().empty());
}

TEST_F(StampPagesTest, OnlyThePagesFooterIsReplacedAndAPageWithoutOneStays) {
  TestDriverScope driver;
  // The first occurrence stands for body text that happens to look like the placeholder; only the
  // second, the footer's, may change.
  const std::string twice = std::string(PagePlaceholder) + "|" + std::string(PagePlaceholder);
  const std::vector<std::string> files = {write("twice", twice), write("none", "sin marcador")};
  EXPECT_TRUE(Report_StampPages(files, 2)) << "a page without a placeholder is whole";
  EXPECT_EQ(read(files[0]), std::string(PagePlaceholder) + "|" + pageNumberText(1, 2));
  EXPECT_EQ(read(files[1]), "sin marcador");
}

TEST_F(StampPagesTest, AnUnopenablePageIsToldOnceAndTheNextIsStillNumbered) {
  TestDriverScope driver;
  // The page that fails comes first, so the test shows that the loop goes on after it and that the
  // next page keeps its own number, 2, instead of moving up.
  const std::vector<std::string> files = {(folder_ / "missing").string(),
                                          write("second", std::string(PagePlaceholder))};
  EXPECT_FALSE(Report_StampPages(files, 2)) << "a page left unnumbered";
  // The message is read by index next, so the test must stop here if none was given.
  ASSERT_EQ(driver->messages().size(), 1u);
  EXPECT_EQ(driver->messages()[0].text,
            "Error: no existe el archivo o la carpeta|No puede abrirse la pagina:1");
  EXPECT_EQ(driver->messages()[0].title, "Preview");
  EXPECT_EQ(read(files[1]), pageNumberText(2, 2));
}

TEST_F(StampPagesTest, AThousandPagesAreNumberedToTheLast) {
  TestDriverScope driver;
  std::vector<std::string> files;
  for (int i = 1; i <= 1000; ++i) files.push_back(write(std::to_string(i), "p" + std::string(PagePlaceholder)));
  Report_StampPages(files, 1000);
  // The form is chosen page by page: "Página 1 de 1000" takes 17 bytes and gets one blank, while
  // page 1000 would need 20 and falls back to the short form.
  EXPECT_EQ(read(files[0]), "pP\xC3\xA1gina 1 de 1000 ");
  EXPECT_EQ(read(files[999]), "pP\xC3\xA1g. 1000 de 1000");
  EXPECT_TRUE(driver->messages().empty());
}

// The name is shared by the whole process, so the first check holds only if no earlier test left a
// printer set, and the last step puts back the PDF printer for those that follow.
TEST(CurrentPrinterTest, AnEmptyNameRestoresThePdfPrinter) {
  EXPECT_EQ(CurrentPrinter::name(), "PDF");
  CurrentPrinter::set("Laser");
  EXPECT_EQ(CurrentPrinter::name(), "Laser");
  CurrentPrinter::set("");
  EXPECT_EQ(CurrentPrinter::name(), "PDF");
}

}  // namespace
}  // namespace kantova::classlib
