#include "vouchers/operations/CorrectionExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Cbte_CambiarCli.h"
#include "vouchers/operations/Cbte_Regenerar_SA.h"

namespace kantova::vouchers {

namespace {

std::string clientChangeExport(const runtime::ExportArgs&) {
  Cbte_CambiarCli();
  return {};
}

std::string previousBalanceExport(const runtime::ExportArgs&) {
  Cbte_Regenerar_SA();
  return {};
}

}  // namespace

void registerCorrectionExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(clientChangeWindow());
    runtime::WindowCatalog::add(previousBalanceWindow());
  });
  table.add("CBTE:CAMBIARCLI@F", clientChangeExport);
  table.add("CBTE:REGENERAR_SA@F", previousBalanceExport);
}

}  // namespace kantova::vouchers
