/*
 * Describes the picker of state-change reasons control by control, then runs it. One description
 * holds the window, the other ties its controls to the file, its two sort keys and the answers of
 * the buttons. The two are linked by position: control numbers and tab order in the second must
 * agree with the layout in the first.
 */
#include "clients/pickers/Estados_Motivos_Elegir.h"

#include "dictionary/clients/EstadosMotivosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Nro Motivo Estado", 5 tab "Por
// Descripcion Motivo Est", 6 "&Cancelar". Neither tab has a search field:
// a key typed on the list moves it.
const runtime::Lazy<runtime::WindowDescription> kEstadosMotivosElegirWindow{
    []() -> runtime::WindowDescription {
      // Controls are numbered in the order they appear, with a sheet's tabs counted right after
      // the sheet; that is why the last button is 6 and not 4. Inserting or moving a control here
      // shifts the numbers used by selectControl, sortSheet and closeControl in the picker below.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA015",
          .name = "P16$QUICKWINDOW",
          .caption = "Seleccionar un Estados_Motivos",
          .procedure = "Estados_Motivos:Elegir",
          .mdi = true,
          .at = {.width = 260, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 120},
               .format = "80R(2)|M~Id Motivo Estado~C(0)@n_5@80L(2)|M~Descripcion~L(2)@s80@"},
              {.kind = ControlKind::Button,
               .use = "?2:ELEGIR",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {{.kind = ControlKind::Tab, .text = "Por Nro Motivo Estado"},
                            {.kind = ControlKind::Tab, .text = "Por Descripcion Motivo Est"}}},
              {.kind = ControlKind::Button,
               .use = "?CANCEL",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kEstadosMotivosElegir{
    []() -> pickers::PickerDescription {
      // The entries of tabs follow the sheet's tabs, so the first sorts by number and the second
      // by description. Each locator field is the one its key sorts on, which lets a typed key
      // step to a place in that order. Only the description needs noCase, the other field being
      // numeric. The window pointer refers to an object held at namespace scope, so it outlives
      // this call.
      return pickers::PickerDescription{
          .frame = {.procedure = "Estados_Motivos:Elegir",
                    .window = &kEstadosMotivosElegirWindow.get(),
                    .primary = &ESTADOS_MOTIVOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 6,
                    .sortSheet = 3,
                    .listLeadingFields = 2,
                    .closeAlwaysCancels = true},
          .statusText = "Recorriendo Registros",
          .listFields = {"EMOT:ID_MOTIVO_ESTADO", "EMOT:DESCRIPCION"},
          .tabs = {{.key = "EMOT:PORID",
                    .locator = pickers::LocatorKind::Step,
                    .field = "EMOT:ID_MOTIVO_ESTADO"},
                   {.key = "EMOT:PORDESCRIP",
                    .locator = pickers::LocatorKind::Step,
                    .field = "EMOT:DESCRIPCION",
                    .noCase = true}},
      };
    }};

void Estados_Motivos_Elegir() { pickers::runPicker(kEstadosMotivosElegir); }

}  // namespace kantova::clients
