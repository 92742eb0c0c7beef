#include "clients/variants/ClientFormOutputs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/classlib/report/DetailPages.h"
#include "platform/classlib/report/PageModel.h"
#include "platform/classlib/report/PagePrinter.h"
#include "platform/classlib/report/ReportFiles.h"
#include "platform/classlib/report/RtfText.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/base/WholeFile.h"

namespace kantova::clients {

using classlib::readRtf;
using classlib::RtfLine;
using classlib::RtfRun;
using classlib::rtfPlainText;

namespace {

namespace fs = std::filesystem;

constexpr double kLeftMm = 15;
constexpr double kTopMm = 15;
constexpr double kPhotoMm = 30;
constexpr double kMmPerPoint = 25.4 / 72;
// The rich text's default tab stops: every half inch from the left margin.
constexpr double kTabMm = 12.7;

// The width a text takes at a size, estimated at half the size a character.
double estimatedWidthMm(const std::string& text, double points) {
  std::size_t characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;
  return static_cast<double>(characters) * points * kMmPerPoint * 0.5;
}

// A file of the printout, written whole or not at all: empty, or why not.
std::string writeFile(const fs::path& path, const std::string& contents) {
  return runtime::writeWholeFile(path.string(), contents);
}

// The three bands one under the other on an A4 page: the photo at the top
// left of the header when there is one, each line of text at its size.
classlib::PageModel pageOf(const PrintedForm& form) {
  classlib::PageModel page;
  double y = kTopMm;
  if (!form.photo.empty()) {
    page.images.push_back({.file = form.photo, .xMm = kLeftMm, .yMm = y, .widthMm = kPhotoMm, .heightMm = kPhotoMm});
    y += kPhotoMm + 4;
  }
  for (const std::string* band : {&form.header, &form.detail, &form.footer}) {
    for (const RtfLine& line : readRtf(*band)) {
      double size = 10;
      for (const RtfRun& run : line.runs) size = std::max(size, run.points);
      y += size * kMmPerPoint * 1.3;  // the line's leading
      double x = kLeftMm;
      // Each run in its look; a tab moves what follows it to the next tab
      // stop.
      for (const RtfRun& run : line.runs) {
        std::size_t from = 0;
        for (;;) {
          const std::size_t tab = run.text.find('\t', from);
          const std::string piece = run.text.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
          if (!piece.empty())
            page.texts.push_back({.xMm = x, .yMm = y, .text = piece, .points = run.points, .bold = run.bold,
                                  .italic = run.italic, .underline = run.underline});
          x += estimatedWidthMm(piece, run.points);
          if (tab == std::string::npos) break;
          x = kLeftMm + (std::floor((x - kLeftMm) / kTabMm) + 1) * kTabMm;
          from = tab + 1;
        }
      }
    }
    y += 4;
  }
  return page;
}

// The text output: the bands' lines, one band after the other.
std::string textOf(const PrintedForm& form) {
  std::string out;
  for (const std::string* band : {&form.header, &form.detail, &form.footer}) {
    out += rtfPlainText(readRtf(*band));
    out += "\r\n";
  }
  return out;
}

std::string htmlPage(const PrintedForm& form, const std::string& base) {
  std::string body;
  for (const std::string* band : {&form.header, &form.detail, &form.footer}) {
    body += "<div>";
    for (const RtfLine& line : readRtf(*band)) {
      body += "<p>";
      for (const RtfRun& run : line.runs) {
        std::string text = classlib::xmlEscaped(run.text);
        if (run.bold) text = "<b>" + text + "</b>";
        if (run.italic) text = "<i>" + text + "</i>";
        if (run.underline) text = "<u>" + text + "</u>";
        body += text;
      }
      body += "</p>";
    }
    body += "</div>\r\n";
  }
  const std::string image = form.photo.empty()
                                ? std::string()
                                : "<img src=\"../" + base + "_Images/" + fs::path(form.photo).filename().string() +
                                      "\">\r\n";
  return "<html><head><meta charset=\"utf-8\"><title>Formulario</title></head><body>\r\n"
         "<a href=\"Page_1.html\">First</a> <a href=\"Page_1.html\">Prior</a> <a href=\"Page_1.html\">Next</a> "
         "<a href=\"Page_1.html\">Last</a> Select Page\r\n" +
         image + body + "</body></html>\r\n";
}

}  // namespace

std::string clientFormPageText(const PrintedForm& form) { return classlib::DetailPages::text(pageOf(form)); }

bool formTargetNamed(const std::string& item, FormTarget& target) {
  const struct {
    const char* name;
    FormTarget target;
  } targets[] = {{"Impresora", FormTarget::Printer}, {"PDF", FormTarget::Pdf}, {"HTML", FormTarget::Html},
                 {"XML", FormTarget::Xml},           {"Texto", FormTarget::Text}};
  for (const auto& t : targets)
    if (item == t.name) {
      target = t.target;
      return true;
    }
  return false;
}

namespace {

// The document information the printout gives: its title, the library, the
// procedure as subject and keywords, no creator.
const classlib::PdfDocumentInfo kFormPdfInfo{.title = "Impresión del Formulario",
                                             .author = "KANTOVA",
                                             .subject = "Cliente:Form:Rpt",
                                             .keywords = "Cliente:Form:Rpt"};

}  // namespace

std::string clientFormFile(FormTarget target, const std::string& base) {
  switch (target) {
    case FormTarget::Printer: return classlib::reportFile(classlib::ReportTarget::Printer, base);
    case FormTarget::Pdf: return base + ".pdf";
    case FormTarget::Html: return base + ".html";
    case FormTarget::Xml: return base + ".xml";
    case FormTarget::Text: return base + ".txt";
  }
  return {};
}

std::string writeClientForm(const PrintedForm& form, FormTarget target, const std::string& base, int copies) {
  switch (target) {
    case FormTarget::Printer:
      // The "PDF" printer prints into "<base>.pdf", as every report's does;
      // another printer gets the page `copies` times.
      return classlib::writeReport({pageOf(form)}, classlib::ReportTarget::Printer, base, kFormPdfInfo, copies);
    case FormTarget::Pdf: return classlib::PagePrinter::writePdf({pageOf(form)}, base + ".pdf", kFormPdfInfo);
    case FormTarget::Text:
      return writeFile(base + ".txt", textOf(form));
    case FormTarget::Xml: {
      std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Formulario>\r\n";
      const std::pair<const char*, const std::string*> bands[] = {
          {"Loc:Cab", &form.header}, {"Loc:Det", &form.detail}, {"Loc:Pie", &form.footer}};
      for (const auto& [name, band] : bands)
        xml += std::string("<") + name + ">" + classlib::xmlEscaped(rtfPlainText(readRtf(*band))) +
               "</" + name + ">\r\n";
      xml += "</Formulario>\r\n";
      return writeFile(base + ".xml", xml);
    }
    case FormTarget::Html: {
      std::error_code error;
      fs::create_directories(base + "_Images", error);
      fs::create_directories(base + "_Files", error);
      if (error) return "No se pudo crear la carpeta de la página: " + runtime::systemReason(error);
      if (!form.photo.empty())
        fs::copy_file(form.photo, fs::path(base + "_Images") / fs::path(form.photo).filename(),
                      fs::copy_options::overwrite_existing, error);
      const std::string index = "<html><head><meta charset=\"utf-8\"><title>Formulario</title></head><body>"
                                "<a href=\"" + fs::path(base).filename().string() +
                                "_Files/Page_1.html\">Load Page</a></body></html>\r\n";
      if (std::string why = writeFile(fs::path(base + "_Files") / "Page_1.html",
                                      htmlPage(form, fs::path(base).filename().string()));
          !why.empty())
        return why;
      return writeFile(base + ".html", index);
    }
  }
  return {};
}

}  // namespace kantova::clients
