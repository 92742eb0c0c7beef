/*
 * Publishes the two report runs under their export names, through wrappers that pass on the first
 * argument and return an empty string, and catalogues their windows.
 */
#include "reports/engine/ReportEngineExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "reports/engine/Reporte_Rpt.h"
#include "reports/engine/Reporte_Rpt_Ant.h"

namespace kantova::reports {

namespace {

// Without arguments the run gets an empty string, since args[0] would not exist.
std::string Reporte_Rpt_Export(const runtime::ExportArgs& args) {
  Reporte_Rpt(args.empty() ? std::string() : args[0]);
  return {};
}

std::string Reporte_Rpt_Ant_Export(const runtime::ExportArgs& args) {
  Reporte_Rpt_Ant(args.empty() ? std::string() : args[0]);
  return {};
}

}  // namespace

void registerReportEngineExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  // The windows are catalogued once per process, while each table passed in gets both entries.
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(dynamicReportWindow);
    runtime::WindowCatalog::add(olderReportWindow);
  });
  table.add("REPORTE:RPT@Fsb", Reporte_Rpt_Export);
  table.add("REPORTE:RPT:ANT@Fsb", Reporte_Rpt_Ant_Export);
}

}  // namespace kantova::reports
