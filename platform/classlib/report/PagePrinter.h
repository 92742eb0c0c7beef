#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/report/PageModel.h"

typedef struct _cairo_surface cairo_surface_t;

namespace kantova::classlib {

/// The picture of an image file as a Cairo surface (the caller destroys it):
/// a PNG file as it is, a picture in another format the image control reads
/// (JPEG, BMP...) turned into a PNG in memory. Null, with the reason in
/// `why`, when the file is missing or holds no picture.
cairo_surface_t* loadReportPicture(const std::string& file, std::string& why);

/// The document information a generated PDF carries, as a report procedure
/// sets it up: each item empty when the procedure gives none. The producer
/// is the drawing library's own.
struct PdfDocumentInfo {
  std::string title;
  std::string author;    ///< The library that made the report: "KANTOVA".
  std::string subject;   ///< The report procedure's name.
  std::string keywords;
  std::string creator;
};

/// Writes the trace line (standard error) of an image a report writer left
/// out: "KANTOVA: La imagen <file> quedó fuera del informe: <why>".
void traceSkippedImage(const std::string& file, std::string_view why);

/// Prints laid-out pages straight to the printer, as a report opened
/// without preview does: the pages are drawn into a PDF with Cairo in the
/// temporary folder and handed to the system's print spooler (`lp`) through
/// the runtime's launcher, from an argument vector. The current printer
/// (CurrentPrinter) is named to the spooler unless it is the "PDF" printer,
/// in which case the spooler's default destination takes the job.
class PagePrinter {
public:
  /// Draws the pages into `file`, one PDF page each, written whole or not at
  /// all (runtime::writeWhole): every write is checked, so a full disk
  /// leaves `file` as it was and is answered. Empty on success, else why the
  /// file could not be written. A PNG image is drawn as it is, a
  /// picture in another format the image control reads (JPEG, BMP...) once
  /// turned into a PNG in memory; an image file that is missing or holds no
  /// picture is left out with a trace line (traceSkippedImage), the rest of
  /// its page drawn.
  static std::string writePdf(const std::vector<PageModel>& pages, const std::string& file);
  /// The same, the file carrying the document information `info`.
  static std::string writePdf(const std::vector<PageModel>& pages, const std::string& file,
                              const PdfDocumentInfo& info);

  /// Prints the pages; `job` begins the name of the temporary PDF
  /// ("<job>-<pid>-<six random characters>.pdf"), created anew for each
  /// print and readable by its owner only.
  /// Empty on success, else why the pages were not printed (the PDF could
  /// not be written, the spooler could not be started or refused the job).
  /// The temporary file is removed once the spooler has taken it.
  static std::string print(const std::vector<PageModel>& pages, std::string_view job);

  /// Draws one page as a PNG picture at `pixelsPerMm`, white paper and all,
  /// the same drawing a PDF page gets: what the print preview shows. Empty
  /// on success, else why the page could not be drawn (`png` then empty).
  static std::string renderPng(const PageModel& page, double pixelsPerMm, std::string& png);

  /// The spooler's command line for a PDF file on the current printer.
  static std::vector<std::string> spoolerArguments(const std::string& pdf);
};

}  // namespace kantova::classlib
