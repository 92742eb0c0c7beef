/*
 * Turns a finished report into an output file: plain text, HTML, XML or a PDF that may go on to a
 * printer. Text and HTML are built from the stamped page texts alone, while XML walks each page's
 * pieces and takes only the page number from the stamped text. Those three hand one complete
 * string to a shared writer. The pages must already be ended and numbered, because the XML footer
 * is found as the last stamped line. An empty result means failure.
 */
#include "reports/engine/ReportOutputs.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/runtime/base/WholeFile.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/PdfPages.h"
#include "reports/export/ExportFileName.h"

namespace kantova::reports {

namespace {

// A failed write is told to the user here, so callers just pass the empty list on.
std::vector<std::string> writeOne(const std::string& templateName, const std::string& contents) {
  const std::string file = resolveExportFileName(templateName);
  const std::string why = runtime::writeWholeFile(file, contents);
  if (!why.empty()) {
    runtime::message(why, "Error", runtime::MessageIcon::Exclamation);
    return {};
  }
  return {file};
}

// Works byte by byte in one pass, so an ampersand it has just written is not escaped again, and
// multibyte UTF-8 characters pass through unchanged.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The footer line of a stamped page: the prompt, the date, the time and the
// page's number text, split at their blanks.
struct FooterParts {
  std::string prompt;
  std::string date;
  std::string time;
  std::string page;
};

// The footer piece keeps the prompt, the date, the time and the page-number
// placeholder as its cells; the page's number text is what the stamped line
// holds past the piece's text before the placeholder.
FooterParts footerParts(const PagePiece& piece, const std::string& stamped) {
  FooterParts parts;
  // Without the four cells there is nothing to split by, so the whole stamped line counts as the
  // page text.
  if (piece.cells.size() < 4) {
    parts.page = stamped;
    return parts;
  }
  parts.prompt = piece.cells[0];
  parts.date = piece.cells[1];
  parts.time = piece.cells[2];
  // An empty fourth cell means the saved layout hides the page number.
  if (piece.cells[3].empty()) return parts;
  // Counted in bytes: a 60-byte piece line ending in a 20-byte placeholder gives 40, and the
  // number text starts at byte 40 of the stamped line. The min keeps the unsigned subtraction from
  // wrapping, and the size check below keeps substr from throwing on a shorter line.
  const std::size_t before = piece.line.size() - std::min(piece.line.size(), piece.cells[3].size());
  parts.page = stamped.size() > before ? stamped.substr(before) : std::string();
  const std::size_t start = parts.page.find_first_not_of(' ');
  parts.page = start == std::string::npos ? std::string() : parts.page.substr(start);
  while (!parts.page.empty() && parts.page.back() == ' ') parts.page.pop_back();
  return parts;
}

}  // namespace

// A closing newline adds no empty last line: "a\n\nb\n" gives "a", "" and "b". The XML footer
// relies on this when it takes the last line.
std::vector<std::string> pageLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

std::vector<std::string> writeTextReport(const PrintedReport& report) {
  std::string all;
  for (std::size_t i = 0; i < report.stampedTexts.size(); ++i) {
    if (i > 0) all += "\f";
    all += report.stampedTexts[i];
  }
  return writeOne(".\\Reporte.txt", all);
}

std::vector<std::string> writeHtmlReport(const PrintedReport& report) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"es\">\n<head><meta charset=\"utf-8\"><title>Reporte</title></head>\n"
                     "<body>\n";
  // The text goes inside a pre element because the columns are lined up with blanks, which HTML
  // would otherwise collapse.
  for (std::size_t i = 0; i < report.stampedTexts.size(); ++i)
    html += "<section class=\"pagina\" id=\"pagina" + std::to_string(i + 1) + "\">\n<pre>" +
            escaped(report.stampedTexts[i]) + "</pre>\n</section>\n";
  html += "</body>\n</html>\n";
  return writeOne(".\\Reporte.html", html);
}

