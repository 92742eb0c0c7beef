#include "products/Prod_Listas_Precios_Elegir.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProdListasPreciosUsuariosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/base/Lazy.h"
#include "products/PriceListPicker.h"
#include "products/PriceListShape.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using dictionary::PROLP;
using dictionary::PROLPU;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "PorCódigo", 7 entry, 8 tab "(*)", 9 entry, 10 "Cancelar".
const runtime::Lazy<PriceListShape> kProdListasPreciosElegirShape{[]() -> PriceListShape {
  return PriceListShape{
      .procedure = "Prod_Listas_Precios:Elegir",
      .windowName = "P201$QUICKWINDOW",
      .file = &dictionary::PROD_LISTAS_PRECIOS,
      .prefix = "PROLP",
      .width = 340,
      .format =
          "30R(2)|_M~Código~C(0)@n_5@182L(2)|_M~Descripcion~C(0)@s45@28R(2)|_M~Usuario~C(0)@n-7@12R(2)|_M~"
          "Flag Permitir Usu~C(0)@n3@12R(2)|_M~Permitido~C(0)@n3@",
      .listFields = {"PROLP:Id_Lista_Precio", "PROLP:Descripcion", "PROLPU:Id_Usuario",
                     "PROLP:Flag_Permitir_Usu", "Loc:Usu_Permitido", "PROLP:Activo"},
      .listLeadingFields = 5,
  };
}};

const runtime::Lazy<runtime::WindowDescription> kProdListasPreciosElegirWindow{
    []() -> runtime::WindowDescription { return priceListWindow(kProdListasPreciosElegirShape); }};

/// The list that shows, for each row, whom it was checked for and the
/// verdict.
class PriceListWithRights : public PriceListPicker {
public:
  using PriceListPicker::PriceListPicker;

protected:
  // Every row shown passed the rule in the statement, so the verdict is
  // always 1. The user column shows the user on the rows the named users
  // decided and 0 on the others, never a value left by an earlier row.
  void prepareRow() override {
    const runtime::Long flag = PROLP.Flag_Permitir_Usu.get();
    const bool named = flag == 0 || flag == 1;
    PROLPU.Id_Lista_Precio = PROLP.Id_Lista_Precio.get();
    PROLPU.Id_Usuario = named ? userId() : 0;
    permitted_ = 1;
  }
  runtime::Value listValue(std::string_view) const override { return runtime::Value(permitted_); }

private:
  runtime::Long permitted_ = 0;
};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegir{
    []() -> pickers::PickerDescription {
      return priceListPicker(kProdListasPreciosElegirShape, kProdListasPreciosElegirWindow);
    }};

void Prod_Listas_Precios_Elegir() {
  PriceListWithRights window(kProdListasPreciosElegir);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
