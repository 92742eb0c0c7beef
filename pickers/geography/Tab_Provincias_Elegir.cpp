// "Tab_Provincias:Elegir" and its twin "Tab_Provincias2:Elegir" over the
// second definitions of the province and country tables: one description
// serves both. They differ in the procedure, the window, the buffers filled,
// the code column the twin adds, the country picker behind "Elegir País",
// whether the file opens its related files, and the memory of the last tab.
#include "pickers/geography/Tab_Provincias_Elegir.h"

#include <string>
#include <string_view>
#include <vector>

#include "pickers/geography/Tab_Paises2_Elegir.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/geography/Tab_Provincias2_Elegir.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/runtime/base/Lazy.h"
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
  const data::FileDecl* country;
  bool openRelated;
  bool rememberTab;
  const char* format;
  /// The list fields: those shown first, then those the list only carries.
  std::vector<std::string_view> listFields;
  int columns;
  const char* description;     ///< "PROV:DESCRIPCION", also the entries' use-name
  const char* code;            ///< "PROV:Id_Provincia"
  const char* countryCode;     ///< "PROV:Id_Pais"
  const char* countryName;     ///< "PAI:DESCRIPCION"
  const char* countryKey;      ///< "PAI:Id_Pais"
  const char* byDescription;
  const char* byCountry;
  const char* byCode;
  void (*countryPicker)();
};

const Definition kMain{
    .procedure = "Tab_Provincias:Elegir",
    .resourceKey = "KANTOVA$KANTOVA001",
    .windowName = "P19$QUICKWINDOW",
    .file = &data::TAB_PROVINCIAS,
    .country = &data::TAB_PAISES,
    .openRelated = false,
    .rememberTab = true,
    .format = "100L(1)|_M~Provincia~C(2)@s50@100L(1)|_M~País~C(2)@s50@",
    .listFields = {"PROV:Descripcion", "PAI:Descripcion", "PROV:Id_Pais", "PROV:Id_Provincia", "PAI:Id_Pais"},
    .columns = 2,
    .description = "PROV:DESCRIPCION",
    .code = "PROV:Id_Provincia",
    .countryCode = "PROV:Id_Pais",
    .countryName = "PAI:DESCRIPCION",
    .countryKey = "PAI:Id_Pais",
    .byDescription = "PROV:PorDescrip",
    .byCountry = "PROV:PorPais_Id",
    .byCode = "PROV:PorId",
    .countryPicker = Tab_Paises_Elegir,
};

const Definition kSecond{
    .procedure = "Tab_Provincias2:Elegir",
    .resourceKey = "KANTOVA$KANTOVA010",
    .windowName = "P114$QUICKWINDOW",
    .file = &data::TAB_PROVINCIAS2,
    .country = &data::TAB_PAISES2,
    .openRelated = true,
    .rememberTab = false,
    .format = "100L(1)|_M~Provincia~C(2)@s50@100L(1)|_M~País~C(2)@s50@12L(2)|_M~Código~C@s3@",
    .listFields = {"TPROV2:Descripcion", "PAI2:Descripcion", "TPROV2:Id_Provincia", "TPROV2:Id_Pais",
                   "PAI2:Id_Pais"},
    .columns = 3,
    .description = "TPROV2:DESCRIPCION",
    .code = "TPROV2:Id_Provincia",
    .countryCode = "TPROV2:Id_Pais",
    .countryName = "PAI2:DESCRIPCION",
    .countryKey = "PAI2:Id_Pais",
    .byDescription = "TPROV2:PorDescrip",
    .byCountry = "TPROV2:PorPais_Id",
    .byCode = "TPROV2:PorId",
    .countryPicker = Tab_Paises2_Elegir,
};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción ", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por País", 9 "Elegir País", 10 the country's name,
// 11 tab "Por Código", 12 "Cancelar".
runtime::WindowDescription window(const Definition& d) {
  const std::string description = d.description;
  const std::string countryName = d.countryName;
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = "Elegir una Provincia / Estado",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 300, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 100}, .format = d.format},
              {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción ",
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
                             .text = "Por País",
                             .children = {{.kind = ControlKind::Button,
                                           .use = "?ElegirPais",
                                           .text = "Elegir País",
                                           .icon = "elegir.ico"},
                                          // It shows the country the range follows; typing a
                                          // name there would choose nothing.
                                          {.kind = ControlKind::Entry,
                                           .use = "?" + countryName,
                                           .field = countryName,
                                           .picture = "@s50",
                                           .readOnly = true}}},
                            {.kind = ControlKind::Tab, .text = "Por Código"}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"},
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
                .listLeadingFields = d.columns},
      .statusText = "Recorriendo Registros",
      .listFields = d.listFields,
      .tabs = {{.key = d.byDescription,
                .locator = LocatorKind::Filter,
                .field = d.description,
                .noCase = true,
                .entry = 5},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .noCase = true,
                .entry = 5,
                .secondEntry = 7},
               {.key = d.byCountry,
                .locator = LocatorKind::Step,
                .field = d.code,
                .noCase = true,
                .rangeField = d.countryCode,
                .rangeParent = d.country,
                .parentButton = 9,
                .parentPicker = d.countryPicker},
               {.key = d.byCode}},
      .rememberTab = d.rememberTab,
      // Every row read brings its country into the country buffer, so the
      // list shows its name and a caller finds the chosen province's country.
      .joins = {{.file = d.country, .on = {{d.countryCode, d.countryKey}}}},
  };
}

const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return window(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return window(kSecond); }};

}  // namespace

const runtime::Lazy<PickerDescription> kTabProvinciasElegir{
    []() -> PickerDescription { return picker(kMain, kMainWindow); }};
const runtime::Lazy<PickerDescription> kTabProvincias2Elegir{
    []() -> PickerDescription { return picker(kSecond, kSecondWindow); }};

void Tab_Provincias_Elegir() { runPicker(kTabProvinciasElegir); }
void Tab_Provincias2_Elegir() { runPicker(kTabProvincias2Elegir); }

}  // namespace kantova::pickers
