/*
 * Lets the voucher application windows be called by exported name: small adapters turn the text
 * arguments into typed ones, and one registration function adds them to a table and catalogues the
 * windows.
 */
#include "vouchers/operations/ApplicationExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Cbte_Aplicaciones.h"
#include "vouchers/operations/Cbtes_Aplica.h"
#include "vouchers/operations/Detalle_Items_Pago.h"

namespace kantova::vouchers {

namespace {

// Without an argument the chain is asked for voucher 0. The empty string returned carries no
// result.
std::string chainExport(const runtime::ExportArgs& args) {
  Cbte_Aplicaciones(args.empty() ? 0 : runtime::Value(args[0]).toLong());
  return {};
}

std::string editorExport(const runtime::ExportArgs& args) {
  Cbtes_Aplica(args.empty() ? std::string() : std::string(args[0]));
  return {};
}

std::string paymentItemsExport(const runtime::ExportArgs& args) {
  Detalle_Items_Pago(args.empty() ? 0 : runtime::Value(args[0]).toLong());
  return {};
}

}  // namespace

void registerApplicationExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  // The catalogue belongs to the process, not to the table passed in, so repeated registrations
  // add the windows once, while the names below go into each table given.
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(applicationChainWindow);
    runtime::WindowCatalog::add(paymentItemsWindow);
    runtime::WindowCatalog::add(applicationEditorWindow);
  });
  table.add("CBTE:APLICACIONES@Fl", chainExport);
  table.add("DETALLE_ITEMS_PAGO@Fl", paymentItemsExport);
  table.add("CBTES_APLICA@Fsb", editorExport);
}

}  // namespace kantova::vouchers
