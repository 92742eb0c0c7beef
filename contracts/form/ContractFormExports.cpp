/*
 * Makes the contract form's windows callable by name. Each wrapper adapts the table's text
 * arguments to the function that opens its window, and returns an empty text, so a caller learns
 * nothing from the return value. Registration also puts the window descriptions in the shared
 * catalogue.
 */
#include "contracts/form/ContractFormExports.h"

#include <mutex>
#include <string>

#include "contracts/form/Contratos_Ficha.h"
#include "contracts/form/Contratos_Horarios_Asignar.h"
#include "contracts/form/Contratos_Prod_Formula.h"
#include "contracts/form/Contratos_Programas_Horarios_Ficha.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::contracts {

namespace {

std::string programmeExport(const runtime::ExportArgs& args) {
  // Arguments arrive as texts: "12" becomes 12, and a call without any passes 0.
  Contratos_Horarios_Asignar(args.empty() ? 0 : runtime::Value(args[0]).toLong());
  return {};
}

std::string contractExport(const runtime::ExportArgs&) {
  Contratos_Ficha();
  return {};
}

std::string programmeRowExport(const runtime::ExportArgs&) {
  Contratos_Programas_Horarios_Ficha();
  return {};
}

}  // namespace

void registerContractFormExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  // The catalogue is filled once per process, while the names below are added to whichever table
  // each call brings.
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(contractWindow);
    runtime::WindowCatalog::add(programmeWindow);
    runtime::WindowCatalog::add(programmeRowWindow);
    runtime::WindowCatalog::add(itemFormulaWindow);
  });
  table.add("CONTRATOS:FICHA@F", contractExport);
  table.add("CONTRATOS_HORARIOS_ASIGNAR@Fl", programmeExport);
  table.add("CONTRATOS_PROGRAMAS_HORARIOS:FICHA@F", programmeRowExport);
}

}  // namespace kantova::contracts
