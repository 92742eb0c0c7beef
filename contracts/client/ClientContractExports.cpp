#include "contracts/client/ClientContractExports.h"

#include <mutex>
#include <string>

#include "contracts/client/CambiarPeriodoContrato.h"
#include "contracts/client/Contratos_Cli.h"
#include "contracts/client/MediosPagos_Elegir.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::contracts {

namespace {

runtime::Long firstLong(const runtime::ExportArgs& args) {
  return args.empty() ? 0 : runtime::Value(args[0]).toLong();
}

std::string clientContractsExport(const runtime::ExportArgs& args) {
  Contratos_Cli(firstLong(args));
  return {};
}

std::string periodChangeExport(const runtime::ExportArgs& args) {
  CambiarPeriodoContrato(firstLong(args));
  return {};
}

std::string meansOfPaymentExport(const runtime::ExportArgs& args) {
  MediosPagos_Elegir(firstLong(args));
  return {};
}

}  // namespace

void registerClientContractExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(clientContractsWindow());
    runtime::WindowCatalog::add(periodChangeWindow());
    runtime::WindowCatalog::add(meansOfPaymentWindow());
  });
  table.add("CONTRATOS:CLI@Fl", clientContractsExport);
  table.add("CAMBIARPERIODOCONTRATO@Fl", periodChangeExport);
  table.add("MEDIOSPAGOS:ELEGIR@Fl", meansOfPaymentExport);
}

}  // namespace kantova::contracts
