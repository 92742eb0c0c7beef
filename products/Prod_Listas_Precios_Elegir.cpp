#include "products/Prod_Listas_Precios_Elegir.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProdListasPreciosUsuariosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "products/PriceListPicker.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using dictionary::PROLP;
using dictionary::PROLPU;
using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "PorCódigo", 7 entry, 8 tab "(*)", 9 entry, 10 "Cancelar".
const runtime::WindowDescription kProdListasPreciosElegirWindow{
    .resourceKey = "KANTOVA$KANTOVA011",
    .name = "P201$QUICKWINDOW",
    .caption = "Elegir una Lista de Precios",
    .procedure = "Prod_Listas_Precios:Elegir",
    .mdi = true,
    .at = {.width = 340, .height = 200},
    .statusZones = {-1},
    .controls = {
        {.kind = ControlKind::List,
         .use = "?Browse:1",
         .at = {.height = 120},
         .format = "30R(2)|_M~Código~C(0)@n_5@182L(2)|_M~Descripcion~C(0)@s45@28R(2)|_M~Usuario~C(0)@n-7@12R(2)|_M~"
                   "Flag Permitir Usu~C(0)@n3@12R(2)|_M~Permitido~C(0)@n3@"},
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "Elegir.ico"},
        {.kind = ControlKind::Sheet,
         .use = "?CurrentTab",
         .children = {{.kind = ControlKind::Tab,
                       .text = "Por Descripción",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROLP:Descripcion",
                                     .field = "PROLP:Descripcion",
                                     .picture = "@s45"}}},
                      {.kind = ControlKind::Tab,
                       .text = "PorCódigo",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROLP:Id_Lista_Precio",
                                     .field = "PROLP:Id_Lista_Precio",
                                     .picture = "@n_5"}}},
                      {.kind = ControlKind::Tab,
                       .text = "(*)",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROLP:Descripcion:2",
                                     .field = "PROLP:Descripcion",
                                     .picture = "@s45"}}}}},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "Cancelar.ico"},
    }};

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

const pickers::PickerDescription kProdListasPreciosElegir{
    .frame = {.procedure = "Prod_Listas_Precios:Elegir",
              .window = &kProdListasPreciosElegirWindow,
              .primary = &dictionary::PROD_LISTAS_PRECIOS,
              .kind = frame::FrameKind::List,
              .keyboardNavigation = 1,
              .selectControl = 2,
              .closeControl = 10,
              .sortSheet = 3,
              .listLeadingFields = 5},
    .listFields = {"PROLP:Id_Lista_Precio", "PROLP:Descripcion", "PROLPU:Id_Usuario", "PROLP:Flag_Permitir_Usu",
                   "Loc:Usu_Permitido", "PROLP:Activo"},
    .tabs = {{.key = "PROLP:PORDESCRIP",
              .locator = LocatorKind::Filter,
              .field = "PROLP:Descripcion",
              .noCase = true,
              .entry = 5,
              .filter = "(PROLP:Activo = 1)"},
             {.key = "PROLP:PORID",
              .locator = LocatorKind::Entry,
              .field = "PROLP:Id_Lista_Precio",
              .entry = 7,
              .filter = "(PROLP:Activo = 1)"},
             {.key = "PROLP:PORDESCRIP",
              .locator = LocatorKind::Contains,
              .field = "PROLP:Descripcion",
              .noCase = true,
              .entry = 5,
              .secondEntry = 9,
              .filter = "(PROLP:Activo  = 1)"}},
};

void Prod_Listas_Precios_Elegir() {
  PriceListWithRights window(kProdListasPreciosElegir);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
