/*
 * Turns laid-out pages into files or print jobs. writeReport picks the route by target: XML, text
 * and HTML are built as whole strings in memory and go through writeFile, while PDF and printer
 * output go to PagePrinter. The functions that write answer with an empty string on success, so
 * the first non-empty answer is passed straight up. Whether the current printer is
 * CurrentPrinter::Default chooses between a file and a spooled job in writeReport, printPages and
 * reportFile alike, so the three tests have to stay in step.
 */
#include "platform/classlib/report/ReportFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/DetailPages.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/base/WholeFile.h"
#include "platform/runtime/settings/RuntimePath.h"
#include "platform/runtime/window/Services.h"

namespace kantova::classlib {

namespace {

namespace fs = std::filesystem;

// A control's name as an element name: the characters XML refuses in a name
// become "_", and a name that cannot start one gets a leading "_".
std::string elementName(const std::string& control) {
  // "?2nd item" loses its "?", becomes "2nd_item" in the loop and ends as "_2nd_item", since a
  // name cannot start with a digit.
  std::string name = control.empty() ? std::string("Texto") : control;
  // Dropped before the loop, which would otherwise turn the "?" into "_". A control named just "?"
  // is left empty here and ends as "_".
  if (name.front() == '?') name.erase(0, 1);
  for (char& c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept so that accented letters in UTF-8 stay whole; the unsigned value
    // also keeps isalnum within the range it is defined for.
    const bool allowed = std::isalnum(u) != 0 || c == '_' || c == ':' || c == '-' || c == '.' || u >= 0x80;
    if (!allowed) c = '_';
  }
  // The empty test comes first because front() on an empty string is undefined.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0 || name.front() == '-' ||
      name.front() == '.')
    name.insert(0, "_");
  return name;
}

std::string writeFile(const fs::path& path, const std::string& contents) {
  return runtime::writeWholeFile(path.string(), contents);
}

std::string xmlOf(const std::vector<PageModel>& pages) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Reporte>\r\n";
  int number = 0;
  for (const PageModel& page : pages) {
    xml += "<Pagina numero=\"" + std::to_string(++number) + "\">\r\n";
    for (const PageText& text : page.texts) {
      const std::string name = elementName(text.name);
      // The control's own value is preferred, and the text laid out on the page stands in when it
      // has none.
      xml += "<" + name + ">" + xmlEscaped(text.value.value_or(text.text)) + "</" + name + ">\r\n";
    }
    xml += "</Pagina>\r\n";
  }
  return xml + "</Reporte>\r\n";
}

std::string textOf(const std::vector<PageModel>& pages) {
  std::string out;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    if (n > 0) out += "\f";
    std::string page = DetailPages::text(pages[n]);
    // The step of 2 passes the CR LF just put in; a step of 1 would find the same line feed again
    // and never end. In "a\nb" the break at 1 is replaced and the search goes on at 3, the "b".
    for (std::size_t at = 0; (at = page.find('\n', at)) != std::string::npos; at += 2) page.replace(at, 1, "\r\n");
    out += page;
  }
  return out;
}

// `number` counts from 1. The links stop at the ends instead of leaving the range: of 3 pages,
// page 1 has itself as "Prior" and page 3 has itself as "Next".
std::string htmlPage(const PageModel& page, std::size_t number, std::size_t count, const std::string& images) {
  const std::string last = "Page_" + std::to_string(count) + ".html";
  const std::string prior = "Page_" + std::to_string(number > 1 ? number - 1 : 1) + ".html";
  const std::string next = "Page_" + std::to_string(number < count ? number + 1 : count) + ".html";
  std::string html = "<html><head><meta charset=\"utf-8\"><title>Page " + std::to_string(number) +
                     "</title></head><body>\r\n<a href=\"Page_1.html\">First</a> <a href=\"" + prior +
                     "\">Prior</a> <a href=\"" + next + "\">Next</a> <a href=\"" + last + "\">Last</a> Select Page";
  for (std::size_t n = 1; n <= count; ++n)
    html += " <a href=\"Page_" + std::to_string(n) + ".html\">" + std::to_string(n) + "</a>";
  html += "\r\n";
  // The page file lies in the "_Files" folder, so the path climbs one level to reach the images
  // folder beside it. Just the file name is used, the one writeHtml copies the image under.
  for (const PageImage& image : page.images)
    if (!image.file.empty())
      html += "<img src=\"../" + images + "/" + xmlEscaped(fs::path(image.file).filename().string()) + "\">\r\n";
  std::string text = DetailPages::text(page);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    html += "<p>" + xmlEscaped(text.substr(start, end - start)) + "</p>\r\n";
  return html + "</body></html>\r\n";
}

