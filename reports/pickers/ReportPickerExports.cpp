/*
 * Makes the two report pickers callable by export name, through wrappers that ignore the arguments
 * and return an empty string.
 */
#include "reports/pickers/ReportPickerExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "reports/pickers/SelectTab_Reportes2.h"
#include "reports/pickers/Tab_Reportes_Elegir_Grupo.h"

namespace kantova::reports {

namespace {

std::string groupPicker(const runtime::ExportArgs&) {
  Tab_Reportes_Elegir_Grupo();
  return {};
}

std::string rowPicker(const runtime::ExportArgs&) {
  SelectTab_Reportes2();
  return {};
}

}  // namespace

void registerReportPickerExports(runtime::ExportTable& table) {
  // The windows are catalogued once per process, while the exports go into each table passed in,
  // so a second table still receives both names.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(*kTabReportesElegirGrupo->frame.window);
    runtime::WindowCatalog::add(*kSelectTabReportes2->frame.window);
  });
  table.add("TAB_REPORTES:ELEGIR:GRUPO@F", groupPicker);
  table.add("SELECTTAB_REPORTES2@F", rowPicker);
}

}  // namespace kantova::reports
