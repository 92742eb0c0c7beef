// "Tab_Paises:Elegir", its twin "Tab_Paises2:Elegir" over the second
// definition of the table, and "Tab_Nacionalidades": the three lists of a
// code and a name share one window pattern, list format and set of tabs, so
// one description serves them. They differ in the procedure, the window, the
// file whose buffer receives the choice, and in what only the main country
// picker has: editing in place, its buttons, and the memory of its last tab.
#include "pickers/geography/Tab_Paises_Elegir.h"

#include <string>

#include "pickers/geography/Tab_Nacionalidades.h"
#include "pickers/geography/Tab_Paises2_Elegir.h"
#include "pickers/geography/files/TabNacionalidadesRecord.h"
#include "platform/data/files/TabPaisesRecord.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// Countries are kept in place in their own picker: both columns are edited,
// and the three buttons need access right 4.
const PickerEditing kCountryEditing{
    .insertControl = 11,
    .changeControl = 12,
    .deleteControl = 13,
    .editColumns = {1, 2},
    .deleteAction = 1,
    .arrowAction = 24,
    .editViaPopup = true,
    .accessRight = 4,
};

// What tells the three apart. Labels are literals, so the picker description
// can refer to them for the life of the program.
struct Definition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  const data::FileDecl* file;
  const char* description;  ///< "PAI:DESCRIPCION"
  const char* code;         ///< "PAI:ID_PAIS"
  const char* byDescription;
  const char* byCode;
  /// Null: the picker only chooses; its name tabs then show the prompt
  /// "Búsqueda Rápida :".
  const PickerEditing* editing;
  bool rememberTab;
};

const Definition kCountries{.procedure = "Tab_Paises:Elegir",
                            .resourceKey = "KANTOVA$KANTOVA001",
                            .windowName = "P1$QUICKWINDOW",
                            .caption = "Elegir un Pais",
                            .file = &data::TAB_PAISES,
                            .description = "PAI:DESCRIPCION",
                            .code = "PAI:ID_PAIS",
                            .byDescription = "PAI:PorDescrip",
                            .byCode = "PAI:PorId",
                            .editing = &kCountryEditing,
                            .rememberTab = true};

const Definition kSecondCountries{.procedure = "Tab_Paises2:Elegir",
                                  .resourceKey = "KANTOVA$KANTOVA003",
                                  .windowName = "P29$QUICKWINDOW",
                                  .caption = "Elegir un Pais",
                                  .file = &data::TAB_PAISES2,
                                  .description = "PAI2:DESCRIPCION",
                                  .code = "PAI2:ID_PAIS",
                                  .byDescription = "PAI2:PorDescrip",
                                  .byCode = "PAI2:PorId",
                                  .editing = nullptr,
                                  .rememberTab = false};

const Definition kNationalities{.procedure = "Tab_Nacionalidades",
                                .resourceKey = "KANTOVA$KANTOVA010",
                                .windowName = "P130$QUICKWINDOW",
                                .caption = "Elegir una Nacionalidad",
                                .file = &TAB_NACIONALIDADES,
                                .description = "NAC:DESCRIPCION",
                                .code = "NAC:ID_PAIS",
                                .byDescription = "NAC:PorDescrip",
                                .byCode = "NAC:PorId",
                                .editing = nullptr,
                                .rememberTab = false};

ControlDescription prompt() { return {.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"}; }

ControlDescription entry(const std::string& use, const std::string& field, const char* picture) {
  return {.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture};
}

// Countries (editing in place): 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por
// Descripción", 5 entry, 6 tab "(+)", 7 entry, 8 tab "Por Código", 9 entry,
// 10 "&Cancelar", 11 "&Agregar", 12 "&Cambiar", 13 "&Borrar".
// The others: 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5
// prompt, 6 entry, 7 tab "(+)", 8 entry, 9 prompt, 10 tab "Por Código", 11
// entry, 12 "&Cancelar".
runtime::WindowDescription window(const Definition& d) {
  const std::string description = d.description;
  const std::string code = d.code;
  const bool prompts = d.editing == nullptr;

  ControlDescription byName{.kind = ControlKind::Tab, .text = "Por Descripción"};
  if (prompts)
    byName.children.push_back(prompt());
  byName.children.push_back(entry("?" + description, description, "@s50"));
  ControlDescription contains{.kind = ControlKind::Tab, .text = "(+)"};
  contains.children.push_back(entry("?" + description + ":2", description, "@s50"));
  if (prompts)
    contains.children.push_back(prompt());
  ControlDescription codeEntry = entry("?" + code, code, "@s3");
  codeEntry.tip = "Nro Pais";
  ControlDescription byCode{.kind = ControlKind::Tab, .text = "Por Código", .children = {codeEntry}};

  runtime::WindowDescription w{
      .resourceKey = d.resourceKey,
      .name = d.windowName,
      .caption = d.caption,
      .procedure = d.procedure,
      .mdi = true,
      .at = {.width = 220, .height = 180},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 100},
           .format = "34C(2)|_M~Cód.~@s3@80L(2)|_M~Descripcion~C@s50@"},
          {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "elegir.ico"},
          {.kind = ControlKind::Sheet, .use = "?CurrentTab", .children = {byName, contains, byCode}},
          {.kind = ControlKind::Button, .use = "?Close", .text = "&Cancelar", .icon = "cancelar.ico"},
      }};
  if (!prompts) {
    w.controls.push_back({.kind = ControlKind::Button, .use = "?Insert", .text = "&Agregar", .icon = "a.ico"});
    w.controls.push_back({.kind = ControlKind::Button, .use = "?Change", .text = "&Cambiar", .icon = "c.ico"});
    w.controls.push_back({.kind = ControlKind::Button, .use = "?Delete", .text = "&Borrar", .icon = "b.ico"});
  }
  return w;
}

PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  const bool prompts = d.editing == nullptr;
  // The controls are numbered in window order: the prompts shift the entries.
  const int nameEntry = prompts ? 6 : 5;
  const int secondNameEntry = prompts ? 8 : 7;
  const int codeEntry = prompts ? 11 : 9;
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .openRelated = false,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = prompts ? 12 : 10,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {d.code, d.description},
      .tabs = {{.key = d.byDescription,
                .locator = LocatorKind::Filter,
                .field = d.description,
                .noCase = true,
                .entry = nameEntry},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .noCase = true,
                .entry = nameEntry,
                .secondEntry = secondNameEntry},
               {.key = d.byCode, .locator = LocatorKind::Entry, .field = d.code, .entry = codeEntry}},
      .rememberTab = d.rememberTab,
      .editing = d.editing,
  };
}

const runtime::WindowDescription kCountriesWindow = window(kCountries);
const runtime::WindowDescription kSecondCountriesWindow = window(kSecondCountries);
const runtime::WindowDescription kNationalitiesWindow = window(kNationalities);

}  // namespace

const PickerDescription kTabPaisesElegir = picker(kCountries, kCountriesWindow);
const PickerDescription kTabPaises2Elegir = picker(kSecondCountries, kSecondCountriesWindow);
const PickerDescription kTabNacionalidades = picker(kNationalities, kNationalitiesWindow);

void Tab_Paises_Elegir() { runPicker(kTabPaisesElegir); }
void Tab_Paises2_Elegir() { runPicker(kTabPaises2Elegir); }
void Tab_Nacionalidades() { runPicker(kTabNacionalidades); }

}  // namespace kantova::pickers
