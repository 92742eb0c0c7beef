#include "products/Prod_Listas_Precios2_Elegir.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "products/PriceListPicker.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "PorCódigo", 7 entry, 8 tab "(*)", 9 entry, 10 "Cancelar".
const runtime::WindowDescription kProdListasPrecios2ElegirWindow{
    .resourceKey = "KANTOVA$KANTOVA011",
    .name = "P202$QUICKWINDOW",
    .caption = "Elegir una Lista de Precios",
    .procedure = "Prod_Listas_Precios2:Elegir",
    .mdi = true,
    .at = {.width = 240, .height = 200},
    .statusZones = {-1},
    .controls = {
        {.kind = ControlKind::List,
         .use = "?Browse:1",
         .at = {.height = 120},
         .format = "30R(2)|_M~Código~C(0)@n_5@80L(2)|_M~Descripcion~C(0)@s45@"},
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "Elegir.ico"},
        {.kind = ControlKind::Sheet,
         .use = "?CurrentTab",
         .children = {{.kind = ControlKind::Tab,
                       .text = "Por Descripción",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROLP2:Descripcion",
                                     .field = "PROLP2:Descripcion",
                                     .picture = "@s45"}}},
                      {.kind = ControlKind::Tab,
                       .text = "PorCódigo",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROLP2:Id_Lista_Precio",
                                     .field = "PROLP2:Id_Lista_Precio",
                                     .picture = "@n_5"}}},
                      {.kind = ControlKind::Tab,
                       .text = "(*)",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROLP2:Descripcion:2",
                                     .field = "PROLP2:Descripcion",
                                     .picture = "@s45"}}}}},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "Cancelar.ico"},
    }};

}  // namespace

const pickers::PickerDescription kProdListasPrecios2Elegir{
    .frame = {.procedure = "Prod_Listas_Precios2:Elegir",
              .window = &kProdListasPrecios2ElegirWindow,
              .primary = &dictionary::PROD_LISTAS_PRECIOS2,
              .kind = frame::FrameKind::List,
              .keyboardNavigation = 1,
              .selectControl = 2,
              .closeControl = 10,
              .sortSheet = 3,
              .listLeadingFields = 2},
    .listFields = {"PROLP2:Id_Lista_Precio", "PROLP2:Descripcion", "PROLP2:Activo"},
    .tabs = {{.key = "PROLP2:PORDESCRIP",
              .locator = LocatorKind::Filter,
              .field = "PROLP2:Descripcion",
              .noCase = true,
              .entry = 5,
              .filter = "(PROLP2:Activo = 1)"},
             {.key = "PROLP2:PORID",
              .locator = LocatorKind::Entry,
              .field = "PROLP2:Id_Lista_Precio",
              .entry = 7,
              .filter = "(PROLP2:Activo = 1)"},
             {.key = "PROLP2:PORDESCRIP",
              .locator = LocatorKind::Contains,
              .field = "PROLP2:Descripcion",
              .noCase = true,
              .entry = 5,
              .secondEntry = 9,
              .filter = "(PROLP2:Activo  = 1)"}},
};

void Prod_Listas_Precios2_Elegir() {
  PriceListPicker window(kProdListasPrecios2Elegir);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