std::vector<std::string> writeXmlReport(const PrintedReport& report) {
  // The root declares the four prefixes used by the elements below; without them a namespace-aware
  // parser would reject the file.
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<Reporte xmlns:Loc=\"urn:kantova:reporte:loc\" xmlns:TRPTB=\"urn:kantova:reporte:trptb\" "
                    "xmlns:GLO=\"urn:kantova:reporte:glo\" xmlns:TRPT=\"urn:kantova:reporte:trpt\">\n";
  for (std::size_t i = 0; i < report.pages.size() && i < report.stampedTexts.size(); ++i) {
    xml += " <Pagina numero=\"" + std::to_string(i + 1) + "\">\n";
    std::string header;
    // Set by a Header piece and cleared at the next Headings piece, so the joined header lines are
    // written once and a page with a hidden header gets no element.
    bool headerText = false;
    for (const PagePiece& piece : report.pages[i].pieces) {
      switch (piece.kind) {
        case PagePiece::Kind::Header:
          header += (header.empty() ? "" : "\n") + piece.line;
          headerText = true;
          break;
        case PagePiece::Kind::Headings:
          // Only the page header of the header editor's text is "Loc:Cabecera";
          // headings under a band's title have no element of their own.
          if (headerText) xml += "  <Loc:Cabecera>" + escaped(header) + "</Loc:Cabecera>\n";
          headerText = false;
          break;
        case PagePiece::Kind::OwnerHeader:
          xml += "  <GLO:Encabezado_Rpt>" + escaped(piece.line) + "</GLO:Encabezado_Rpt>\n";
          break;
        case PagePiece::Kind::ReportTitle:
          xml += "  <TRPT:Descripcion>" + escaped(piece.line) + "</TRPT:Descripcion>\n";
          break;
        case PagePiece::Kind::Filter: xml += "  <Loc:DescFiltro>" + escaped(piece.line) + "</Loc:DescFiltro>\n"; break;
        case PagePiece::Kind::BandTitle:
          xml += "  <TRPTB:Descripcion>" + escaped(piece.line) + "</TRPTB:Descripcion>\n";
          break;
        case PagePiece::Kind::Detail:
        case PagePiece::Kind::Totals: {
          const char* element = piece.kind == PagePiece::Kind::Detail ? "Detalle" : "Totales";
          xml += std::string("  <") + element + ">";
          // The number is the cell's position among the cells kept, not the layout's column
          // number. If only column 3 has a total, it is COL1 in Totales, though it may be COL3 in
          // Detalle.
          for (std::size_t c = 0; c < piece.cells.size(); ++c)
            xml += "<COL" + std::to_string(c + 1) + ">" + escaped(piece.cells[c]) + "</COL" + std::to_string(c + 1) + ">";
          xml += std::string("</") + element + ">\n";
          break;
        }
        case PagePiece::Kind::TotalLabels: break;
        case PagePiece::Kind::Footer: {
          // The page number is read from the stamped page, where it stands.
          const std::vector<std::string> lines = pageLines(report.stampedTexts[i]);
          // The footer is the last piece added when a page ends, so its line closes the page text.
          const FooterParts parts = footerParts(piece, lines.empty() ? std::string() : lines.back());
          xml += "  <ReportDatePrompt>" + escaped(parts.prompt) + "</ReportDatePrompt>\n";
          xml += "  <ReportDateStamp>" + escaped(parts.date) + "</ReportDateStamp>\n";
          xml += "  <ReportTimeStamp>" + escaped(parts.time) + "</ReportTimeStamp>\n";
          xml += "  <PaginaNdeX>" + escaped(parts.page) + "</PaginaNdeX>\n";
          break;
        }
      }
    }
    xml += " </Pagina>\n";
  }
  xml += "</Reporte>\n";
  return writeOne(".\\Reporte.xml", xml);
}

std::vector<std::string> printReport(const PrintedReport& report, const std::string& printer, int copies) {
  if (printer.empty() || printer == "PDF") return writePdfReport(report, resolveExportFileName(".\\Impresion.pdf"));
  // The process id gives processes printing at the same time different names to ask for.
  const std::string pdf = resolveExportFileName(".\\Impresion_" + std::to_string(::getpid()) + ".pdf");
  if (writePdfReport(report, pdf).empty()) return {};
  // Waiting is needed because the exit status is read next. A copy count below 1 is sent as 1.
  const runtime::LaunchResult result = runtime::launch(
      {.program = "lp", .args = {"-d", printer, "-n", std::to_string(copies < 1 ? 1 : copies), pdf}, .wait = true});
  // An exit status of zero means lp accepted the job, not that the paper has come out.
  if (!result.started || result.exitStatus != 0) {
    runtime::message("No se pudo imprimir en " + printer + ": " +
                         (result.error.empty() ? "lp terminó con " + std::to_string(result.exitStatus) : result.error),
                     "Error", runtime::MessageIcon::Exclamation);
    return {};
  }
  // The PDF handed to lp is left on disk and answered as the file written.
  return {pdf};
}

}  // namespace kantova::reports
