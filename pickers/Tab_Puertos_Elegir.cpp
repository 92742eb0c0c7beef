// "Tab_Puertos:Elegir" and its twin "Tab_Puertos2:Elegir" over the second
// definition of the table: one description serves both; they differ in the
// procedure, the window, the record buffer filled, the list format and
// whether the file opens its related files.
#include "pickers/Tab_Puertos_Elegir.h"

#include "pickers/Tab_Puertos2_Elegir.h"
#include "pickers/files/TabPuertosRecord.h"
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
  bool openRelated;
  const char* format;
  const char* description;  ///< "TTP:DESCRIPCION"
  const char* code;         ///< "TTP:ID_PUERTO"
  const char* byDescription;
  const char* byCode;
};

const Definition kMain{.procedure = "Tab_Puertos:Elegir",
                       .resourceKey = "KANTOVA$KANTOVA006",
                       .windowName = "P60$QUICKWINDOW",
                       .file = &TAB_PUERTOS,
                       .openRelated = false,
                       .format = "25L(2)|_M~Cód.~C(0)@s3@200L(2)|_M~Descripción~@s50@",
                       .description = "TTP:DESCRIPCION",
                       .code = "TTP:ID_PUERTO",
                       .byDescription = "TTP:PORDES",
                       .byCode = "TTP:PORID"};

const Definition kSecond{.procedure = "Tab_Puertos2:Elegir",
                         .resourceKey = "KANTOVA$KANTOVA010",
                         .windowName = "P16$QUICKWINDOW",
                         .file = &TAB_PUERTOS2,
                         .openRelated = true,
                         .format = "22L(2)|_M~Cód.~C(0)@s3@200L(2)|_M~Descripción~C@s50@",
                         .description = "TTP2:DESCRIPCION",
                         .code = "TTP2:ID_PUERTO",
                         .byDescription = "TTP2:PORDES",
                         .byCode = "TTP2:PORID"};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 prompt, 6 entry,
// 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11 entry, 12 "&Cancelar".
runtime::WindowDescription window(const Definition& d) {
  const std::string description = d.description;
  const std::string code = d.code;
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = "Elegir un Puerto",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 260, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 100}, .format = d.format},
              {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?" + description,
                                           .field = description,
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?" + description + ":2",
                                           .field = description,
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = code,
                                           .picture = "@s3"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "&Cancelar", .icon = "cancelar.ico"},
          }};
}

PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .openRelated = d.openRelated,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 12,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {d.code, d.description},
      .tabs = {{.key = d.byDescription,
                .locator = LocatorKind::Filter,
                .field = d.description,
                .noCase = true,
                .entry = 6},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .noCase = true,
                .entry = 6,
                .secondEntry = 9},
               {.key = d.byCode, .locator = LocatorKind::Entry, .field = d.code, .entry = 11}},
      .keepChoose = true,
      .rememberTab = true,
  };
}

const runtime::WindowDescription kMainWindow = window(kMain);
const runtime::WindowDescription kSecondWindow = window(kSecond);

}  // namespace

const PickerDescription kTabPuertosElegir = picker(kMain, kMainWindow);
const PickerDescription kTabPuertos2Elegir = picker(kSecond, kSecondWindow);

void Tab_Puertos_Elegir() { runPicker(kTabPuertosElegir); }
void Tab_Puertos2_Elegir() { runPicker(kTabPuertos2Elegir); }

}  // namespace kantova::pickers
