#include "reports/engine/ReportRun.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "dictionary/reports/TabReportesRecord.h"
#include "platform/classlib/report/StampPages.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/PdfPages.h"
#include "reports/engine/ReportOutputs.h"
#include "reports/engine/ReportPages.h"
#include "reports/engine/ReportPreview.h"
#include "reports/export/ExportFileName.h"

namespace kantova::reports {

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
  ReportPages pages(options.header, paperGeometry(options.paper, landscape),
                    options.olderLayout ? HeadingPlace::GroupHeader : HeadingPlace::PageHeader);
  pages.setSavedLayout(options.saved);
  loop_.run({.print = true,
             .exportCsv = options.exportCsv,
             .printFilter = options.printFilter || options.olderLayout,
             .output = &pages,
             .filterBeforeLayout = options.olderLayout});
  pages.finish();

  // The pages are numbered once the report has ended: only then is their
  // count known.
  const std::string folder = resolveExportFileName(".\\Paginas_Reporte");
  std::filesystem::remove_all(folder);
  pageFiles_ = pages.writePageFiles(folder);
  if (pageFiles_.size() != pages.pages().size()) return {};
  classlib::Report_StampPages(pageFiles_, static_cast<long>(pageFiles_.size()));
  std::vector<std::string> stamped;
  stamped.reserve(pageFiles_.size());
  for (const std::string& file : pageFiles_) stamped.push_back(readFile(file));

  if (options.showPreview && !showPreview(stamped)) return {};
  const PrintedReport report{pages.pages(), stamped, paperGeometry(options.paper, landscape)};
  switch (options.target) {
    case ReportTarget::Text: return writeTextReport(report);
    case ReportTarget::Html: return writeHtmlReport(report);
    case ReportTarget::Xml: return writeXmlReport(report);
    case ReportTarget::Pdf: return writePdfReport(report, resolveExportFileName(".\\Reporte.pdf"));
    case ReportTarget::Printer: return printReport(report, options.printer, options.copies);
  }
  return {};
}

}  // namespace kantova::reports
