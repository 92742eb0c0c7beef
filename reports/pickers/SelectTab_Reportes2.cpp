/*
 * Describes a picker over the whole report table and passes it to the shared picker runner. The
 * description comes in two parts, the window with its controls and the picker with its fields and
 * tabs, and building the second fetches the first. The picker names controls by number and pairs
 * tabs by position, so the two parts have to be changed together.
 */
#include "reports/pickers/SelectTab_Reportes2.h"

#include "dictionary/reports/TabReportesRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::reports {

namespace {

using runtime::ControlKind;

runtime::ControlDescription tab(const char* text) { return {.kind = ControlKind::Tab, .text = text}; }

// 1 list, 2 "&Select", 3 sheet with its tabs 4 to 7, 8 "Close", 9 "Help".
// The tabs only sort: each has a step locator typed on the list. The first
// one orders by report id under the caption it has always had.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // Numbers run through nested controls before the next sibling, so a fifth tab would push "Close"
  // from 8 to 9 and closeControl would have to follow.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$REPORTES",
      .name = "SELECTTAB_REPORTES2$BROWSE",
      .caption = "Select a Tab_Reportes2 Record",
      .procedure = "SelectTab_Reportes2",
      .mdi = true,
      .at = {.width = 420, .height = 220},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?Browse:1",
           .at = {.height = 150},
           .format =
               "200L(2)|M~Id Reporte~L(2)@s50@200L(2)|M~Descripción~L(2)@s200@40R(2)|M~Flag Grupo~L(2)@n3@"
               "200L(2)|M~Id Reporte Padre~L(2)@s50@40R(2)|M~Orden~L(2)@n-7@"},
          {.kind = ControlKind::Button, .use = "?Select:2", .text = "&Select", .icon = "WAVE.ICO"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {tab("Por Nro Pais"), tab("Por Descripcion"), tab("Por Orden"),
                        tab("Por Padre")}},
          {.kind = ControlKind::Button, .use = "?Close", .text = "Close"},
          {.kind = ControlKind::Button, .use = "?Help", .text = "Help"},
      }};
}};

// Sets no filter and no entry control, so a tab made here changes the order and not the rows.
pickers::PickerTab stepTab(const char* key, const char* field) {
  return {.key = key, .locator = pickers::LocatorKind::Step, .field = field};
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kSelectTabReportes2{
    []() -> pickers::PickerDescription {
      // The five list fields follow the column order of the list's format, and the tabs follow the
      // sheet: "Por Orden", third there, takes the third entry, TRPT2:PORORD.
      return pickers::PickerDescription{
          .frame = {.procedure = "SelectTab_Reportes2",
                    .window = &kWindow.get(),
                    .primary = &dictionary::TAB_REPORTES2,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 8,
                    .sortSheet = 3,
                    .listLeadingFields = 5},
          .listFields = {"TRPT2:ID_REPORTE", "TRPT2:DESCRIPCION", "TRPT2:FLAG_GRUPO",
                         "TRPT2:ID_REPORTE_PADRE", "TRPT2:ORDEN"},
          .tabs = {stepTab("TRPT2:PORID", "TRPT2:ID_REPORTE"),
                   stepTab("TRPT2:PORDESCRIP", "TRPT2:DESCRIPCION"),
                   stepTab("TRPT2:PORORD", "TRPT2:ORDEN"),
                   stepTab("TRPT2:PORPAD", "TRPT2:ID_REPORTE_PADRE")},
      };
    }};

void SelectTab_Reportes2() { pickers::runPicker(kSelectTabReportes2); }

}  // namespace kantova::reports
