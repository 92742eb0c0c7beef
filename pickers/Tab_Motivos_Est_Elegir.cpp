// "Tab_Motivos_Est:Elegir" and its twin "Tab_Motivos_Est2:Elegir" over the
// second definition of the table: one description serves both; they differ
// only in the procedure, the window resource and the record buffer filled.
#include "pickers/Tab_Motivos_Est_Elegir.h"

#include "pickers/Tab_Motivos_Est2_Elegir.h"
#include "pickers/files/TabMotivosEstRecord.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// What tells the two definitions apart. Labels are literals, so the picker
// description can refer to them for the life of the program.
struct Definition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* file;
  const char* description;  ///< "TME:DESCRIPCION"
  const char* code;         ///< "TME:ID_MOTIVO_EST"
  const char* byDescription;
  const char* byCode;
};

const Definition kMain{"Tab_Motivos_Est:Elegir", "KANTOVA$KANTOVA003", "P167$QUICKWINDOW", &TAB_MOTIVOS_EST,
                       "TME:DESCRIPCION",        "TME:ID_MOTIVO_EST",  "TME:PORDES",       "TME:PORID"};
const Definition kSecond{"Tab_Motivos_Est2:Elegir", "KANTOVA$KANTOVA012", "P60$QUICKWINDOW", &TAB_MOTIVOS_EST2,
                         "TME2:DESCRIPCION",        "TME2:ID_MOTIVO_EST", "TME2:PORDES",     "TME2:PORID"};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Código", 9 entry, 10 "Cancelar".
runtime::WindowDescription window(const Definition& d) {
  const std::string description = d.description;
  const std::string code = d.code;
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = "Elegir el Motivo por Cambio de Estado",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 260, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format = "28R(2)|_M~Código~C(0)@n-7@200L(2)|_M~Descripción~C(0)@s50@"},
              {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description,
                                           .field = description,
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + description + ":2",
                                           .field = description,
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = code,
                                           .picture = "@n-7"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "Cancelar.ico"},
          }};
}

PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 10,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {d.code, d.description},
      .tabs = {{.key = d.byDescription, .locator = LocatorKind::Filter, .field = d.description, .entry = 5},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .entry = 5,
                .secondEntry = 7},
               {.key = d.byCode, .locator = LocatorKind::Incremental, .field = d.code, .entry = 9}},
      .keepChoose = true,
  };
}

const runtime::WindowDescription kMainWindow = window(kMain);
const runtime::WindowDescription kSecondWindow = window(kSecond);

}  // namespace

const PickerDescription kTabMotivosEstElegir = picker(kMain, kMainWindow);
const PickerDescription kTabMotivosEst2Elegir = picker(kSecond, kSecondWindow);

void Tab_Motivos_Est_Elegir() { runPicker(kTabMotivosEstElegir); }
void Tab_Motivos_Est2_Elegir() { runPicker(kTabMotivosEst2Elegir); }

}  // namespace kantova::pickers
