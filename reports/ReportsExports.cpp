#include "reports/ReportsExports.h"

#include <mutex>
#include <string>

#include "platform/data/lib/WebBrowserLogin.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "reports/Formularios_Formulador.h"
#include "reports/Reportes.h"

namespace kantova::reports {

namespace {

std::string treeExport(const runtime::ExportArgs&) {
  Reportes();
  return {};
}

// The template by reference: the answer is an empty result, then the
// template as the editor leaves it (changed only by "&Aceptar").
std::string editorExport(const runtime::ExportArgs& args) {
  std::string text = args.empty() ? std::string() : args[0];
  Formularios_Formulador(text);
  return runtime::exportAnswer("", {text});
}

}  // namespace

void registerReportsExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(reportTreeWindow);
    runtime::WindowCatalog::add(templateEditorWindow);
    runtime::WindowCatalog::add(data::webBrowserLoginWindow);
  });
  table.add("REPORTES@F", treeExport);
  table.add("FORMULARIOS:FORMULADOR@FRsc", editorExport);
}

}  // namespace kantova::reports
