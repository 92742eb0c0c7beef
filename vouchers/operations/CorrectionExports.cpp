/*
 * Links three voucher correction procedures to the export table: registerCorrectionExports adds
 * one entry per procedure, and a call by export name reaches a wrapper that runs the procedure,
 * reading text arguments where it takes them. The wrappers answer an empty string, having no
 * result to pass back.
 */
#include "vouchers/operations/CorrectionExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Cbte_CambiarCli.h"
#include "vouchers/operations/Cbte_CambiarNro.h"
#include "vouchers/operations/Cbte_Regenerar_SA.h"

namespace kantova::vouchers {

namespace {

std::string clientChangeExport(const runtime::ExportArgs&) {
  Cbte_CambiarCli();
  return {};
}

// Every argument is optional: one omitted, like one given as 0, is not given.
runtime::Long argument(const runtime::ExportArgs& args, std::size_t n) {
  return n < args.size() ? runtime::Value(args[n]).toLong() : 0;
}

std::string numberChangeExport(const runtime::ExportArgs& args) {
  // The second argument is cut to a Byte, so 257 would arrive as 1.
  Cbte_CambiarNro(argument(args, 0), static_cast<runtime::Byte>(argument(args, 1)), argument(args, 2));
  return {};
}

std::string previousBalanceExport(const runtime::ExportArgs&) {
  Cbte_Regenerar_SA();
  return {};
}

}  // namespace

void registerCorrectionExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  // The windows are catalogued once per process, while the entries below go into the table given
  // at each call.
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(clientChangeWindow);
    runtime::WindowCatalog::add(previousBalanceWindow);
    runtime::WindowCatalog::add(numberChangeWindow);
  });
  table.add("CBTE:CAMBIARCLI@F", clientChangeExport);
  table.add("CBTE:REGENERAR_SA@F", previousBalanceExport);
  table.add("CBTE:CAMBIARNRO@FOlOUcOl", numberChangeExport);
}

}  // namespace kantova::vouchers
