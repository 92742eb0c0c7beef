/*
 * Shows the tax types in a list that can be searched by description or by code, and leaves all
 * behaviour to the shared picker code. The window description fixes the controls and their
 * numbers; the picker description uses those numbers to connect each tab to its key, its field and
 * its search entry.
 */
#include "company/Ivas_Elegir.h"

#include "dictionary/company/IvaRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 prompt, 6 entry,
// 7 tab "Por Código", 8 entry, 9 "Salir". Both locators only move the
// selection; neither narrows the list.
const runtime::Lazy<runtime::WindowDescription> kIvasElegirWindow{
    []() -> runtime::WindowDescription {
      // The prompt on the first tab takes a number of its own although the picker never refers to
      // it: sheet 3, tab 4, prompt 5, entry 6. Removing it would shift the entries to 5 and 7 and
      // "Salir" to 8.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA001",
          .name = "P115$QUICKWINDOW",
          .caption = "Selección del Tipo de Iva",
          .procedure = "Ivas:Elegir",
          .mdi = true,
          .at = {.width = 220, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format = "16L(1)|_M~Iva~C(0)@s3@90L(1)|_M~Descripcion~C(0)@s35@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Prompt,
                                           .text = "Búsqueda Rápida :"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?IVA:DESCRIPCION",
                                           .field = "IVA:DESCRIPCION",
                                           .picture = "@s35"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?IVA:ID_IVA",
                                           .field = "IVA:ID_IVA",
                                           .picture = "@s3"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Salir", .icon = "salir.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kIvasElegir{[]() -> pickers::PickerDescription {
  // The elements of tabs follow the order of the tabs on the sheet, description first and code
  // second, and each names the entry that sits on its own tab. The first listed field fills the
  // "Iva" column and the second "Descripcion", so their order must match the list format.
  return pickers::PickerDescription{
      .frame = {.procedure = "Ivas:Elegir",
                .window = &kIvasElegirWindow.get(),
                .primary = &IVA_FILE,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 9,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .listFields = {"IVA:ID_IVA", "IVA:DESCRIPCION"},
      .tabs = {{.key = "IVA:PORDESC",
                .locator = LocatorKind::Incremental,
                .field = "IVA:DESCRIPCION",
                .entry = 6},
               {.key = "IVA:PORID",
                .locator = LocatorKind::Incremental,
                .field = "IVA:ID_IVA",
                .entry = 8}},
      // "&Elegir" stays on the window also when it was opened from a menu.
      .keepChoose = true,
  };
}};

// Nothing is returned. The picker family answers completed through Response when a row is chosen,
// but the close button answers completed too when the window was opened from a menu, so there that
// answer alone does not prove a choice.
void Ivas_Elegir() { pickers::runPicker(kIvasElegir); }

}  // namespace kantova::company
