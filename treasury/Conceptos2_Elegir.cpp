/*
 * Lets the user choose one concept through the CON2 buffer. One table lists the window's controls;
 * the other says which fields a row carries and which key, locator and filter each tab uses. The
 * two are tied by control number, and by position, since the tab entries follow the order of the
 * sheet's tabs. No window class is needed here: the description goes straight to the general
 * runner. ConceptPickerWindow calls this picker to choose a parent and reads CON2 afterwards.
 */
#include "treasury/Conceptos2_Elegir.h"

#include "dictionary/treasury/ConceptosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4-6 the first tab (prompt and box), 7-9 the
// second, 10-11 the third, 12 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kConceptos2ElegirWindow{
    []() -> runtime::WindowDescription {
      // Controls are numbered in the order written, children right after their container: the
      // sheet is 3, its first tab 4, that tab's prompt 5 and box 6, the next tab 7. Adding or
      // moving a control shifts the numbers after it, so the picker description below must change
      // with it.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA017",
          .name = "P129$QUICKWINDOW",
          .caption = "Elegir un Concepto",
          .procedure = "Conceptos2:Elegir",
          .mdi = true,
          .at = {.width = 260, .height = 240},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 160},
               .format = "41L(2)|M~Cod.~C(0)@n14@100L(2)|M~Descripción~C(0)@s25@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children =
                   {{.kind = ControlKind::Tab,
                     .text = "Por Decripción",
                     .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                  {.kind = ControlKind::Entry,
                                   .use = "?CON2:DESCRIPCION",
                                   .field = "CON2:Descripcion",
                                   .picture = "@s25"}}},
                    {.kind = ControlKind::Tab,
                     .text = "(+)",
                     .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                  {.kind = ControlKind::Entry,
                                   .use = "?CON2:DESCRIPCION:2",
                                   .field = "CON2:Descripcion",
                                   .picture = "@s25"}}},
                    {.kind = ControlKind::Tab,
                     .text = "Por Código",
                     .children = {{.kind = ControlKind::Entry,
                                   .use = "?CON2:ID_CONCEPTO",
                                   .field = "CON2:Id_Concepto",
                                   .picture = "@n_14",
                                   .tip = "Nro Concepto"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

// The three tabs share this filter. It uses the CON2 prefix because the picker runs over
// CONCEPTOS2, not CONCEPTOS.
constexpr const char* kNotZero = "(CON2:Id_Concepto <> 0)";

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kConceptos2Elegir{
    []() -> pickers::PickerDescription {
      // The first two listFields fill the two columns of the list format, in the same order, which
      // is why listLeadingFields is 2; the other three travel with the row but have no column. The
      // first two tabs share a key and differ in their locator, and the second names both
      // description boxes, 6 and 9.
      return pickers::PickerDescription{
          .frame = {.procedure = "Conceptos2:Elegir",
                    .window = &kConceptos2ElegirWindow.get(),
                    .primary = &dictionary::CONCEPTOS2,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 12,
                    .sortSheet = 3,
                    .listLeadingFields = 2},
          .listFields = {"CON2:Id_Concepto", "CON2:Descripcion", "CON2:Id_Concepto_Padre",
                         "CON2:Id_Cta_Contable", "CON2:Activo"},
          .tabs = {{.key = "CON2:PORDESCRIPCION",
                    .locator = LocatorKind::Filter,
                    .field = "CON2:Descripcion",
                    .noCase = true,
                    .entry = 6,
                    .filter = kNotZero},
                   {.key = "CON2:PORDESCRIPCION",
                    .locator = LocatorKind::Contains,
                    .field = "CON2:Descripcion",
                    .noCase = true,
                    .entry = 6,
                    .secondEntry = 9,
                    .filter = kNotZero},
                   {.key = "CON2:PORID",
                    .locator = LocatorKind::Entry,
                    .field = "CON2:Id_Concepto",
                    .entry = 11,
                    .filter = kNotZero}},
          .rememberTab = true,
      };
    }};

// Nothing is returned: a caller sets data::GlobalRequest first and tests data::GlobalResponse
// afterwards, as ConceptPickerWindow::TakeAccepted does, before using CON2.
void Conceptos2_Elegir() { pickers::runPicker(kConceptos2Elegir); }

}  // namespace kantova::treasury
