#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/report/PageModel.h"
#include "platform/classlib/report/PagePrinter.h"

namespace kantova::classlib {

/// Where a laid-out report goes: the printer or one of the class library's
/// generators, which write files.
enum class ReportTarget { Printer, Xml, Text, Pdf, Html };

/// The target selector: a popup menu of the printer and the generators in
/// the order reports register them ("Impresora|-|XML|Texto|PDF|HTML"),
/// through the driver, so that a scenario answers it with a `popup` line.
/// Nothing when no item was chosen.
std::optional<ReportTarget> askReportTarget();

/// The text with the characters XML reserves (& < > " ') written as their
/// entities, as an element's text or an attribute's value takes it.
std::string xmlEscaped(const std::string& text);

/// Writes laid-out pages to `target`, into files named after `base`:
/// - Printer: the "PDF" printer writes "<base>.pdf"; another printer gets the
///   pages `copies` times through PagePrinter;
/// - Pdf: "<base>.pdf", with the document information `info`;
/// - Xml: "<base>.xml", one "Pagina" element per page holding each text as an
///   element named after its control ("Texto" for one without a name), the
///   text escaped;
/// - Text: "<base>.txt", each page's lines (DetailPages::text), pages
///   separated by a form feed;
/// - Html: "<base>.html", which loads "<base>_Files/Page_1.html"; one page
///   file each, "Page_N.html", with the navigation texts "First", "Prior",
///   "Next", "Last" and "Select Page", and the images copied into
///   "<base>_Images".
/// Each file is written whole or not at all (runtime::writeWhole): a file
/// that could not be written whole is not left under its name.
/// Empty on success, else why the report was not written.
std::string writeReport(const std::vector<PageModel>& pages, ReportTarget target, const std::string& base,
                        const PdfDocumentInfo& info, int copies = 1);

/// The file the "PDF" printer prints `job` into when the pages have no file
/// of their own: "<job>.pdf" in the suite's folder "QueltoSoft" under the
/// user's temporary folder (runtime::temporaryFolder), where the reports'
/// files go; the folder is made when missing.
std::string pdfPrinterFile(std::string_view job);

/// Pages printed on the current printer: the file the "PDF" printer wrote
/// (empty for another printer), or why nothing was printed.
struct PrintedPages {
  std::string file;
  std::string failure;
};

/// Prints pages that have no file of their own (a text, a receipt) on the
/// current printer as the job `job`: the "PDF" printer writes them into
/// pdfPrinterFile(job), any other gets them `copies` times through
/// PagePrinter::print.
PrintedPages printPages(const std::vector<PageModel>& pages, std::string_view job, int copies = 1);

/// Tells the person where a file a printout wrote is: `saved` ("El reporte
/// se guardó en un archivo."), then the file's name after "Archivo Generado: "
/// and its folder after "Carpeta Destino: ", titled "Reporte"; with the
/// exclamation icon when `warning`, else the information one.
void tellFileWritten(const std::string& file, const std::string& saved, bool warning = false);

/// The file writeReport leaves for the person at `target` under `base`, the
/// one to tell him of: "<base>.pdf" for the "PDF" printer and the PDF
/// output, "<base>.xml", "<base>.txt" or "<base>.html" for the others;
/// empty for a printer, which keeps no file.
std::string reportFile(ReportTarget target, const std::string& base);

}  // namespace kantova::classlib
