// "Tab_Zonas:Elegir" and its twin "Tab_Zonas2:Elegir" over the second
// definition of the table: one description serves both; they differ in the
// procedure, the window, the buffer filled, the prompts of the name tabs and
// the close button.
//
// Unlike most pickers, all three tabs filter (the code tab keeps the codes
// beginning with the text instead of moving to the first one at or after it)
// and none asks for a case-insensitive match.
#include "pickers/geography/Tab_Zonas_Elegir.h"

#include <string>

#include "pickers/geography/Tab_Zonas2_Elegir.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// What tells the two definitions apart. Labels are literals, so the picker
// description can refer to them for the life of the program.
struct ZonePickerDefinition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* file;
  const char* description;  ///< "TZON:DESCRIPCION"
  const char* code;         ///< "TZON:ID_ZONA"
  const char* byDescription;
  const char* byCode;
  bool prompts;
  const char* closeText;
  const char* closeIcon;
};

const ZonePickerDefinition kTabZonasElegirMain{.procedure = "Tab_Zonas:Elegir",
                       .resourceKey = "KANTOVA$KANTOVA002",
                       .windowName = "P120$QUICKWINDOW",
                       .file = &data::TAB_ZONAS,
                       .description = "TZON:DESCRIPCION",
                       .code = "TZON:ID_ZONA",
                       .byDescription = "TZON:PORDESCRIP",
                       .byCode = "TZON:PORZONA",
                       .prompts = true,
                       .closeText = "Salir",
                       .closeIcon = "salir.ico"};

const ZonePickerDefinition kTabZonasElegirSecond{.procedure = "Tab_Zonas2:Elegir",
                         .resourceKey = "KANTOVA$KANTOVA028",
                         .windowName = "P1$QUICKWINDOW",
                         .file = &data::TAB_ZONAS2,
                         .description = "TZON2:DESCRIPCION",
                         .code = "TZON2:ID_ZONA",
                         .byDescription = "TZON2:PORDESCRIP",
                         .byCode = "TZON2:PORZONA",
                         .prompts = false,
                         .closeText = "Cancelar",
                         .closeIcon = "cancelar.ico"};

// With prompts: 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5
// prompt, 6 entry, 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11
// entry, 12 "Salir". Without: 1 list, 2 "&Elegir", 3 sheet, 4 tab, 5 entry, 6
// tab, 7 entry, 8 tab, 9 entry, 10 "Cancelar".
runtime::WindowDescription zonePickerWindow(const ZonePickerDefinition& d) {
  const std::string description = d.description;
  const std::string code = d.code;
  auto searchTab = [&](const char* text, const std::string& use) {
    ControlDescription tab{.kind = ControlKind::Tab, .text = text};
    if (d.prompts)
      tab.children.push_back({.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"});
    tab.children.push_back({.kind = ControlKind::Entry, .use = use, .field = description, .picture = "@s50"});
    return tab;
  };
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = "Elegir Zona",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 260, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format = "33R(1)|_M~Zona~C(0)S(17)@s5@200L(1)|_M~Descripción~C(0)@s50@"},
              {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {searchTab("Por Descripción", "?" + description + ":2"),
                            searchTab("(+)", "?" + description),
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = code,
                                           .picture = "@s5"}}}}},
              {.kind = ControlKind::Button, .use = "?CLOSE", .text = d.closeText, .icon = d.closeIcon},
          }};
}

PickerDescription zonePicker(const ZonePickerDefinition& d, const runtime::WindowDescription& window) {
  const int step = d.prompts ? 1 : 0;
  const int nameEntry = 5 + step;
  const int secondNameEntry = 7 + 2 * step;
  const int codeEntry = 9 + 2 * step;
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .openRelated = false,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = codeEntry + 1,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {d.code, d.description},
      .tabs = {{.key = d.byDescription, .locator = LocatorKind::Filter, .field = d.description, .entry = nameEntry},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .entry = nameEntry,
                .secondEntry = secondNameEntry},
               {.key = d.byCode, .locator = LocatorKind::Filter, .field = d.code, .entry = codeEntry}},
      .rememberTab = true,
  };
}

const runtime::Lazy<runtime::WindowDescription> kTabZonasElegirMainWindow{
    []() -> runtime::WindowDescription { return zonePickerWindow(kTabZonasElegirMain); }};
const runtime::Lazy<runtime::WindowDescription> kTabZonasElegirSecondWindow{
    []() -> runtime::WindowDescription { return zonePickerWindow(kTabZonasElegirSecond); }};

}  // namespace

const runtime::Lazy<PickerDescription> kTabZonasElegir{
    []() -> PickerDescription { return zonePicker(kTabZonasElegirMain, kTabZonasElegirMainWindow); }};
const runtime::Lazy<PickerDescription> kTabZonas2Elegir{[]() -> PickerDescription {
  return zonePicker(kTabZonasElegirSecond, kTabZonasElegirSecondWindow);
}};

void Tab_Zonas_Elegir() { runPicker(kTabZonasElegir); }
void Tab_Zonas2_Elegir() { runPicker(kTabZonas2Elegir); }

}  // namespace kantova::pickers
