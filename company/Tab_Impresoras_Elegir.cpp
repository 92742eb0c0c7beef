/*
 * Lets the user pick a printer by number or description, using a window layout and a picker
 * description that pickers::runPicker puts to work. The description holds the window's address and
 * names its controls by position, so the two constants have to be changed together. All three tabs
 * show the same three columns; they differ in key, locator, entry and row filter.
 */
#include "company/Tab_Impresoras_Elegir.h"

#include "dictionary/company/TabImpresorasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// Sets only kind and text and leaves the other members at their defaults, so a prompt has no
// control name. It still takes up a number in the layout: the prompt on the first tab is 5, which
// makes the entry beside it 6.
ControlDescription prompt(const char* text) { return {.kind = ControlKind::Prompt, .text = text}; }

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 prompt, 6 entry,
// 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Cod. Impresora", 11 prompt,
// 12 entry, 13 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kTabImpresorasElegirWindow{
    []() -> runtime::WindowDescription {
      // Numbers run through the nested children before going on to the next sibling, so "Cancelar"
      // is 13, after the sheet and its nine descendants. The two description entries edit the same
      // field, and the ":2" ending keeps their control names apart. Adding a prompt or entry to a
      // tab shifts the controls after it, including the closing button.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA019",
          .name = "P1$QUICKWINDOW",
          .caption = "Elegir Impresora",
          .procedure = "Tab_Impresoras:Elegir",
          .mdi = true,
          .at = {.width = 360, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 120},
               .format =
                   "25R(1)|_M~Nº~C(2)@n_3@100R(1)|_M~Descripción~C(2)@s60@1016L(1)|_M~Nombre Físico~C(2)@s254@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {prompt("Descripción:"),
                                          {.kind = ControlKind::Entry,
                                           .use = "?IMPRE:DESCRIPCION",
                                           .field = "IMPRE:DESCRIPCION",
                                           .picture = "@s60"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {prompt("Descripción:"),
                                          {.kind = ControlKind::Entry,
                                           .use = "?IMPRE:DESCRIPCION:2",
                                           .field = "IMPRE:DESCRIPCION",
                                           .picture = "@s60"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Cod. Impresora",
                             .children = {prompt("Cod."),
                                          {.kind = ControlKind::Entry,
                                           .use = "?IMPRE:ID_IMPRESORA",
                                           .field = "IMPRE:ID_IMPRESORA",
                                           .picture = "@n_5"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
          }};
    }};

}  // namespace

// Printer 0 stands for "no printer": only the description tab leaves it out.
const runtime::Lazy<pickers::PickerDescription> kTabImpresorasElegir{
    []() -> pickers::PickerDescription {
      // The "(+)" tab gives two entries, 6 from the first tab and 9 of its own, while the number
      // tab uses 12. They point at the entries and not at the prompts, which are 5, 8 and 11.
      // listLeadingFields is 3 to match the names in listFields, which follow the column order of
      // the list format: number, description, physical name. The filter is set for one tab only,
      // so moving it to the frame or copying it to the others would change which rows they offer.
      return pickers::PickerDescription{
          .frame = {.procedure = "Tab_Impresoras:Elegir",
                    .window = &kTabImpresorasElegirWindow.get(),
                    .primary = &TAB_IMPRESORAS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 13,
                    .sortSheet = 3,
                    .listLeadingFields = 3},
          .listFields = {"IMPRE:ID_IMPRESORA", "IMPRE:DESCRIPCION", "IMPRE:NOMBRE_FISICO"},
          .tabs = {{.key = "IMPRE:PORDESC",
                    .locator = LocatorKind::Filter,
                    .field = "IMPRE:DESCRIPCION",
                    .entry = 6,
                    .filter = "((Impre:Id_Impresora<> 0))"},
                   {.key = "IMPRE:PORDESC",
                    .locator = LocatorKind::Contains,
                    .field = "IMPRE:DESCRIPCION",
                    .entry = 6,
                    .secondEntry = 9},
                   {.key = "IMPRE:PORID",
                    .locator = LocatorKind::Entry,
                    .field = "IMPRE:ID_IMPRESORA",
                    .entry = 12}},
          .keepChoose = true,
      };
    }};

// Adds no handling of its own around the run; the tabs, filter and buttons are all settled by the
// description.
void Tab_Impresoras_Elegir() { pickers::runPicker(kTabImpresorasElegir); }

}  // namespace kantova::company
