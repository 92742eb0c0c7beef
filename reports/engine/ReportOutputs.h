#pragma once

#include <string>
#include <vector>

#include "reports/engine/ReportPages.h"

namespace kantova::reports {

/// A printed report once its pages are numbered: the pages' pieces, the
/// stamped texts of their page files and the paper.
struct PrintedReport {
  const std::vector<ReportPage>& pages;
  const std::vector<std::string>& stampedTexts;
  PaperGeometry paper;
  /// The report's title, which the PDF file carries; empty for "Reporte".
  std::string title;
};

/// The text output: every page into one file "Reporte.txt" (pages separated
/// by a form feed). Each writer answers the files it wrote, or nothing after
/// telling why it could not.
std::vector<std::string> writeTextReport(const PrintedReport& report);
/// The HTML output: one file "Reporte.html", one section per page.
std::vector<std::string> writeHtmlReport(const PrintedReport& report);
/// The XML output: one file "Reporte.xml", every page in it, the static
/// pieces under their element names ("Loc:Cabecera", "Loc:DescFiltro",
/// "TRPTB:Descripcion", "ReportDatePrompt", "ReportDateStamp",
/// "ReportTimeStamp", "PaginaNdeX").
std::vector<std::string> writeXmlReport(const PrintedReport& report);
/// Prints on a printer: the "PDF" printer writes "Impresion.pdf" into the
/// export folder; another printer gets the pages as a PDF through the
/// system's "lp", when there is one.
std::vector<std::string> printReport(const PrintedReport& report, const std::string& printer, int copies);

/// The lines of a stamped page text.
std::vector<std::string> pageLines(const std::string& text);

}  // namespace kantova::reports
