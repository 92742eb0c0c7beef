/*
 * Describes, as data, a window for choosing a provider type and the way its list is sorted and
 * searched, then hands that description to the shared picker routine. The window and the picker
 * are two separate lazy values: building the picker asks for the window and keeps its address. The
 * two are tied together by control numbers and by tab order, so a change to the window's layout
 * has to be carried into the picker description as well.
 */
#include "pickers/providers/Proveedores_Tipos_Elegir.h"

#include "dictionary/providers/ProveedoresTiposRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Código", 9 entry, 10 "Salir".
const runtime::Lazy<runtime::WindowDescription> kProveedoresTiposElegirWindow{
    []() -> runtime::WindowDescription {
      // Controls are numbered depth first, a parent before its children: the sheet is 3, its first
      // tab 4, that tab's entry 5, the next tab 6. A control inserted in the middle shifts the
      // later numbers, so one more entry under the first tab would make "Salir" 11 while
      // closeControl still said 10.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA004",
          .name = "P129$QUICKWINDOW",
          .caption = "Elegir Tipos de Proveedores",
          .procedure = "Proveedores_Tipos:Elegir",
          .mdi = true,
          .at = {.width = 220, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format = "23R(1)|M~Tipo~C(0)@n-7@80L(1)|M~Descripción~C(0)@s50@"},
              {.kind = ControlKind::Button,
               .use = "?SELECT:2",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .use = "?TAB:2",
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROTIP:DESCRIPCION",
                                           .field = "PROTIP:DESCRIPCION",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .use = "?TAB:3",
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROTIP:DESCRIPCION:2",
                                           .field = "PROTIP:DESCRIPCION",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .use = "?TAB3",
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROTIP:ID_TIPO_PRO",
                                           .field = "PROTIP:ID_TIPO_PRO",
                                           .picture = "@n-7"}}}}},
              {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Salir", .icon = "salir.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<PickerDescription> kProveedoresTiposElegir{[]() -> PickerDescription {
  // The tabs stand in the order of the sheet's tabs, and listFields in the order of the list's
  // columns, code before description. The first two tabs share one key and one field and differ in
  // their locator; the second names both description entries, 5 and 7, while the third sorts by
  // code and uses entry 9.
  return PickerDescription{
      .frame = {.procedure = "Proveedores_Tipos:Elegir",
                .window = &kProveedoresTiposElegirWindow.get(),
                .primary = &PROVEEDORES_TIPOS,
                .kind = frame::FrameKind::List,
                .maximumSize = false,
                .selectControl = 2,
                .closeControl = 10,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Browsing Records",
      .listFields = {"PROTIP:ID_TIPO_PRO", "PROTIP:DESCRIPCION"},
      .tabs = {{.key = "PROTIP:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "PROTIP:DESCRIPCION",
                .entry = 5},
               {.key = "PROTIP:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "PROTIP:DESCRIPCION",
                .entry = 5,
                .secondEntry = 7},
               {.key = "PROTIP:PORID",
                .locator = LocatorKind::Entry,
                .field = "PROTIP:ID_TIPO_PRO",
                .entry = 9}},
  };
}};

// Passes the lazy value itself, so this call does not need the description to be built beforehand.
void Proveedores_Tipos_Elegir() { runPicker(kProveedoresTiposElegir); }

}  // namespace kantova::pickers
