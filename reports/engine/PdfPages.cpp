#include "reports/engine/PdfPages.h"

#include "platform/classlib/report/PagePrinter.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/ReportOutputs.h"

namespace kantova::reports {

std::vector<std::string> writePdfReport(const PrintedReport& report, const std::string& file) {
  // The pages as they are drawn, the same drawing the preview and the
  // printer get; a logo that cannot be drawn is left out with a trace line.
  const std::vector<classlib::PageModel> pages = drawnPages(report.pages, report.stampedTexts);
  // Written whole or not at all: a file cut short is never left as the report.
  const std::string why = classlib::PagePrinter::writePdf(
      pages, file, {.title = report.title.empty() ? std::string("Reporte") : report.title, .author = "KANTOVA"});
  if (!why.empty()) {
    runtime::message(why, "Error", runtime::MessageIcon::Exclamation);
    return {};
  }
  return {file};
}

}  // namespace kantova::reports
