/*
 * Lets the user pick a sector from a list by handing a declarative description to
 * pickers::runPicker; no table is read directly here. One constant lays out the window, and a
 * second describes the searches and points at that window. The two are tied by position, because
 * the picker refers to controls by their number in the layout. A change to the layout therefore
 * has to be carried over to the numbers in the picker.
 */
#include "company/Sede_Secotres_Elegir.h"

#include "dictionary/company/EmpresasSedesSectoresRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1, 5 prompt, 6 entry, 7 tab 2, 8 label,
// 9 tab 3, 10 site entry, 11 "Cancelar". The "(+)" tab searches with what
// was typed in the first tab's entry; the site entry of tab 3 searches
// nothing.
const runtime::Lazy<runtime::WindowDescription> kSedeSecotresElegirWindow{
    []() -> runtime::WindowDescription {
      // Controls count from 1 in the order written, a container before its children: the sheet is
      // 3, its first tab 4, that tab's prompt 5 and its entry 6. A control added ahead of the
      // closing button moves that button on from 11, and closeControl has to follow.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA009",
          .name = "P202$QUICKWINDOW",
          .caption = "Elegir una Sede Sector",
          .procedure = "Sede_Secotres:Elegir",
          .mdi = true,
          .at = {.width = 520, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format =
                   "20R(1)|_M~Código~C(2)@n_5@28R(1)|_M~Sede~C(2)@n-7@200L(1)|_M~Descripcion~C(2)@s50@"
                   "40L(1)|_M~Codigo~C(2)@s10@56R(1)|_M~Pos x~C(2)@n-14@56R(1)|_M~Pos y~C(2)@n-14@"
                   "56R(1)|_M~Ancho~C(2)@n-14@56R(1)|_M~Alto~C(2)@n-14@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Prompt, .text = "Descripcion :"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?ESS:Descripcion",
                                           .field = "ESS:Descripcion",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::String,
                                           .text = "Búsqueda Rápida :"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Sector",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?ESS:Id_Sede",
                                           .field = "ESS:Id_Sede",
                                           .picture = "@n-7"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
          }};
    }};

}  // namespace

// The window is a separate namespace-scope constant, not a local of the lambda, because the
// description holds only its address.
const runtime::Lazy<pickers::PickerDescription> kSedeSecotresElegir{
    []() -> pickers::PickerDescription {
      // The filter on sector 0 belongs to the first tab alone, so such a row can still turn up
      // under "(+)" and under the ESS:PorId order. The first two tabs share one key and differ in
      // locator and filter. listLeadingFields is 8 because listFields has 8 names and the window's
      // list format has 8 columns in the same order; a new column has to go into all three.
      return pickers::PickerDescription{
          .frame = {.procedure = "Sede_Secotres:Elegir",
                    .window = &kSedeSecotresElegirWindow.get(),
                    .primary = &EMPRESAS_SEDES_SECTORES,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 11,
                    .sortSheet = 3,
                    .listLeadingFields = 8},
          .listFields = {"ESS:Id_Sector", "ESS:Id_Sede", "ESS:Descripcion", "ESS:Codigo",
                         "ESS:Pos_X", "ESS:Pos_Y", "ESS:Ancho", "ESS:Alto"},
          .tabs = {{.key = "ESS:PorDescrip",
                    .locator = LocatorKind::Filter,
                    .field = "ESS:Descripcion",
                    .entry = 6,
                    .filter = "((ESS:Id_Sector <> 0))"},
                   {.key = "ESS:PorDescrip",
                    .locator = LocatorKind::Contains,
                    .field = "ESS:Descripcion",
                    .entry = 6},
                   {.key = "ESS:PorId"}},
          .keepChoose = true,
      };
    }};

// Passes the Lazy constant itself, not a description already built from it.
void Sede_Secotres_Elegir() { pickers::runPicker(kSedeSecotresElegir); }

}  // namespace kantova::company
