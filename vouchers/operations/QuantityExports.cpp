/*
 * Puts the quantity dialog into the export table and its window into the catalogue.
 */
#include "vouchers/operations/QuantityExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Seleccion_Items_Cantidad_Cambiar.h"

namespace kantova::vouchers {

namespace {

std::string quantityExport(const runtime::ExportArgs&) {
  // No argument or result passes here: the quantity travels both ways in GLO:CANTIDAD.
  Seleccion_Items_Cantidad_Cambiar();
  return {};
}

}  // namespace

void registerQuantityExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(quantityWindow); });
  table.add("SELECCION_ITEMS_CANTIDAD:CAMBIAR@F", quantityExport);
}

}  // namespace kantova::vouchers
