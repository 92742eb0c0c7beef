/*
 * Declares the price-list picker that marks several lists, as data rather than as code. One shape
 * record carries the texts, sizes, fields and tag settings, and shared helpers turn it into both
 * the window and the picker description, so the two stay in agreement. The pieces form a chain:
 * the description needs the shape and the window, the window needs the shape, and the shape needs
 * the tag settings. The entry point runs a PriceListPicker over the result.
 */
#include "products/Prod_Listas_Precios_ElegirConTag.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/base/Lazy.h"
#include "products/PriceListPicker.h"
#include "products/PriceListShape.h"

namespace kantova::products {

namespace {

// The tag kind of price lists.
constexpr runtime::Long kPriceLists = 230;

const runtime::Lazy<pickers::TagDescription> kProdListasPreciosElegirConTagTags{
    []() -> pickers::TagDescription {
      // continueButton is a control number in window order, so it has to change when a control is
      // added ahead of "&Continuar".
      return pickers::TagDescription{
          .kind = kPriceLists,
          .storage = pickers::TagStorage::MemoryNumber,
          .key = "PROLP:Id_Lista_Precio",
          .openingQuestion = "Desea borrar los registros seleccionados?",
          // The all-rows buttons reach the lists the user sees on the current tab
          // only: marks of other lists stay.
          .untagAllWalks = true,
          .continueButton = 8,
          .stayOnRow = true,
          .continueSetsNoResponse = true,
      };
    }};

// 1 list, 2-7 the tag buttons, 8 "&Continuar", 9 sheet, 10 tab "Por
// Descripción", 11 entry, 12 tab "PorCódigo", 13 entry, 14 tab "(*)", 15
// entry, 16 "Cancelar".
const runtime::Lazy<PriceListShape> kProdListasPreciosElegirConTagShape{[]() -> PriceListShape {
  // The shape keeps the address of the tag settings, which therefore need static storage like the
  // shape itself.
  return PriceListShape{
      .procedure = "Prod_Listas_Precios:ElegirConTag",
      .windowName = "P203$QUICKWINDOW",
      .file = &dictionary::PROD_LISTAS_PRECIOS,
      .prefix = "PROLP",
      .width = 300,
      .height = 220,
      .format = "11R(2)|_MI@s10@30R(2)|_M~Código~C(0)@n_5@80L(2)|_M~Descripcion~C(0)@s45@",
      .listFields = {"PROLP:Id_Lista_Precio", "PROLP:Descripcion", "PROLP:Activo"},
      .listLeadingFields = 3,
      .tags = &kProdListasPreciosElegirConTagTags.get(),
      .tagButtons = {.flip = true, .untagAllText = "Desma&rcar Todos"},
  };
}};

const runtime::Lazy<runtime::WindowDescription> kProdListasPreciosElegirConTagWindow{
    []() -> runtime::WindowDescription {
      return priceListWindow(kProdListasPreciosElegirConTagShape);
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirConTag{
    []() -> pickers::PickerDescription {
      return priceListPicker(kProdListasPreciosElegirConTagShape,
                             kProdListasPreciosElegirConTagWindow);
    }};

void Prod_Listas_Precios_ElegirConTag() {
  PriceListPicker window(kProdListasPreciosElegirConTag);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
