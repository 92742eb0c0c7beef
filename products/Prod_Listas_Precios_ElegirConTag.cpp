#include "products/Prod_Listas_Precios_ElegirConTag.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "pickers/TagButtons.h"
#include "products/PriceListPicker.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// The tag kind of price lists.
constexpr runtime::Long kPriceLists = 230;

// 1 list, 2-7 the tag buttons, 8 "&Continuar", 9 sheet, 10 tab "Por
// Descripción", 11 entry, 12 tab "PorCódigo", 13 entry, 14 tab "(*)", 15
// entry, 16 "Cancelar".
const runtime::WindowDescription kProdListasPreciosElegirConTagWindow{
    .resourceKey = "KANTOVA$KANTOVA011",
    .name = "P203$QUICKWINDOW",
    .caption = "Elegir una Lista de Precios",
    .procedure = "Prod_Listas_Precios:ElegirConTag",
    .mdi = true,
    .at = {.width = 300, .height = 220},
    .statusZones = {-1},
    .controls = pickers::withTagButtons(
        {
            {.kind = ControlKind::List,
             .use = "?Browse:1",
             .at = {.height = 120},
             .format = "11R(2)|_MI@s10@30R(2)|_M~Código~C(0)@n_5@80L(2)|_M~Descripcion~C(0)@s45@"},
        },
        {.flip = true, .untagAllText = "Desma&rcar Todos"},
        {
            {.kind = ControlKind::Button, .use = "?CONTINUAR", .text = "&Continuar", .icon = "Elegir.ico"},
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
        })};

const pickers::TagDescription kTags{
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

}  // namespace

const pickers::PickerDescription kProdListasPreciosElegirConTag{
    .frame = {.procedure = "Prod_Listas_Precios:ElegirConTag",
              .window = &kProdListasPreciosElegirConTagWindow,
              .primary = &dictionary::PROD_LISTAS_PRECIOS,
              .kind = frame::FrameKind::List,
              .keyboardNavigation = 1,
              .closeControl = 16,
              .sortSheet = 9,
              .listLeadingFields = 3},
    .listFields = {"PROLP:Id_Lista_Precio", "PROLP:Descripcion", "PROLP:Activo"},
    .tabs = {{.key = "PROLP:PORDESCRIP",
              .locator = LocatorKind::Filter,
              .field = "PROLP:Descripcion",
              .noCase = true,
              .entry = 11,
              .filter = "(PROLP:Activo = 1)"},
             {.key = "PROLP:PORID",
              .locator = LocatorKind::Entry,
              .field = "PROLP:Id_Lista_Precio",
              .entry = 13,
              .filter = "(PROLP:Activo = 1)"},
             {.key = "PROLP:PORDESCRIP",
              .locator = LocatorKind::Contains,
              .field = "PROLP:Descripcion",
              .noCase = true,
              .entry = 11,
              .secondEntry = 15,
              .filter = "(PROLP:Activo  = 1)"}},
    .tags = &kTags,
};

void Prod_Listas_Precios_ElegirConTag() {
  PriceListPicker window(kProdListasPreciosElegirConTag);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
