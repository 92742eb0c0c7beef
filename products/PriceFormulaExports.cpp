#include "products/PriceFormulaExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "products/Precio_Formulador.h"

namespace kantova::products {

namespace {

// The formula by reference: the answer is an empty result, then the formula
// as the editor leaves it (changed only by "&Aceptar").
std::string formulaEditorExport(const runtime::ExportArgs& args) {
  std::string formula = args.empty() ? std::string() : args[0];
  Precio_Formulador(formula);
  return runtime::exportAnswer("", {formula});
}

}  // namespace

void registerPriceFormulaExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(priceFormulaWindow); });
  table.add("PRECIO:FORMULADOR@FRsc", formulaEditorExport);
}

}  // namespace kantova::products
