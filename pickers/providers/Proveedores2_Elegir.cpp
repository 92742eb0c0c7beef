/*
 * Describes a provider picker entirely as data and hands it to the shared picker code. One lazy
 * value holds the window with its nested controls; a second holds the behaviour and refers to
 * those controls by number, so the two must change together. Running the picker reads the second
 * value, and building that one fetches the first.
 */
#include "pickers/providers/Proveedores2_Elegir.h"

#include "dictionary/providers/ProveedoresRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// Each sort tab below repeats this condition, because the filter belongs to the tab and not to the
// picker; a new tab without it would not carry the restriction to active rows.
constexpr const char* kActive = "(Prov2:Activo = 1)";

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Razón Social", 5 prompt, 6
// entry, 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11 entry, 12
// tab "Por Cod.Externo", 13 entry, 14 "Salir".
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // Numbers follow the nesting: a tab is counted, then its children, then the next tab. The last
  // two tabs have no prompt, so their entries come straight after them, at 11 and 13. Adding a
  // prompt to "Por Código" would make its entry 12, the following tab 13, that tab's entry 14 and
  // "Salir" 15, and the description below would have to follow.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA010",
      .name = "P31$QUICKWINDOW",
      .caption = "Elegir un Proveedor",
      .procedure = "Proveedores2:Elegir",
      .mdi = false,
      .at = {.width = 320, .height = 200},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 100},
           .format = "22R(1)|_M~Cód.~C(0)@n_6@47L(1)|_M~Por Cod.Externo~C(0)@s25@"
                     "130L(1)|_M~Razon Social~C(0)@s100@80L(1)|_M~Tel~C(0)@s50@"},
          {.kind = ControlKind::Button,
           .use = "?2:ELEGIR",
           .text = "&Elegir",
           .icon = "select.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab,
                         .use = "?TAB:2",
                         .text = "Por Razón Social",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?PROV2:RAZON_SOCIAL",
                                       .field = "PROV2:RAZON_SOCIAL",
                                       .picture = "@s100"}}},
                        {.kind = ControlKind::Tab,
                         .use = "?TAB:3",
                         .text = "(+)",
                         .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                      {.kind = ControlKind::Entry,
                                       .use = "?PROV2:RAZON_SOCIAL:2",
                                       .field = "PROV2:RAZON_SOCIAL",
                                       .picture = "@s100"}}},
                        {.kind = ControlKind::Tab,
                         .use = "?TAB:8",
                         .text = "Por Código",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?PROV2:ID_PROVEEDOR",
                                       .field = "PROV2:ID_PROVEEDOR",
                                       .picture = "@n9",
                                       .tip = "Nro Proveedor"}}},
                        {.kind = ControlKind::Tab,
                         .use = "?TAB4",
                         .text = "Por Cod.Externo",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?PROV2:ID_PROVEEDOR_EXTERNO",
                                       .field = "PROV2:ID_PROVEEDOR_EXTERNO",
                                       .picture = "@s25"}}}}},
          {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Salir", .icon = "salir.ico"},
      }};
}};

}  // namespace

// The description keeps a pointer to the window inside kWindow, which has static storage, so the
// pointer outlasts any single run of the picker.
const runtime::Lazy<PickerDescription> kProveedores2Elegir{[]() -> PickerDescription {
  // The sort orders stand in the same sequence as the sheet's tabs. The "(+)" order names entry 6
  // of the first tab as well as its own entry 9, and both edit PROV2:RAZON_SOCIAL. The list fields
  // follow the columns of the window's format: code, external code, company name and telephone.
  // All four have a column, hence listLeadingFields is 4; a field carried without a column would
  // go after them and leave that count alone.
  return PickerDescription{
      .frame = {.procedure = "Proveedores2:Elegir",
                .window = &kWindow.get(),
                .primary = &PROVEEDORES2,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 14,
                .sortSheet = 3,
                .listLeadingFields = 4},
      .statusText = "Recorriendo Registros",
      .listFields = {"PROV2:ID_PROVEEDOR", "PROV2:ID_PROVEEDOR_EXTERNO", "PROV2:RAZON_SOCIAL",
                     "PROV2:TELEFONO"},
      .tabs = {{.key = "PROV2:PORRAZID",
                .locator = LocatorKind::Filter,
                .field = "PROV2:RAZON_SOCIAL",
                .entry = 6,
                .filter = kActive},
               {.key = "PROV2:PORNOMBRE_ID",
                .locator = LocatorKind::Contains,
                .field = "PROV2:RAZON_SOCIAL",
                .entry = 6,
                .secondEntry = 9,
                .filter = kActive},
               {.key = "PROV2:PORID",
                .locator = LocatorKind::Incremental,
                .field = "PROV2:ID_PROVEEDOR",
                .entry = 11,
                .filter = kActive},
               {.key = "PROV2:PORIDEXTERNO",
                .locator = LocatorKind::Entry,
                .field = "PROV2:ID_PROVEEDOR_EXTERNO",
                .entry = 13,
                .filter = kActive}},
      .rememberTab = true,
  };
}};

// The description is all this picker needs, so it runs without a window manager of its own, unlike
// Proveedores_Elegir, which derives one to keep the recipient list on the highlighted provider.
void Proveedores2_Elegir() { runPicker(kProveedores2Elegir); }

}  // namespace kantova::pickers
