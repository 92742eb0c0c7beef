#include "reports/engine/PdfPages.h"

#include "platform/classlib/report/PagePrinter.h"
#include "platform/runtime/window/Services.h"
#include "reports/engine/ReportOutputs.h"

namespace kantova::reports {

std::vector<std::string> writePdfReport(const PrintedReport& report, const std::string& file) {
  // The pages as they are drawn, the same drawing the preview and the
  // printer get; a logo that cannot be drawn is left out with a trace line.
  const std::vector<classlib::PageModel> pages = drawnPages(report.pages, report.stampedTexts);
  const std::string why = writeWhole(file, [&](const std::string& temp) {
    std::string failed = classlib::PagePrinter::writePdf(
        pages, temp, {.title = report.title.empty() ? std::string("Reporte") : report.title, .author = "KANTOVA"});
    // The reason names the file the person knows, not the one of the run.
    if (const std::size_t at = failed.find(temp); at != std::string::npos) failed.replace(at, temp.size(), file);
    return failed;
  });
  if (!why.empty()) {
    runtime::message(why, "Error", runtime::MessageIcon::Exclamation);
    return {};
  }
  return {file};
}

}  // namespace kantova::reports
