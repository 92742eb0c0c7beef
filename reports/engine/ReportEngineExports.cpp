#include "reports/engine/ReportEngineExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "reports/engine/Reporte_Rpt.h"

namespace kantova::reports {

namespace {

std::string Reporte_Rpt_Export(const runtime::ExportArgs& args) {
  Reporte_Rpt(args.empty() ? std::string() : args[0]);
  return {};
}

}  // namespace

void registerReportEngineExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(dynamicReportWindow()); });
  table.add("REPORTE:RPT@Fsb", Reporte_Rpt_Export);
}

}  // namespace kantova::reports
