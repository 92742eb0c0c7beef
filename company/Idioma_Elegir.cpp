/*
 * Lets the user pick a language from a list that has one fixed order and one search entry. A
 * window description and a picker description refer to each other through control numbers, and the
 * shared picker code runs them.
 */
#include "company/Idioma_Elegir.h"

#include "dictionary/company/TabIdiomasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 the search entry, 4 "&Salir". There is no sheet:
// the list has one order, by description.
const runtime::Lazy<runtime::WindowDescription> kIdiomaElegirWindow{
    []() -> runtime::WindowDescription {
      // No control is nested here, so the numbers 1 to 4 are simply positions in this list.
      // Putting a control ahead of the entry would make the entry 4 and "&Salir" 5, and the picker
      // description would have to follow.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA020",
          .name = "P155$QUICKWINDOW",
          .caption = "Elegir un Idioma",
          .procedure = "Idioma:Elegir",
          .mdi = true,
          .at = {.width = 180, .height = 160},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 110},
               .format = "28R(2)|_M~Código~C(0)@n3@80L(2)|_M~Descripción~C(2)@s50@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Entry,
               .use = "?TIDI:DESCRIPCION",
               .field = "TIDI:DESCRIPCION",
               .picture = "@s50"},
              {.kind = ControlKind::Button, .use = "?Close", .text = "&Salir", .icon = "salir.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kIdiomaElegir{[]() -> pickers::PickerDescription {
  // With no sheet to name, sortSheet is left out and keeps its default, and tabs has a single
  // element for the one order. Both listed fields have a column, hence listLeadingFields 2.
  return pickers::PickerDescription{
      .frame = {.procedure = "Idioma:Elegir",
                .window = &kIdiomaElegirWindow.get(),
                .primary = &TAB_IDIOMAS,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = 4,
                .listLeadingFields = 2},
      .listFields = {"TIDI:ID_IDIOMA", "TIDI:DESCRIPCION"},
      .tabs = {{.key = "TIDI:PORDES",
                .locator = pickers::LocatorKind::Contains,
                .field = "TIDI:DESCRIPCION",
                .entry = 3}},
      .keepChoose = true,
  };
}};

void Idioma_Elegir() { pickers::runPicker(kIdiomaElegir); }

}  // namespace kantova::company