// The entry file comes last, so a page that fails returns before it is written; the folders,
// images and pages made until then stay on disk.
std::string writeHtml(const std::vector<PageModel>& pages, const std::string& base) {
  std::error_code error;
  const fs::path images = base + "_Images";
  const fs::path files = base + "_Files";
  fs::create_directories(images, error);
  // Tried only when the first folder was made, so that `error` still holds the first failure. A
  // folder that already exists is no error.
  if (!error) fs::create_directories(files, error);
  if (error) return "No se pudo crear la carpeta de las páginas: " + runtime::systemReason(error);
  const std::string imagesName = images.filename().string();
  for (std::size_t n = 0; n < pages.size(); ++n) {
    for (const PageImage& image : pages[n].images) {
      // An image that cannot be copied leaves the page without it, said in
      // the trace.
      std::error_code copy;
      // Overwriting lets a picture used on several pages, or left by an earlier run, be copied
      // again without failing.
      if (!image.file.empty() &&
          !fs::copy_file(image.file, images / fs::path(image.file).filename(), fs::copy_options::overwrite_existing,
                         copy))
        traceSkippedImage(image.file, copy.message());
    }
    if (std::string why = writeFile(files / ("Page_" + std::to_string(n + 1) + ".html"),
                                    htmlPage(pages[n], n + 1, pages.size(), imagesName));
        !why.empty())
      return why;
  }
  return writeFile(base + ".html", "<html><head><meta charset=\"utf-8\"></head><body><a href=\"" +
                                       files.filename().string() + "/Page_1.html\">Load Page</a></body></html>\r\n");
}

}  // namespace

// One pass over the input, so the ampersand of an entity just added is not escaped again. UTF-8
// sequences pass unchanged, as none of their bytes equals a reserved character.
std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<ReportTarget> askReportTarget() {
  // The "-" separator takes no number, so XML is 2 and not 3. A change in the menu's order has to
  // be made in these cases too.
  switch (runtime::popup("Impresora|-|XML|Texto|PDF|HTML")) {
    case 1: return ReportTarget::Printer;
    case 2: return ReportTarget::Xml;
    case 3: return ReportTarget::Text;
    case 4: return ReportTarget::Pdf;
    case 5: return ReportTarget::Html;
    default: return std::nullopt;
  }
}

std::string writeReport(const std::vector<PageModel>& pages, ReportTarget target, const std::string& base,
                        const PdfDocumentInfo& info, int copies) {
  // Refused before the target is looked at, so no empty file is made.
  if (pages.empty()) return "No hay páginas para imprimir.";
  switch (target) {
    case ReportTarget::Printer:
      if (CurrentPrinter::name() == CurrentPrinter::Default) return PagePrinter::writePdf(pages, base + ".pdf", info);
      // Zero or negative copies still print once. The first failure ends the loop, with the
      // earlier copies already handed over.
      for (int copy = 0; copy < std::max(copies, 1); ++copy)
        if (std::string why = PagePrinter::print(pages, fs::path(base).filename().string()); !why.empty()) return why;
      return {};
    case ReportTarget::Pdf: return PagePrinter::writePdf(pages, base + ".pdf", info);
    case ReportTarget::Xml: return writeFile(base + ".xml", xmlOf(pages));
    case ReportTarget::Text: return writeFile(base + ".txt", textOf(pages));
    case ReportTarget::Html: return writeHtml(pages, base);
  }
  return {};
}

std::string pdfPrinterFile(std::string_view job) {
  const fs::path folder = runtime::temporaryFolder() / "QueltoSoft";
  std::error_code error;
  // A folder that cannot be made shows when the file is written in it.
  fs::create_directories(folder, error);
  return (folder / (std::string(job) + ".pdf")).string();
}

PrintedPages printPages(const std::vector<PageModel>& pages, std::string_view job, int copies) {
  PrintedPages printed;
  // Set before printing because the path is also an argument of the call; for another printer it
  // stays empty.
  if (CurrentPrinter::name() == CurrentPrinter::Default) printed.file = pdfPrinterFile(job);
  printed.failure = DetailPages::print(pages, job, printed.file, copies);
  // Cleared on failure so that a caller never points the person to a file that was not written.
  if (!printed.failure.empty()) printed.file.clear();
  return printed;
}

void tellFileWritten(const std::string& file, const std::string& saved, bool warning) {
  const fs::path path(file);
  runtime::message(saved + "||Archivo Generado: " + path.filename().string() +
                       "|Carpeta Destino: " + path.parent_path().string() + "/",
                   "Reporte", warning ? runtime::MessageIcon::Exclamation : runtime::MessageIcon::Information);
}

// Repeats the extensions writeReport uses, so both change together. The printer is read at the
// time of the call: ask before the current printer is changed, or the answer may not match what
// was written.
std::string reportFile(ReportTarget target, const std::string& base) {
  switch (target) {
    case ReportTarget::Printer: return CurrentPrinter::name() == CurrentPrinter::Default ? base + ".pdf" : "";
    case ReportTarget::Pdf: return base + ".pdf";
    case ReportTarget::Xml: return base + ".xml";
    case ReportTarget::Text: return base + ".txt";
    case ReportTarget::Html: return base + ".html";
  }
  return {};
}

}  // namespace kantova::classlib
