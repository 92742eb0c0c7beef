#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/PagePrinter.h"
#include "platform/classlib/support/tests/TestDriver.h"

namespace kantova::classlib {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PageModel samplePage(const std::string& image = {}) {
  PageModel page;
  page.images.push_back({.file = image, .xMm = 10, .yMm = 10, .widthMm = 20, .heightMm = 20});
  page.texts.push_back({.xMm = 40, .yMm = 20, .text = "COMPROBANTE Ñandú", .points = 12, .bold = true});
  page.boxes.push_back({.xMm = 5, .yMm = 5, .widthMm = 200, .heightMm = 40});
  return page;
}

class PagePrinterTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("page_printer_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    CurrentPrinter::set({});
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(PagePrinterTest, EachModelBecomesOnePdfPageWhateverItsImage) {
  const fs::path notPng = folder_ / "logo.bmp";
  std::ofstream(notPng) << "BM not a png";
  struct Case {
    std::vector<PageModel> pages;
    const char* count;
  };
  const Case cases[] = {
      {{samplePage()}, "/Count 1"},
      {{samplePage(notPng.string())}, "/Count 1"},
      {{samplePage((folder_ / "missing.png").string())}, "/Count 1"},
      {{samplePage(), samplePage()}, "/Count 2"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    const fs::path file = folder_ / ("page" + std::to_string(n++) + ".pdf");
    EXPECT_EQ(PagePrinter::writePdf(c.pages, file.string()), "");
    const std::string pdf = readAll(file);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find(c.count), std::string::npos);
  }
}

TEST_F(PagePrinterTest, AFileThatCannotBeWrittenOrNoPageIsToldNotPrinted) {
  const std::string unwritable = (folder_ / "no-such-folder" / "page.pdf").string();
  EXPECT_NE(PagePrinter::writePdf({samplePage()}, unwritable).find("No se pudo escribir el archivo " + unwritable),
            std::string::npos);
  EXPECT_EQ(PagePrinter::writePdf({}, (folder_ / "empty.pdf").string()), "No hay páginas para imprimir.");
}

TEST_F(PagePrinterTest, TheSpoolerIsGivenTheCurrentPrinterUnlessItIsThePdfOne) {
  struct Case {
    const char* printer;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"", {"--", "/tmp/r.pdf"}},
      {"PDF", {"--", "/tmp/r.pdf"}},
      {"Oficina 2", {"-d", "Oficina 2", "--", "/tmp/r.pdf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    CurrentPrinter::set(c.printer);
    EXPECT_EQ(PagePrinter::spoolerArguments("/tmp/r.pdf"), c.args);
  }
}

TEST_F(PagePrinterTest, ASpoolerThatCannotStartIsAFailureAndLeavesNoFile) {
  testing::TestDriverScope driver;  // Its launcher starts nothing.
  const fs::path temp = fs::temp_directory_path() / ("Prueba-" + std::to_string(::getpid()) + ".pdf");
  const std::string why = PagePrinter::print({samplePage()}, "Prueba");
  EXPECT_EQ(why.rfind("No se pudo imprimir", 0), 0u) << why;
  EXPECT_FALSE(fs::exists(temp));
}

}  // namespace
}  // namespace kantova::classlib
