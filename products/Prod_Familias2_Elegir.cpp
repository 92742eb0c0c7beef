// "Prod_Familias2:Elegir" and "Prod_Familias3:Elegir": one window and one
// description builder over the second and third definitions of the family
// table. They differ in the definition and in the first tab's order.
#include "products/Prod_Familias2_Elegir.h"

#include "dictionary/products/ProdFamiliasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "products/FamilyPicker.h"
#include "products/Prod_Familias3_Elegir.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// What sets one twin apart from the other; window and picker read everything else from fixed
// values. The texts are pointers to literals, so descriptions that refer to them stay valid for
// the whole run.
struct Twin {
  const char* procedure;
  const char* windowName;
  const data::FileDecl* file;
  // Labels over the twin's own prefix.
  const char* code;
  const char* description;
  // The three use labels name the window's entries. Two entries edit the same description field,
  // so the second label ends in ":2" to stay distinct from the first.
  const char* codeUse;
  const char* descriptionUse;
  const char* descriptionUse2;
  const char* byCode;
  const char* byDescription;
  // One condition serves all three tabs. It tests the description only, so a family's active flag
  // plays no part in what is listed.
  const char* filter;
  /// The first tab lists in code order, searched by the code entry.
  bool firstTabByCode;
};

// The values are positional and must follow the order of Twin's fields. Nearly all are plain
// strings, so two swapped labels would still compile and only show up as a wrong field, key or
// entry at run time.
const Twin kSecond{"Prod_Familias2:Elegir",
                   "P211$QUICKWINDOW",
                   &dictionary::PROD_FAMILIAS2,
                   "PROFAM2:Id_Familia",
                   "PROFAM2:Descripcion",
                   "?PROFAM2:Id_Familia",
                   "?PROFAM2:Descripcion",
                   "?PROFAM2:Descripcion:2",
                   "PROFAM2:PORID",
                   "PROFAM2:PORDESCRIP",
                   "(PROFAM2:Descripcion <> 'NO DEFINIDO')",
                   true};
const Twin kThird{"Prod_Familias3:Elegir",
                  "P212$QUICKWINDOW",
                  &dictionary::PROD_FAMILIAS3,
                  "PROFAM3:Id_Familia",
                  "PROFAM3:Descripcion",
                  "?PROFAM3:Id_Familia",
                  "?PROFAM3:Descripcion",
                  "?PROFAM3:Descripcion:2",
                  "PROFAM3:PORID",
                  "PROFAM3:PORDESCRIP",
                  "(PROFAM3:Descripcion <> 'NO DEFINIDO')",
                  false};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Codigo", 9 entry, 10 "&Cancelar".
runtime::WindowDescription window(const Twin& t) {
  // Both twins get the same controls in the same order, which lets firstTab and picker use fixed
  // numbers. A sheet or tab is counted before its children, so a control added ahead of
  // "&Cancelar" shifts the numbers after it, and the entry, sheet and close numbers below have to
  // follow.
  return {.resourceKey = "KANTOVA$KANTOVA011",
          .name = t.windowName,
          .caption = "Elegir una Familia de Producto",
          .procedure = t.procedure,
          .mdi = true,
          .at = {.width = 260, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format = "44R(2)|M~Código~C(0)@n_10@140L(2)|M~Descripción~C(0)@s35@"},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "Elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = t.descriptionUse,
                                           .field = t.description,
                                           .picture = "@s35"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = t.descriptionUse2,
                                           .field = t.description,
                                           .picture = "@s35"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Codigo",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = t.codeUse,
                                           .field = t.code,
                                           .picture = "@n_14"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "&Cancelar", .icon = "Cancelar.ico"},
          }};
}

// Key, search field and entry are chosen together, since a key in code order goes with the code
// field and its entry. For kSecond that is PROFAM2:PORID with entry 9; for kThird it is
// PROFAM3:PORDESCRIP with entry 5. Only the description search ignores case; the code entry has a
// numeric picture.
pickers::PickerTab firstTab(const Twin& t) {
  if (t.firstTabByCode)
    return {.key = t.byCode, .locator = LocatorKind::Filter, .field = t.code, .entry = 9, .filter = t.filter};
  return {.key = t.byDescription,
          .locator = LocatorKind::Filter,
          .field = t.description,
          .noCase = true,
          .entry = 5,
          .filter = t.filter};
}

pickers::PickerDescription picker(const Twin& t, const runtime::WindowDescription& w) {
  // The tabs stand in the order of the sheet's tabs, and listFields in the order of the list's two
  // columns, both counted as leading fields. The "(+)" tab searches the description with the first
  // tab's entry, 5, as its main one and its own, 7, as the second.
  return {
      .frame = {.procedure = t.procedure,
                .window = &w,
                .primary = t.file,
                .kind = frame::FrameKind::List,
                .keyboardNavigation = 1,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 10,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .listFields = {t.code, t.description},
      .tabs = {firstTab(t),
               {.key = t.byDescription,
                .locator = LocatorKind::Contains,
                .field = t.description,
                .noCase = true,
                .entry = 5,
                .secondEntry = 7,
                .filter = t.filter},
               {.key = t.byCode, .locator = LocatorKind::Incremental, .field = t.code, .entry = 9, .filter = t.filter}},
  };
}

// The windows stand at namespace scope because picker stores the address of the one it is given; a
// window local to the lambda would be gone before the description is used.
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return window(kSecond); }};
const runtime::Lazy<runtime::WindowDescription> kThirdWindow{
    []() -> runtime::WindowDescription { return window(kThird); }};

}  // namespace

// A const at namespace scope is private to its source unless declared extern beforehand, so the
// headers of both twins have to be included above for other code to link to these two.
const runtime::Lazy<pickers::PickerDescription> kProdFamilias2Elegir{
    []() -> pickers::PickerDescription { return picker(kSecond, kSecondWindow); }};
const runtime::Lazy<pickers::PickerDescription> kProdFamilias3Elegir{
    []() -> pickers::PickerDescription { return picker(kThird, kThirdWindow); }};

// Both procedures run the same code; the description passed in decides the file definition and the
// first tab's order.
void Prod_Familias2_Elegir() { runFamilyPicker(kProdFamilias2Elegir); }
void Prod_Familias3_Elegir() { runFamilyPicker(kProdFamilias3Elegir); }

}  // namespace kantova::products
