/*
 * Adapts five contract windows and reports to the export table, whose calls pass their arguments
 * as text. The wrappers convert what they need, run the window or report, and return an empty
 * string, so a caller learns nothing from the result. registerClientContractExports enters the
 * wrappers under their export names and adds the window descriptions to the catalogue.
 */
#include "contracts/client/ClientContractExports.h"

#include <mutex>
#include <string>

#include "contracts/client/CambiarPeriodoContrato.h"
#include "contracts/client/Contratos_Cli.h"
#include "contracts/client/Contrato_Rpt.h"
#include "contracts/client/Reporte_Cargos_Rpt.h"
#include "contracts/client/MediosPagos_Elegir.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/lists/QueueRows.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::contracts {

namespace {

// A call without arguments passes 0 on as the id, and further arguments are ignored.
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

std::string contractPrintoutExport(const runtime::ExportArgs&) {
  Contrato_Rpt();
  return {};
}

// The charges queue crosses the export table as rows of text, one a line
// with tab-separated fields in the queue's order.
std::string chargesReportExport(const runtime::ExportArgs& args) {
  // This queue fixes the field layout that addQueueRows fills. Without arguments the report still
  // runs, on no rows and with 0 as its second parameter.
  runtime::Queue charges = chargesReportQueue();
  if (!args.empty()) runtime::addQueueRows(charges, args[0]);
  Reporte_Cargos_RPT(charges, args.size() > 1 ? runtime::Value(args[1]).toLong() : 0);
  return {};
}

}  // namespace

void registerClientContractExports(runtime::ExportTable& table) {
  // The catalogue is shared by the whole process while the table is the caller's, so registering a
  // second table adds the exports again but not the windows.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(clientContractsWindow);
    runtime::WindowCatalog::add(periodChangeWindow);
    runtime::WindowCatalog::add(meansOfPaymentWindow);
    runtime::WindowCatalog::add(contractPrintoutWindow);
    runtime::WindowCatalog::add(chargesReportWindow);
  });
  table.add("CONTRATOS:CLI@Fl", clientContractsExport);
  table.add("CAMBIARPERIODOCONTRATO@Fl", periodChangeExport);
  table.add("MEDIOSPAGOS:ELEGIR@Fl", meansOfPaymentExport);
  table.add("CONTRATO:RPT@F", contractPrintoutExport);
  table.add("REPORTE_CARGOS:RPT@FBql", chargesReportExport);
}

}  // namespace kantova::contracts
