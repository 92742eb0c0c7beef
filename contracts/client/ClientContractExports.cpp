#include "contracts/client/ClientContractExports.h"

#include <mutex>
#include <string>

#include "contracts/client/Contratos_Cli.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::contracts {

namespace {

std::string clientContractsExport(const runtime::ExportArgs& args) {
  Contratos_Cli(args.empty() ? 0 : runtime::Value(args[0]).toLong());
  return {};
}

}  // namespace

void registerClientContractExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(clientContractsWindow()); });
  table.add("CONTRATOS:CLI@Fl", clientContractsExport);
}

}  // namespace kantova::contracts
