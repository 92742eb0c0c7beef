/*
 * Ties the exported names of the price-list, family, presentation, room, product and label pickers
 * to the functions that run them and to their window descriptions. One table holds all three, and
 * registration hands it over whole. Most pickers take no arguments and go through a common
 * adapter, while two have adapters here that turn the caller's text arguments into typed ones.
 */
#include "products/ProductsExports.h"

#include <mutex>
#include <string>

#include "pickers/PickerDescription.h"
#include "pickers/PickerExport.h"
#include "products/Prod_Familias2_Elegir.h"
#include "products/Prod_Familias3_Elegir.h"
#include "products/Prod_Familias_Elegir.h"
#include "products/Prod_Familias_Salas_Elegir.h"
#include "products/Prod_Listas_Precios2_Elegir.h"
#include "products/Prod_Listas_Precios_ElegirConTag.h"
#include "products/Prod_Listas_Precios_Elegir.h"
#include "products/Prod_Listas_Precios_Elegir_EveEsp.h"
#include "products/Prod_Listas_Precios_Elegir_Espec.h"
#include "products/Prod_Listas_Precios_Elegir_Evento.h"
#include "products/Prod_Listas_Precios_Elegir_Padron.h"
#include "products/Prod_Present_Elegir.h"
#include "products/ProductPicker.h"
#include "products/Productos_Elegir.h"
#include "products/Productos_Vend_ElegirConTag.h"
#include "products/Etiquetas_Elegir.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"

namespace kantova::products {

namespace {

using pickers::exported;
using pickers::PickerExport;

// The family number, then the product code; a family the caller left out or
// that is not a number is 0, a product left out is empty.
std::string roomsExport(const runtime::ExportArgs& args) {
  const std::string family = pickers::firstArgument(args);
  // The size check comes first because indexing past the end of the arguments would be undefined.
  // With "20" and "A1" the picker gets family 20 and product "A1"; with no arguments it gets 0 and
  // an empty text.
  const std::string product = args.size() > 1 ? args[1] : std::string();
  Prod_Familias_Salas_Elegir(runtime::toLong(runtime::Value(family).toInt64()), product);
  return {};
}

// The product code, as given.
std::string productLabelsExport(const runtime::ExportArgs& args) {
  // The code stays text: converted to a number, "007" would become 7 and no longer match.
  Tab_Etiquetas_Elegir(pickers::firstArgument(args));
  return {};
}

// Each row holds the export name, the function to call and the description. The two names with
// letters after "@F" are those whose pickers take arguments. The four product pickers get their
// description from a function and an index, and that index must equal the one their procedure runs
// with: PRODUCTOS2 uses 1 in both places. A mismatch would catalogue another picker's window under
// the name.
const PickerExport kExports[] = {
    {"PROD_LISTAS_PRECIOS:ELEGIR@F", exported<Prod_Listas_Precios_Elegir>,
     &kProdListasPreciosElegir},
    {"PROD_LISTAS_PRECIOS2:ELEGIR@F", exported<Prod_Listas_Precios2_Elegir>,
     &kProdListasPrecios2Elegir},
    {"PROD_LISTAS_PRECIOS:ELEGIRCONTAG@F", exported<Prod_Listas_Precios_ElegirConTag>,
     &kProdListasPreciosElegirConTag},
    {"PROD_LISTAS_PRECIOS:ELEGIR:EVENTO@F", exported<Prod_Listas_Precios_Elegir_Evento>,
     &kProdListasPreciosElegirEvento},
    {"PROD_LISTAS_PRECIOS:ELEGIR:ESPEC@F", exported<Prod_Listas_Precios_Elegir_Espec>,
     &kProdListasPreciosElegirEspec},
    {"PROD_LISTAS_PRECIOS:ELEGIR:PADRON@F", exported<Prod_Listas_Precios_Elegir_Padron>,
     &kProdListasPreciosElegirPadron},
    {"PROD_LISTAS_PRECIOS:ELEGIR:EVEESP@F", exported<Prod_Listas_Precios_Elegir_EveEsp>,
     &kProdListasPreciosElegirEveEsp},
    {"PROD_FAMILIAS:ELEGIR@F", exported<Prod_Familias_Elegir>, &kProdFamiliasElegir},
    {"PROD_FAMILIAS2:ELEGIR@F", exported<Prod_Familias2_Elegir>, &kProdFamilias2Elegir},
    {"PROD_FAMILIAS3:ELEGIR@F", exported<Prod_Familias3_Elegir>, &kProdFamilias3Elegir},
    {"PROD_PRESENT:ELEGIR@F", exported<Prod_Present_Elegir>, &kProdPresentElegir},
    {"PROD_FAMILIAS_SALAS:ELEGIR@Flsb", roomsExport, &kProdFamiliasSalasElegir},
    {"PRODUCTOS:ELEGIR@F", exported<Productos_Elegir>,
     pickers::describedBy<productPickerDescription, 0>},
    {"PRODUCTOS2:ELEGIR@F", exported<Productos2_Elegir>,
     pickers::describedBy<productPickerDescription, 1>},
    {"PRODUCTOS3:ELEGIR@F", exported<Productos3_Elegir>,
     pickers::describedBy<productPickerDescription, 2>},
    {"PRODUCTOS4:ELEGIR@F", exported<Productos4_Elegir>,
     pickers::describedBy<productPickerDescription, 3>},
    {"PRODUCTOS:VEND:ELEGIRCONTAG@F", exported<Productos_Vend_ElegirConTag>,
     &kProductosVendElegirConTag},
    {"PRODUCTOS:VEND:ELEGIRCONTAGFILE@F", exported<Productos_Vend_ElegirConTagFile>,
     &kProductosVendElegirConTagFile},
    {"ETIQUETAS:ELEGIR@F", exported<Etiquetas_Elegir>, &kEtiquetasElegir},
    {"TAB_ETIQUETAS:ELEGIR@Fsb", productLabelsExport, &kTabEtiquetasElegir},
};

}  // namespace

void registerProductsExports(runtime::ExportTable& table) {
  // Static, so all calls in the process share one flag, whichever table they fill. It is handed on
  // by reference, since a once_flag can't be copied.
  static std::once_flag catalogued;
  pickers::addPickerExports(table, kExports, catalogued);
}

}  // namespace kantova::products
