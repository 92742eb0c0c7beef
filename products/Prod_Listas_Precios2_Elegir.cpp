/*
 * Describes and runs the choice of a price list over the second file definition: one shape feeds
 * both the shared window builder and the shared picker builder.
 */
#include "products/Prod_Listas_Precios2_Elegir.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/base/Lazy.h"
#include "products/PriceListPicker.h"
#include "products/PriceListShape.h"

namespace kantova::products {

namespace {

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "PorCódigo", 7 entry, 8 tab "(*)", 9 entry, 10 "Cancelar".
const runtime::Lazy<PriceListShape> kProdListasPrecios2ElegirShape{[]() -> PriceListShape {
  // Without tags the window keeps "&Elegir" and the sheet is control 3; the height stays at the
  // default 200. Activo comes last because it has no column in the format.
  return PriceListShape{
      .procedure = "Prod_Listas_Precios2:Elegir",
      .windowName = "P202$QUICKWINDOW",
      .file = &dictionary::PROD_LISTAS_PRECIOS2,
      .prefix = "PROLP2",
      .width = 240,
      .format = "30R(2)|_M~Código~C(0)@n_5@80L(2)|_M~Descripcion~C(0)@s45@",
      .listFields = {"PROLP2:Id_Lista_Precio", "PROLP2:Descripcion", "PROLP2:Activo"},
      .listLeadingFields = 2,
  };
}};

const runtime::Lazy<runtime::WindowDescription> kProdListasPrecios2ElegirWindow{
    []() -> runtime::WindowDescription { return priceListWindow(kProdListasPrecios2ElegirShape); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kProdListasPrecios2Elegir{
    []() -> pickers::PickerDescription {
      // Both builders must get the same shape, or the control numbers would not match the window.
      return priceListPicker(kProdListasPrecios2ElegirShape, kProdListasPrecios2ElegirWindow);
    }};

void Prod_Listas_Precios2_Elegir() {
  PriceListPicker window(kProdListasPrecios2Elegir);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
