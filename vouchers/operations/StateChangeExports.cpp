/*
 * Makes the voucher state change callable by its export name, handing the call's first argument to
 * the operation and answering an empty string.
 */
#include "vouchers/operations/StateChangeExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Cbte_CambiarEstado.h"

namespace kantova::vouchers {

namespace {

std::string changeStateExport(const runtime::ExportArgs& args) {
  Cbte_CambiarEstado(args.empty() ? std::string() : args[0]);
  return {};
}

}  // namespace

void registerStateChangeExports(runtime::ExportTable& table) {
  // The flag is shared by all calls, so registering again catalogues the window no second time,
  // while the export is added on every call.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(voucherStateChangeWindow); });
  table.add("CBTE:CAMBIARESTADO@FOsb", changeStateExport);
}

}  // namespace kantova::vouchers
