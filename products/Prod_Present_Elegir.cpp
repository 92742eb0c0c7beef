/*
 * Declares the picker of product presentations: a window with three search tabs and the
 * description that ties its controls to the fields of PROD_PRESENT. The two are linked by
 * position, since the description names controls by their number in the window and lists its tabs
 * in the order of the sheet. There is no window class here; the entry point hands the description
 * to the runner shared with the family picker. The row chosen is found by the caller in the record
 * buffer of the file.
 */
#include "products/Prod_Present_Elegir.h"

#include "dictionary/products/ProdPresentRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "products/FamilyPicker.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Codigo", 9 entry (shows the selected row's
// code; the tab searches by keystrokes on the list), 10 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kProdPresentElegirWindow{
    []() -> runtime::WindowDescription {
      // The entries of the first two tabs edit the same field, PPRE:Descripcion, so the second
      // carries the suffix ":2" to keep the control names distinct. The list format has two
      // columns, which must match the order of listFields in the picker description.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA011",
          .name = "P213$QUICKWINDOW",
          .caption = "Elegir una Forma de Presentacion",
          .procedure = "Prod_Present:Elegir",
          .mdi = true,
          .at = {.width = 280, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format = "44L(2)|~Código~C(0)@s10@200L(2)|~Descripción~C(0)@s50@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "Elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PPRE:Descripcion",
                                           .field = "PPRE:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PPRE:Descripcion:2",
                                           .field = "PPRE:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Codigo",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PPRE:Id_Present",
                                           .field = "PPRE:Id_Present",
                                           .picture = "@s10"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kProdPresentElegir{
    []() -> pickers::PickerDescription {
      // The first tab filters out the description 'NO DEFINIDO'; the other two have no filter, so
      // that row appears there. For example, it is missing under "Por Descripción" and can be
      // found under "(+)" or by its code. The second tab names both description entries, 5 and 7.
      // The third has no entry number, although the window draws entry 9 on it, because its search
      // does not go through an entry.
      return pickers::PickerDescription{
          .frame = {.procedure = "Prod_Present:Elegir",
                    .window = &kProdPresentElegirWindow.get(),
                    .primary = &dictionary::PROD_PRESENT,
                    .kind = frame::FrameKind::List,
                    .keyboardNavigation = 1,
                    .maximumSize = true,
                    .selectControl = 2,
                    .closeControl = 10,
                    .sortSheet = 3,
                    .listLeadingFields = 2},
          .listFields = {"PPRE:Id_Present", "PPRE:Descripcion"},
          .tabs = {{.key = "PPRE:PORDESCRIP",
                    .locator = LocatorKind::Filter,
                    .field = "PPRE:Descripcion",
                    .entry = 5,
                    .filter = "(PPRE:Descripcion <> 'NO DEFINIDO')"},
                   {.key = "PPRE:PORDESCRIP",
                    .locator = LocatorKind::Contains,
                    .field = "PPRE:Descripcion",
                    .entry = 5,
                    .secondEntry = 7},
                   {.key = "PPRE:PORID", .locator = LocatorKind::Step, .field = "PPRE:Id_Present"}},
      };
    }};

// The description carries everything specific to this picker, so a change of behaviour here is
// normally a change of data above.
void Prod_Present_Elegir() { runFamilyPicker(kProdPresentElegir); }

}  // namespace kantova::products
