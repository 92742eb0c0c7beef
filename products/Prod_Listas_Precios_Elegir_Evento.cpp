// The four event price-list pickers: one window and one description
// builder, a row of values for each.
#include "products/Prod_Listas_Precios_Elegir_Evento.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/base/Lazy.h"
#include "products/PriceListPicker.h"
#include "products/Prod_Listas_Precios_Elegir_EveEsp.h"
#include "products/Prod_Listas_Precios_Elegir_Espec.h"
#include "products/Prod_Listas_Precios_Elegir_Padron.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// What sets one picker apart from its siblings. window() and picker() take everything else from
// their own bodies, so a change there reaches the four pickers at once. The texts are string
// literals, so descriptions can go on referring to them.
struct EventMember {
  const char* procedure;
  const char* windowName;
  /// The kind filter, the same on every tab.
  const char* filter;
};

const EventMember kEvento{"Prod_Listas_Precios:Elegir:Evento", "P204$QUICKWINDOW",
                          "(PROLP:Flag_Localidades = 1 AND PROLP:Activo = 1)"};
const EventMember kEspec{"Prod_Listas_Precios:Elegir:Espec", "P205$QUICKWINDOW",
                         "(PROLP:Flag_Localidades = 2 AND PROLP:Activo = 1)"};
const EventMember kPadron{"Prod_Listas_Precios:Elegir:Padron", "P206$QUICKWINDOW",
                          "(PROLP:Flag_Localidades = 3 AND PROLP:Activo = 1)"};
// The inner parentheses matter: AND binds tighter than OR, so without them a list with
// Flag_Localidades 1 and Activo 0 would pass on the first comparison alone.
const EventMember kEveEsp{"Prod_Listas_Precios:Elegir:EveEsp", "P207$QUICKWINDOW",
                          "((PROLP:Flag_Localidades = 1 OR PROLP:Flag_Localidades = 2) AND PROLP:Activo = 1)"};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(*)" without an entry of its own, 7 tab "PorCódigo", 8 entry, 9
// "Cancelar".
runtime::WindowDescription window(const EventMember& m) {
  // Controls are numbered from 1 in the order written here, with a sheet's tabs and their entries
  // counted before the control that follows the sheet. picker() refers to them by those numbers,
  // so adding or moving a control here means renumbering selectControl, closeControl, sortSheet
  // and the tab entries there.
  return {.resourceKey = "KANTOVA$KANTOVA011",
          .name = m.windowName,
          .caption = "Elegir un Evento",
          .procedure = m.procedure,
          .mdi = true,
          .at = {.width = 340, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format = "30R(2)|_M~Código~C(0)@n_5@195L(2)|_M~Descripcion~C(0)@s45@[40L(2)|_M~Desde~C(0)@d6@40L(2)|"
                         "_M~Hasta~C(0)@d6@]|M~Fecha~"},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "Elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROLP:Descripcion",
                                           .field = "PROLP:Descripcion",
                                           .picture = "@s45"}}},
                            {.kind = ControlKind::Tab, .text = "(*)"},
                            {.kind = ControlKind::Tab,
                             .text = "PorCódigo",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROLP:Id_Lista_Precio",
                                           .field = "PROLP:Id_Lista_Precio",
                                           .picture = "@n_5"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "Cancelar.ico"},
          }};
}

// Keeps the address of the window description, so the caller must pass one that outlives the
// result. The first four list fields fill the four columns of the list format; the remaining three
// are read with the row but have no column. The tabs follow the order of the sheet. The second
// one, "(*)", searches for text inside the description and borrows entry 5 of the first tab,
// having none itself; the third searches by code through entry 8.
pickers::PickerDescription picker(const EventMember& m, const runtime::WindowDescription& w) {
  return {
      .frame = {.procedure = m.procedure,
                .window = &w,
                .primary = &dictionary::PROD_LISTAS_PRECIOS,
                .kind = frame::FrameKind::List,
                .keyboardNavigation = 1,
                .selectControl = 2,
                .closeControl = 9,
                .sortSheet = 3,
                .listLeadingFields = 4},
      .listFields = {"PROLP:Id_Lista_Precio", "PROLP:Descripcion", "PROLP:Evento_Desde_D", "PROLP:Evento_Hasta_D",
                     "PROLP:Flag_Permitir_Usu", "PROLP:Activo", "PROLP:Flag_Localidades"},
      .tabs = {{.key = "PROLP:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "PROLP:Descripcion",
                .noCase = true,
                .entry = 5,
                .filter = m.filter},
               {.key = "PROLP:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "PROLP:Descripcion",
                .noCase = true,
                .entry = 5,
                .filter = m.filter},
               {.key = "PROLP:PORID",
                .locator = LocatorKind::Entry,
                .field = "PROLP:Id_Lista_Precio",
                .entry = 8,
                .filter = m.filter}},
  };
}

// The windows are objects of their own at namespace scope, because the picker descriptions below
// point at them instead of holding a copy.
const runtime::Lazy<runtime::WindowDescription> kEventoWindow{
    []() -> runtime::WindowDescription { return window(kEvento); }};
const runtime::Lazy<runtime::WindowDescription> kEspecWindow{
    []() -> runtime::WindowDescription { return window(kEspec); }};
const runtime::Lazy<runtime::WindowDescription> kPadronWindow{
    []() -> runtime::WindowDescription { return window(kPadron); }};
const runtime::Lazy<runtime::WindowDescription> kEveEspWindow{
    []() -> runtime::WindowDescription { return window(kEveEsp); }};

// Shared body of the entry points. The window object lives for one run, while the description it
// is given is static and serves later runs too.
void run(const pickers::PickerDescription& description) {
  PriceListPicker w(description);
  frame::runFrameProcedure(w);
}

}  // namespace

// The window Lazy is passed where a window description is expected, so the window exists by the
// time picker() stores its address. The member and the window given together must belong to the
// same picker, or its procedure name and its window name would disagree.
const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirEvento{
    []() -> pickers::PickerDescription { return picker(kEvento, kEventoWindow); }};
const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirEspec{
    []() -> pickers::PickerDescription { return picker(kEspec, kEspecWindow); }};
const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirPadron{
    []() -> pickers::PickerDescription { return picker(kPadron, kPadronWindow); }};
const runtime::Lazy<pickers::PickerDescription> kProdListasPreciosElegirEveEsp{
    []() -> pickers::PickerDescription { return picker(kEveEsp, kEveEspWindow); }};

// The entry points differ in the description they hand over and in nothing else; a new sibling
// needs a member, a window, a description and a function like these.
void Prod_Listas_Precios_Elegir_Evento() { run(kProdListasPreciosElegirEvento); }
void Prod_Listas_Precios_Elegir_Espec() { run(kProdListasPreciosElegirEspec); }
void Prod_Listas_Precios_Elegir_Padron() { run(kProdListasPreciosElegirPadron); }
void Prod_Listas_Precios_Elegir_EveEsp() { run(kProdListasPreciosElegirEveEsp); }

}  // namespace kantova::products
