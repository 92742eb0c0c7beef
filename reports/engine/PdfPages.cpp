#include "reports/engine/PdfPages.h"

#include "platform/classlib/report/PagePrinter.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/ReportOutputs.h"

namespace kantova::reports {

std::vector<std::string> writePdfReport(const PrintedReport& report, const std::string& file) {
  // The pages as they are drawn, the same drawing the preview and the
  // printer get; a logo that cannot be drawn is left out with a trace line.
  const std::string why = classlib::PagePrinter::writePdf(
      drawnPages(report.pages, report.stampedTexts), file,
      {.title = report.title.empty() ? std::string("Reporte") : report.title, .author = "KANTOVA"});
  if (!why.empty()) {
    runtime::message(why, "Error", runtime::MessageIcon::Exclamation);
    return {};
  }
  return {file};
}

}  // namespace kantova::reports
