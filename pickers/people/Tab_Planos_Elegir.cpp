/*
 * Lets the user pick a plan, either by its number or among the plans of one collector. The second
 * way runs through the VEN3 buffer: the tab's button opens Vendedores3:Elegir, the choice lands in
 * VEN3, and the tab takes its range from there. The list also reads each plan's collector into
 * VEN3 for its name column, so the search and the rows share that buffer.
 */
#include "pickers/people/Tab_Planos_Elegir.h"

#include "pickers/people/Vendedores3_Elegir.h"
#include "dictionary/people/TabPlanosRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Plano", 5 entry, 6 tab "Por
// Cobrador / Vendedor", 7 button "Elegir Cobrador / Vendedor", 8 the
// collector's name, 9 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kTabPlanosElegirWindow{
    []() -> runtime::WindowDescription {
      // The numbers in kTabPlanosElegir follow the order written here, tabs included: entry 5,
      // button 7, "Cancelar" 9. The bracketed part of the list format sets two columns, the
      // collector's code and name, under the one heading "Cobrador / Vendedor"; they count as two,
      // which makes four columns in all and matches listLeadingFields.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA011",
          .name = "P149$QUICKWINDOW",
          .caption = "Elegir un Plano",
          .procedure = "Tab_Planos:Elegir",
          .mdi = true,
          .at = {.width = 320, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 110},
               .format =
                   "40L(2)|_M~Nro~C(0)@s10@40L(2)|_M~Matriz~C(0)@s10@[40L(2)|_M@s10@100L(2)|_M~Descripcion~@s100@]|M~"
                   "Cobrador / Vendedor~"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Plano",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?TPL:PLANO_NRO",
                                           .field = "TPL:PLANO_NRO",
                                           .picture = "@s10"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Cobrador / Vendedor",
                             .children = {{.kind = ControlKind::Button,
                                           .use = "?ElegirCobrador",
                                           .text = "Elegir Cobrador / Vendedor",
                                           .icon = "elegir.ico"},
                                          // It shows the collector whose plans are
                                          // listed.
                                          {.kind = ControlKind::Entry,
                                           .use = "?VEN3:DESCRIPCION",
                                           .field = "VEN3:DESCRIPCION",
                                           .picture = "@s100"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

}  // namespace

// The collector tab lists the plans of the collector in the VEN3 buffer: the
// one its button chose, whose name the tab shows. Both joins read the plan's
// collector, so the rows of that tab keep the same collector in VEN3.
const runtime::Lazy<PickerDescription> kTabPlanosElegir{[]() -> PickerDescription {
  // The first four listFields fill the columns; the two seller codes after them are carried
  // without one. On the collector tab, rangeParent, parentPicker and the entry showing the name
  // must all use the third sellers definition: with Vendedores_Elegir as the picker the choice
  // would land in VEN while the range still read VEN3. With collector "C7" chosen, the tab lists
  // the plans whose TPL:ID_COBRADOR is "C7". The second join gives VEN the same collector, for
  // callers that read VEN.
  return PickerDescription{
      .frame = {.procedure = "Tab_Planos:Elegir",
                .window = &kTabPlanosElegirWindow.get(),
                .primary = &TAB_PLANOS,
                .kind = frame::FrameKind::List,
                .openRelated = false,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 9,
                .sortSheet = 3,
                .listLeadingFields = 4},
      .statusText = "Recorriendo Registros",
      .listFields = {"TPL:PLANO_NRO", "TPL:PLANO_MATRIZ", "TPL:ID_COBRADOR", "VEN3:DESCRIPCION",
                     "VEN3:ID_VENDEDOR", "VEN:ID_VENDEDOR"},
      .tabs = {{.key = "TPL:PORID",
                .locator = LocatorKind::Filter,
                .field = "TPL:PLANO_NRO",
                .entry = 5},
               {.key = "TPL:PORCOB",
                .rangeField = "TPL:ID_COBRADOR",
                .rangeParent = &data::VENDEDORES3,
                .parentButton = 7,
                .parentPicker = Vendedores3_Elegir}},
      .keepChoose = true,
      .joins = {{.file = &data::VENDEDORES3, .on = {{"TPL:ID_COBRADOR", "VEN3:ID_VENDEDOR"}}},
                {.file = &data::VENDEDORES, .on = {{"TPL:ID_COBRADOR", "VEN:ID_VENDEDOR"}}}},
  };
}};

// The collector button starts a second picker while this one is open. That one offers active
// sellers only, whereas no tab here filters plans by their collector's state.
void Tab_Planos_Elegir() { runPicker(kTabPlanosElegir); }

}  // namespace kantova::pickers
