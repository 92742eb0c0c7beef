/*
 * Checks that finished pages are written as XML, text, PDF or HTML, and that the user's choice in
 * the selector leads to the right one of these targets. The same small pages are written for each
 * target and the result is searched for the parts that matter. writeReport is given a path without
 * extension and adds what the target needs; it answers an empty text on success and the reason
 * otherwise. The fixture empties the printer's name first, so the printer target also ends in a
 * file that can be read.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/ReportFiles.h"
#include "platform/classlib/support/tests/TestDriver.h"

namespace kantova::classlib {
namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged, so the carriage returns and form feeds of the text target can be
// compared. A file that is not there reads as empty.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two named texts share one height and the third, lower one has no name. That covers the joining
// of texts into a line, the use of names as XML elements, and the general element that stands in
// when there is no name.
PageModel page(const std::string& member) {
  PageModel page;
  page.texts.push_back({.xMm = 10, .yMm = 10, .text = "SOCIO:", .name = "String1"});
  page.texts.push_back({.xMm = 30, .yMm = 10, .text = member, .name = "CLI:Razon_Social"});
  page.texts.push_back({.xMm = 10, .yMm = 20, .text = "sin nombre"});
  return page;
}

class ReportFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("report_files_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // With another printer current, the printer target would not end in the r.pdf that its case
    // reads.
    CurrentPrinter::set({});
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ReportFilesTest, EachTargetWritesItsFilesFromThePages) {
  const std::vector<PageModel> pages{page("Pérez <& Cía>"), page("Gómez")};
  const PdfDocumentInfo info{.title = "Resumen", .author = "KANTOVA", .subject = "Reporte_Cargos:RPT"};
  struct Case {
    ReportTarget target;
    const char* file;
    std::vector<std::string> holds;
  };
  // The first page's member holds characters that XML must escape and plain text must keep. In the
  // text file, texts of one height are joined by two blanks, lines end in CR LF, and a form feed
  // separates the pages.
  const Case cases[] = {
      {ReportTarget::Xml, "r.xml",
       {"<Pagina numero=\"1\">", "<CLI:Razon_Social>Pérez &lt;&amp; Cía&gt;</CLI:Razon_Social>",
        "<String1>SOCIO:</String1>", "<Texto>sin nombre</Texto>", "<Pagina numero=\"2\">"}},
      {ReportTarget::Text, "r.txt", {"SOCIO:  Pérez <& Cía>\r\nsin nombre\r\n\fSOCIO:  Gómez"}},
      {ReportTarget::Pdf, "r.pdf", {"%PDF", "/Count 2", "/Author (KANTOVA)", "/Subject (Reporte_Cargos:RPT)"}},
      {ReportTarget::Printer, "r.pdf", {"%PDF", "/Author (KANTOVA)"}},  // the "PDF" printer
      {ReportTarget::Html, "r_Files/Page_2.html",
       {"First", "Prior", "Next", "Last", "Select Page", "<p>SOCIO:  Gómez</p>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Emptied for each case, because two targets write r.pdf and the second could otherwise pass
    // on the file left by the first.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ASSERT_EQ(writeReport(pages, c.target, (folder_ / "r").string(), info), "");
    const std::string written = readAll(folder_ / c.file);
    for (const std::string& part : c.holds) EXPECT_NE(written.find(part), std::string::npos) << part << "\n" << written;
  }
  // These two checks read what the last case left behind, so the HTML case has to stay at the end
  // of the table.
  EXPECT_TRUE(fs::is_directory(folder_ / "r_Images"));
  EXPECT_NE(readAll(folder_ / "r.html").find("r_Files/Page_1.html"), std::string::npos);
}

TEST_F(ReportFilesTest, TheHtmlPagesCopyTheirPicturesAndTraceOneThatIsMissing) {
  const fs::path missing = folder_ / "no_existe.png";
  PageModel withPictures = page("Pérez");
  withPictures.images.push_back({.file = KANTOVA_FIXTURE_JPEG, .widthMm = 20, .heightMm = 20});
  // A missing picture follows one that exists: the first must be copied byte for byte under its
  // own name, the second only traced, and the report still succeeds.
  withPictures.images.push_back({.file = missing.string(), .widthMm = 20, .heightMm = 20});
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(writeReport({withPictures}, ReportTarget::Html, (folder_ / "r").string(), {}), "");
  const std::string trace = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(readAll(folder_ / "r_Images" / "Foto.jpg"), readAll(KANTOVA_FIXTURE_JPEG));
  EXPECT_FALSE(fs::exists(folder_ / "r_Images" / "no_existe.png"));
  EXPECT_EQ(trace.rfind("KANTOVA: La imagen " + missing.string() + " quedó fuera del informe: ", 0), 0u) << trace;
}

TEST_F(ReportFilesTest, TheSelectorOffersThePrinterThenTheGeneratorsAndMayBeLeft) {
  testing::TestDriverScope driver;
  struct Case {
    std::optional<std::string> item;
    std::optional<ReportTarget> target;
  };
  const Case cases[] = {{"Impresora", ReportTarget::Printer}, {"XML", ReportTarget::Xml},
                        {"Texto", ReportTarget::Text},        {"PDF", ReportTarget::Pdf},
                        {"HTML", ReportTarget::Html},         {std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    // The driver answers the next menu with this item; no value means that the user left the menu
    // without choosing, which must give no target rather than a default one.
    driver->queuePopup(c.item);
    EXPECT_EQ(askReportTarget(), c.target) << c.item.value_or("ninguna");
  }
  ASSERT_FALSE(driver->popups().empty());
  // The menu must offer the printer first, set apart from the file formats by the "-" entry. All
  // the cases see the same menu, so looking at the first is enough.
  EXPECT_EQ(driver->popups().front(), (std::vector<std::string>{"Impresora", "-", "XML", "Texto", "PDF", "HTML"}));
}

TEST_F(ReportFilesTest, AReportWithoutPagesOrAnUnwritableFileIsToldNotWritten) {
  EXPECT_EQ(writeReport({}, ReportTarget::Xml, (folder_ / "r").string(), {}), "No hay páginas para imprimir.");
  // The folder "no" does not exist, so opening the file fails. The message must name the full path
  // with the extension that was added, not the path as given.
  const std::string missing = (folder_ / "no" / "r").string();
  EXPECT_EQ(writeReport({page("A")}, ReportTarget::Text, missing, {}), "No se pudo escribir el archivo " + missing + ".txt: no existe el archivo o la carpeta");
}

}  // namespace
}  // namespace kantova::classlib
