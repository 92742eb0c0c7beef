/*
 * Puts the seller and collector change into the export table and its window into the catalogue.
 */
#include "vouchers/operations/SellerChangeExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Cbte_CambiarCobrador.h"

namespace kantova::vouchers {

namespace {

std::string sellerChangeExport(const runtime::ExportArgs& args) {
  // The argument goes on as text, unconverted, and a call without one passes an empty string.
  Cbte_CambiarCobrador(args.empty() ? std::string() : args[0]);
  return {};
}

}  // namespace

void registerSellerChangeExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(sellerChangeWindow); });
  table.add("CBTE:CAMBIARCOBRADOR@Fl", sellerChangeExport);
}

}  // namespace kantova::vouchers
