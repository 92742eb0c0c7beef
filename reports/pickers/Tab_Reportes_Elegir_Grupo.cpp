/*
 * Describes a picker limited to the group rows of the report table and passes it to the shared
 * picker runner. Both tabs read the table in the same description order and differ in how the
 * typed text is matched: against the beginning, or anywhere in the description. Each tab has an
 * entry control of its own for that text, which the picker description finds by its number in the
 * window.
 */
#include "reports/pickers/Tab_Reportes_Elegir_Grupo.h"

#include "dictionary/reports/TabReportesRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::reports {

namespace {

using runtime::ControlKind;

// Given to both tabs, so changing the way of searching does not bring plain reports into the list.
constexpr const char* kGroupsOnly = "(TRPT2:Flag_Grupo = 1)";

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1 with its entry 5, 6 tab 2 with its
// entry 7, 8 "&Cancelar".
const runtime::Lazy<runtime::WindowDescription> kTabReportesElegirGrupoWindow{
    []() -> runtime::WindowDescription {
      // The numbering goes down into each tab before moving to the next, which is why the entries
      // are 5 and 7 and the tabs 4 and 6. Both entries edit the same field, so the second needs a
      // use name of its own to be told apart.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$REPORTES",
          .name = "GRUPOS$QUICKWINDOW",
          .caption = "Elegir Grupo de Reportes",
          .procedure = "Tab_Reportes:Elegir:Grupo",
          .mdi = true,
          .at = {.width = 300, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 130},
               .format = "200L(2)|_M~Descripción~C(0)@s200@"},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?TRPT2:DESCRIPCION",
                                           .field = "TRPT2:DESCRIPCION",
                                           .picture = "@s200"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(*)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?TRPT2:DESCRIPCION:2",
                                           .field = "TRPT2:DESCRIPCION",
                                           .picture = "@s200"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kTabReportesElegirGrupo{
    []() -> pickers::PickerDescription {
      // The list shows one column, the description, so listLeadingFields is 1 although the id is
      // also listed as a field. With a group called "Informes Generales", typing "inf" finds it on
      // either tab, while "generales" finds it on the second alone. Each entry number must point
      // to the control inside the matching tab.
      return pickers::PickerDescription{
          .frame = {.procedure = "Tab_Reportes:Elegir:Grupo",
                    .window = &kTabReportesElegirGrupoWindow.get(),
                    .primary = &dictionary::TAB_REPORTES2,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 8,
                    .sortSheet = 3,
                    .listLeadingFields = 1},
          .listFields = {"TRPT2:DESCRIPCION", "TRPT2:ID_REPORTE"},
          .tabs = {{.key = "TRPT2:PORDESCRIP",
                    .locator = pickers::LocatorKind::Filter,
                    .field = "TRPT2:DESCRIPCION",
                    .noCase = true,
                    .entry = 5,
                    .filter = kGroupsOnly},
                   {.key = "TRPT2:PORDESCRIP",
                    .locator = pickers::LocatorKind::Contains,
                    .field = "TRPT2:DESCRIPCION",
                    .noCase = true,
                    .entry = 7,
                    .filter = kGroupsOnly}},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
      };
    }};

void Tab_Reportes_Elegir_Grupo() { pickers::runPicker(kTabReportesElegirGrupo); }

}  // namespace kantova::reports
