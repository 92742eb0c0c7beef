/*
 * Lets the user choose one concept from a list that also shows each concept's account description.
 * The window table and the picker table are tied by control number and by the order of the tabs.
 * The account column belongs to no file, so the picker runs in a ConceptPickerWindow, which works
 * out its text row by row from the alias in CON. The tabs differ in key, locator and filter, and
 * the last one leaves the filter out.
 */
#include "treasury/Conceptos_Elegir.h"

#include "dictionary/treasury/ConceptosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"
#include "treasury/ConceptPickerWindow.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// The three description boxes edit the same field with the same picture, so only the control name
// and the tip vary; each call passes a name of its own to keep the controls apart.
ControlDescription description(const char* use, const char* tip = "") {
  return {.kind = ControlKind::Entry, .use = use, .field = "CON:Descripcion", .picture = "@s25", .tip = tip};
}

// The prompt takes a control number although it has no name: it is 5 on the first tab and 8 on the
// second.
ControlDescription quickSearch() { return {.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"}; }

// 1 list, 2 "&Elegir", 3 sheet, 4-6 the first tab (prompt and box), 7-9 the
// second, 10-11 the third, 12-13 the fourth, 14 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kConceptosElegirWindow{
    []() -> runtime::WindowDescription {
      // Numbers follow the order written, children included. The fourth tab has no prompt, so its
      // box is 13, directly after the tab at 12, and "&Cancelar" is 14. A control added to the
      // sheet would move closeControl too.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA017",
          .name = "P128$QUICKWINDOW",
          .caption = "Elegir un Concepto",
          .procedure = "Conceptos:Elegir",
          .mdi = true,
          .at = {.width = 420, .height = 240},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 160},
               .format =
                   "26R(2)|M~Código~C(0)@n5@121L(2)|M~Descripción~C(0)@s25@41R(2)|M~Alias Cta Cont~C(0)@n_8@"
                   "200L(2)|M~Cuenta Contable~C(0)@s80@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Decripción",
                             .children = {quickSearch(), description("?CON:DESCRIPCION")}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {quickSearch(), description("?CON:DESCRIPCION:2")}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?CON:ID_CONCEPTO",
                                           .field = "CON:Id_Concepto",
                                           .picture = "@n_14",
                                           .tip = "Nro Concepto"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+) Incluye Inactivos",
                             .children = {description("?CON:DESCRIPCION:3", "Descripcion")}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

// Set tab by tab: a new tab lists inactive concepts as well unless it names this filter.
constexpr const char* kActive = "(CON:Activo = 1)";

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kConceptosElegir{
    []() -> pickers::PickerDescription {
      // The first four listFields match the four columns of the list format in order.
      // "Loc:Cuenta_Contable" is no file field: ConceptPickerWindow::listValue answers for it by
      // that exact name, so the two spellings must agree. The second and fourth tabs have the same
      // key and locator; they differ in the filter and in the second box, 9 or 13, beside the
      // shared box 6.
      return pickers::PickerDescription{
          .frame = {.procedure = "Conceptos:Elegir",
                    .window = &kConceptosElegirWindow.get(),
                    .primary = &dictionary::CONCEPTOS,
                    .kind = frame::FrameKind::List,
                    .openRelated = true,
                    .selectControl = 2,
                    .closeControl = 14,
                    .sortSheet = 3,
                    .listLeadingFields = 4},
          .listFields = {"CON:Id_Concepto", "CON:Descripcion", "CON:Id_Cta_Contable",
                         "Loc:Cuenta_Contable", "CON:Id_Concepto_Padre", "CON:Activo"},
          .tabs = {{.key = "CON:PORDESCRIPCION",
                    .locator = LocatorKind::Filter,
                    .field = "CON:Descripcion",
                    .noCase = true,
                    .entry = 6,
                    .filter = kActive},
                   {.key = "CON:PORDESCRIPCION",
                    .locator = LocatorKind::Contains,
                    .field = "CON:Descripcion",
                    .noCase = true,
                    .entry = 6,
                    .secondEntry = 9,
                    .filter = kActive},
                   {.key = "CON:PORID",
                    .locator = LocatorKind::Entry,
                    .field = "CON:Id_Concepto",
                    .entry = 11,
                    .filter = kActive},
                   {.key = "CON:PORDESCRIPCION",
                    .locator = LocatorKind::Contains,
                    .field = "CON:Descripcion",
                    .noCase = true,
                    .entry = 6,
                    .secondEntry = 13}},
          .rememberTab = true,
      };
    }};

void Conceptos_Elegir() {
  // The one-argument constructor leaves ParentTab at zeros, so no tab here is ranged on a parent.
  // The window lives only for this call, and its account text and other state go with it.
  ConceptPickerWindow window(kConceptosElegir);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::treasury
