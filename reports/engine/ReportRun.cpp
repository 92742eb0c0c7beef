#include "reports/engine/ReportRun.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "dictionary/reports/TabReportesRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/classlib/report/ReportFiles.h"
#include "platform/classlib/report/StampPages.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/DynamicLayout.h"
#include "reports/engine/PdfPages.h"
#include "reports/engine/ReportOutputs.h"
#include "reports/engine/ReportPages.h"
#include "reports/engine/ReportPreview.h"
#include "reports/engine/Reporte_Rpt_Ant.h"
#include "reports/export/ExportFileName.h"

namespace kantova::reports {

namespace {

// A numbered page file as numbering left it; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

// The page files of one printed run live in a folder of the run's own
// beside the exports ("Paginas_Reporte_" and six letters, made by mkdtemp
// with the user's rights only), so that two runs of one user at the same
// moment never write, empty or number each other's pages. The folder goes
// when the run ends, however it ends.
class RunPagesFolder {
public:
  RunPagesFolder() {
    std::string name = resolveExportFileName(".\\Paginas_Reporte_XXXXXX");
    if (::mkdtemp(name.data()) == nullptr) {
      runtime::message("No se pudo crear la carpeta de las páginas del reporte " + name + ": " +
                           runtime::systemReason(errno),
                       "Error", runtime::MessageIcon::Exclamation);
      return;
    }
    folder_ = std::move(name);
  }
  ~RunPagesFolder() {
    if (folder_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
    // Left behind it harms no other run; the trace says where it stays.
    if (error)
      frame::DebugTrace("No se pudo borrar la carpeta de páginas " + folder_ + ": " + runtime::systemReason(error));
  }
  RunPagesFolder(const RunPagesFolder&) = delete;
  RunPagesFolder& operator=(const RunPagesFolder&) = delete;

  /// Empty when the folder could not be made (which was told).
  const std::string& path() const { return folder_; }

private:
  std::string folder_;
};

// Tells the person where each file the report went to is; a report that
// lacks the rows of a refused band (already told) is not told as whole.
void tellWritten(const std::vector<std::string>& files, bool bandFailed) {
  const std::string saved = bandFailed ? "El reporte se guardó en un archivo, incompleto: le faltan las filas de las "
                                         "bandas cuya consulta falló."
                                       : "El reporte se guardó en un archivo.";
  for (const std::string& file : files) classlib::tellFileWritten(file, saved, bandFailed);
}

}  // namespace

std::optional<ReportTarget> targetNamed(std::string_view item) {
  const std::string name = runtime::upper(runtime::trim(item));
  if (name == "IMPRESORA") return ReportTarget::Printer;
  if (name == "PDF") return ReportTarget::Pdf;
  if (name == "HTML") return ReportTarget::Html;
  if (name == "XML") return ReportTarget::Xml;
  if (name == "TEXTO") return ReportTarget::Text;
  return std::nullopt;
}

ReportRun::ReportRun(std::string reportId, const ExportList& exportList, AsciiExportClass& csv)
    : reportId_(reportId), loop_(std::move(reportId), exportList, csv) {}

void ReportRun::exportOnly(const std::string&) { loop_.run({.print = false, .exportCsv = true}); }

std::vector<std::string> ReportRun::printed(const ReportOptions& options) {
  const bool landscape = dictionary::TRPT.Flag_Apaisado.get() != 0;
  // The paper, orientation and margins the report layout keeps (the
  // installation's saved ones) unless the window chose a paper.
  const frame::ReportLayout& layout = options.saved.layout() != nullptr ? *options.saved.layout()
                                      : options.olderLayout             ? olderReportLayout()
                                                                        : dynamicReportLayout();
  const PaperGeometry geometry = pageGeometry(options.paper, landscape, layout);
  ReportPages pages(options.header, geometry,
                    options.olderLayout ? HeadingPlace::GroupHeader : HeadingPlace::PageHeader);
  pages.setSavedLayout(options.saved);
  loop_.run({.print = true,
             .exportCsv = options.exportCsv,
             .printFilter = options.printFilter || options.olderLayout,
             .output = &pages,
             .filterBeforeLayout = options.olderLayout});
  pages.finish();

  // The pages are numbered once the report has ended: only then is their
  // count known. A page that could not be written, numbered or read back
  // was told, and the report is not offered as whole.
  std::vector<std::string> stamped;
  {
    const RunPagesFolder folder;
    if (folder.path().empty()) return {};
    const std::vector<std::string> files = pages.writePageFiles(folder.path());
    if (files.size() != pages.pages().size()) return {};
    if (!classlib::Report_StampPages(files, static_cast<long>(files.size()))) return {};
    stamped.reserve(files.size());
    for (const std::string& file : files) {
      std::optional<std::string> text = readFile(file);
      if (!text) {
        runtime::message("No se pudo leer la página " + std::to_string(stamped.size() + 1) + " en " + file,
                         "Error", runtime::MessageIcon::Exclamation);
        return {};
      }
      stamped.push_back(std::move(*text));
    }
  }

  // The preview shows the pages as they will print.
  if (options.showPreview && !showPreview(drawnPages(pages.pages(), stamped))) return {};
  const PrintedReport report{pages.pages(), stamped, geometry,
                             std::string(runtime::clip(dictionary::TRPT.Descripcion.get()))};
  std::vector<std::string> written;
  switch (options.target) {
    case ReportTarget::Text:
      written = writeTextReport(report);
      break;
    case ReportTarget::Html:
      written = writeHtmlReport(report);
      break;
    case ReportTarget::Xml:
      written = writeXmlReport(report);
      break;
    case ReportTarget::Pdf:
      written = writePdfReport(report, resolveExportFileName(".\\Reporte.pdf"));
      break;
    case ReportTarget::Printer:
      written = printReport(report, options.printer, options.copies);
      // Only the "PDF" printer leaves a file for the person.
      if (!options.printer.empty() && options.printer != "PDF") return written;
      break;
  }
  tellWritten(written, loop_.bandFailed());
  return written;
}

}  // namespace kantova::reports
