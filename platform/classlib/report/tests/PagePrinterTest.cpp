/*
 * Checks the way from page models to paper: the PDF written from them, the PNG drawn for the
 * preview, and the print job handed to the spooler. PDFs are checked by searching their raw bytes
 * for known marks, and pictures by their header or by comparing two drawings. Launches go to a
 * test driver, so no real printer is used. The current printer is shared by the whole process,
 * which is why the fixture resets it after each test.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/classlib/image/ImageControl.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/PagePrinter.h"
#include "platform/classlib/support/tests/TestDriver.h"

namespace kantova::classlib {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written, which PDF and PNG checks need. A file that cannot be
// opened reads as an empty string, so the searches for a mark in it then fail.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One picture, one text and one box, so a page still has something to draw when its picture is
// left out. With no argument the picture's file name is empty, which must not stop the page from
// being written.
PageModel samplePage(const std::string& image = {}) {
  PageModel page;
  page.images.push_back({.file = image, .xMm = 10, .yMm = 10, .widthMm = 20, .heightMm = 20});
  page.texts.push_back({.xMm = 40, .yMm = 20, .text = "COMPROBANTE Ñandú", .points = 12, .bold = true});
  page.boxes.push_back({.xMm = 5, .yMm = 5, .widthMm = 200, .heightMm = 40});
  return page;
}

class PagePrinterTest : public ::testing::Test {
protected:
  // The process id in the folder's name keeps test programs running at the same time out of each
  // other's files.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("page_printer_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  // A printer name set by one test would otherwise still be current in the next, and would change
  // the arguments given to the spooler.
  void TearDown() override {
    CurrentPrinter::set({});
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(PagePrinterTest, EachModelBecomesOnePdfPageWhateverItsImage) {
  const fs::path notPng = folder_ / "logo.bmp";
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // text is on disk before the file is used as a picture.
  std::ofstream(notPng) << "BM not a png";
  struct Case {
    std::vector<PageModel> pages;
    const char* count;
  };
  // No picture named, a file that is not a picture, a file that does not exist, and two pages: a
  // picture that cannot be used must cost neither its page nor the whole document.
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
    const std::string pdf = readFile(file);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // file begins with the mark.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find(c.count), std::string::npos);
  }
}

TEST_F(PagePrinterTest, APictureInAnyReadableFormatIsDrawnAndOneThatCannotBeIsTraced) {
  // The PNG and the bitmap are the photo written again by the image control.
  ImageControl photo;
  // The later steps need these files, so a failure here ends the test instead of showing up as a
  // wrong trace further down.
  ASSERT_TRUE(photo.LoadFile(KANTOVA_FIXTURE_JPEG));
  const fs::path png = folder_ / "foto.png";
  const fs::path bmp = folder_ / "foto.bmp";
  ASSERT_TRUE(photo.SaveFile(png.string(), ImageControl::kPng));
  ASSERT_TRUE(photo.SaveFile(bmp.string(), ImageControl::kBitmap));
  const fs::path text = folder_ / "foto.jpg";
  std::ofstream(text) << "no es una foto";
  const fs::path missing = folder_ / "no_existe.jpg";
  struct Case {
    std::string file;
    bool drawn;
    const char* trace;
  };
  // A folder exists but is no picture, so it gets the same reason as a text file with a picture's
  // extension; only a path that leads nowhere is told as missing.
  const Case cases[] = {
      {png.string(), true, ""},
      {KANTOVA_FIXTURE_JPEG, true, ""},
      {bmp.string(), true, ""},
      {missing.string(), false, "el archivo no existe"},
      {text.string(), false, "el archivo no es una imagen"},
      {folder_.string(), false, "el archivo no es una imagen"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = folder_ / ("picture" + std::to_string(n++) + ".pdf");
    ::testing::internal::CaptureStderr();
    // Standard error is captured around this call alone, so the trace compared below holds just
    // what writing this page said. A picture left out is not a failure: the answer is still empty.
    EXPECT_EQ(PagePrinter::writePdf({samplePage(c.file)}, file.string()), "");
    const std::string trace = ::testing::internal::GetCapturedStderr();
    const std::string pdf = readFile(file);
    EXPECT_EQ(pdf.find("/Subtype /Image") != std::string::npos, c.drawn);
    // The rest of the page is drawn either way.
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
    // The whole trace is compared, so a drawn picture must be silent and one left out must give
    // exactly one line with its path and reason.
    if (c.drawn)
      EXPECT_EQ(trace, "");
    else
      EXPECT_EQ(trace, "KANTOVA: La imagen " + c.file + " quedó fuera del informe: " + c.trace + "\n");
  }
}

TEST_F(PagePrinterTest, ThePdfCarriesTheDocumentInformationGivenAndNoOther) {
  const fs::path withInfo = folder_ / "info.pdf";
  ASSERT_EQ(PagePrinter::writePdf({samplePage()}, withInfo.string(),
                                  {.title = "Resumen de Cargos", .author = "KANTOVA", .subject = "Reporte_Cargos:RPT",
                                   .keywords = "Reporte_Cargos:RPT"}),
            "");
  const std::string pdf = readFile(withInfo);
  for (const char* item : {"/Title (Resumen de Cargos)", "/Author (KANTOVA)", "/Subject (Reporte_Cargos:RPT)",
                           "/Keywords (Reporte_Cargos:RPT)"})
    EXPECT_NE(pdf.find(item), std::string::npos) << item;
  // No creator was given, so the item must be absent and not present with an empty value. The
  // plain file below checks the same for the author when no information is given at all.
  EXPECT_EQ(pdf.find("/Creator"), std::string::npos);
  const fs::path plain = folder_ / "plain.pdf";
  ASSERT_EQ(PagePrinter::writePdf({samplePage()}, plain.string()), "");
  EXPECT_EQ(readFile(plain).find("/Author"), std::string::npos);
}

TEST_F(PagePrinterTest, AFileThatCannotBeWrittenOrNoPageIsToldNotPrinted) {
  // The parent folder is never created, which makes the file impossible to open even for a user
  // with full rights.
  const std::string unwritable = (folder_ / "no-such-folder" / "page.pdf").string();
  EXPECT_NE(PagePrinter::writePdf({samplePage()}, unwritable).find("No se pudo escribir el archivo " + unwritable),
            std::string::npos);
  EXPECT_EQ(PagePrinter::writePdf({}, (folder_ / "empty.pdf").string()), "No hay páginas para imprimir.");
}

// The preview's picture of a page is a PNG of the paper at the density
// asked, portrait or landscape, whatever the page holds.
TEST_F(PagePrinterTest, APageIsDrawnAsAPictureOfItsPaper) {
  // Reads a four-byte number with its highest byte first, as PNG stores them: 00 00 01 A4 gives 1
  // * 256 + 164 = 420. The cast matters where char is signed, because a byte such as A4 would
  // otherwise widen to a negative number and set all the higher bits.
  auto bigEndian = [](const std::string& png, std::size_t at) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) n = n << 8 | static_cast<unsigned char>(png[at + i]);
    return n;
  };
  PageModel landscape = samplePage();
  // Landscape is just the paper's two measures exchanged; the model has no separate flag set here.
  std::swap(landscape.widthMm, landscape.heightMm);
  landscape.texts.push_back({.xMm = 10,
                             .yMm = 60,
                             .text = "Importe muy largo para su columna",
                             .widthMm = 15,
                             .align = TextAlign::Right,
                             .font = "Courier New",
                             .color = {255, 0, 0}});
  landscape.boxes.push_back(
      {.xMm = 5, .yMm = 50, .widthMm = 100, .heightMm = 6, .fill = runtime::Rgb{230, 230, 230}});
  landscape.lines.push_back({.x1Mm = 5, .y1Mm = 200, .x2Mm = 290, .y2Mm = 200});
  // The density is in pixels per millimetre: 210 x 297 mm at 2 gives 420 x 594, and the landscape
  // page at 4 gives 297 * 4 = 1188 by 210 * 4 = 840.
  const struct {
    PageModel page;
    double density;
    std::uint32_t width;
    std::uint32_t height;
  } cases[] = {{samplePage(), 2, 420, 594}, {landscape, 4, 1188, 840}};
  for (const auto& c : cases) {
    std::string png;
    ASSERT_EQ(PagePrinter::renderPng(c.page, c.density, png), "");
    // A PNG has an 8-byte signature, then the header chunk's length and type in 4 bytes each, so
    // the width is at byte 16 and the height at 20. The size is checked first so that these reads
    // stay inside the string.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(bigEndian(png, 16), c.width);
    EXPECT_EQ(bigEndian(png, 20), c.height);
  }
}

// A line's carriage return (a text written with CR LF) or another control
// character prints as nothing, never as a box; a tab prints as a blank.
TEST_F(PagePrinterTest, ControlCharactersPrintAsNothing) {
  // Page, position and density are the same for each call, so two results can differ only because
  // of the text, and comparing the PNG bytes compares what was drawn. EXPECT is used because
  // ASSERT cannot return from a function that gives back a value.
  auto drawn = [](const std::string& line) {
    PageModel page;
    page.texts.push_back({.xMm = 20, .yMm = 20, .text = line, .points = 10});
    std::string png;
    EXPECT_EQ(PagePrinter::renderPng(page, 4, png), "");
    return png;
  };
  const std::string plain = drawn("Comprobantes del Día");
  for (const char* line : {"Comprobantes del Día\r", "Comprobantes\x01 del Día\x7f", "\rComprobantes del Día"})
    EXPECT_EQ(drawn(line), plain) << line;
  EXPECT_EQ(drawn("Comprobantes\tdel Día"), drawn("Comprobantes del Día"));
  // One more full stop must change the picture; without this check, the equalities above would
  // also hold if no text were drawn at all.
  EXPECT_NE(drawn("Comprobantes del Día."), plain);
}

TEST_F(PagePrinterTest, TheSpoolerIsGivenTheCurrentPrinterUnlessItIsThePdfOne) {
  struct Case {
    const char* printer;
    std::vector<std::string> args;
  };
  // An empty name and "PDF" both leave out the destination, so the spooler uses its own default. A
  // name with a blank stays one argument, and "--" ends the options so that the file cannot be
  // taken for one.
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
  const std::string why = PagePrinter::print({samplePage()}, "Prueba");
  EXPECT_EQ(why.rfind("No se pudo imprimir", 0), 0u) << why;
  const std::vector<runtime::LaunchRequest> launches = driver->launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].program, "lp");
  // The file is the last argument. It must be gone although the launch failed, so the clean-up may
  // not depend on the spooler having started.
  EXPECT_FALSE(fs::exists(launches[0].args.back()));
}

TEST_F(PagePrinterTest, EachPrintHandsTheSpoolerAFileOfItsOwnReadableOnlyByItsOwner) {
  testing::TestDriverScope driver;
  struct Seen {
    std::string file;
    bool regular = false;
    fs::perms perms = fs::perms::unknown;
    bool pdf = false;
  };
  std::vector<Seen> seen;
  // The file has to be examined inside the launch, the only moment at which it is sure to exist:
  // print must have removed it by the time it returns.
  driver->onLaunch([&seen](const runtime::LaunchRequest& request) {
    const fs::path file = request.args.back();
    // symlink_status does not follow links, so a link to a regular file would be seen as a link
    // and fail the check below.
    const fs::file_status status = fs::symlink_status(file);
    seen.push_back({file.string(), fs::is_regular_file(status), status.permissions() & fs::perms::all,
                    readFile(file).rfind("%PDF", 0) == 0});
    // A started program with exit status 0 stands for a spooler that took the job, which print
    // must answer with an empty text.
    return runtime::LaunchResult{.started = true, .exitStatus = 0};
  });
  // Two receipts of the same job, as two windows of the program would print
  // them: neither may take or remove the other's file.
  EXPECT_EQ(PagePrinter::print({samplePage()}, "Prueba"), "");
  EXPECT_EQ(PagePrinter::print({samplePage()}, "Prueba"), "");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].file, seen[1].file);
  // The file lies in the system's temporary folder, named after the job plus a part that differs
  // per call, with read and write rights for the owner and none for anyone else.
  for (const Seen& s : seen) {
    SCOPED_TRACE(s.file);
    EXPECT_EQ(fs::path(s.file).parent_path(), fs::temp_directory_path());
    EXPECT_EQ(fs::path(s.file).filename().string().rfind("Prueba-", 0), 0u);
    EXPECT_EQ(fs::path(s.file).extension(), ".pdf");
    EXPECT_TRUE(s.regular);
    EXPECT_EQ(s.perms, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(s.pdf);
    EXPECT_FALSE(fs::exists(s.file));
  }
}

}  // namespace
}  // namespace kantova::classlib
