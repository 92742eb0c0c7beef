// "Tab_Localidades:Elegir" and its twin "Tab_Localidades2:Elegir" over the
// second definitions of the town, province and country tables: one
// description serves both. They differ in the procedure, the window, the
// buffers filled, the list (the twin shows the town number again), the order
// of the joins, the parent pickers of the range tabs, whether the file opens
// its related files, the tab memory and the record form of the first.
#include "pickers/towns/Tab_Localidades_Elegir.h"

#include <string>
#include <vector>

#include "pickers/geography/Tab_Paises2_Elegir.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/geography/Tab_Provincias2_Elegir.h"
#include "pickers/geography/Tab_Provincias_Elegir.h"
#include "pickers/towns/Tab_Localidades2_Elegir.h"
#include "pickers/towns/Tab_Localidades_Ficha.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// What tells the two definitions apart. Labels are literals, so the picker
// description can refer to them for the life of the program. The record
// prefixes are literals too: the descriptions are built while the program
// starts, when another file's declarations may not be initialised yet (a
// file declaration's relations are built at run time).
struct Definition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* town;
  const data::FileDecl* province;
  const data::FileDecl* country;
  const char* townPrefix;
  const char* provincePrefix;
  const char* countryPrefix;
  bool openRelated;
  const char* format;
  const char* containsTab;  ///< "(*)" or "(+)"
  const char* byDescriptionTab;
  std::vector<std::string_view> listFields;
  int shownColumns;
  std::vector<PickerJoin> joins;
  void (*provincePicker)();
  void (*countryPicker)();
  const PickerEditing* editing;
  bool rememberTab;
  const char* closeIcon;
};

// The three edit buttons run the town form; the browse gets them unless the
// picker was opened to view.
const PickerEditing kTownForm{
    .insertControl = 16, .changeControl = 17, .deleteControl = 18, .form = Tab_Localidades_Ficha};

const Definition kMain{
    .procedure = "Tab_Localidades:Elegir",
    .resourceKey = "KANTOVA$KANTOVA005",
    .windowName = "P128$QUICKWINDOW",
    .town = &data::TAB_LOCALIDADES,
    .province = &data::TAB_PROVINCIAS,
    .country = &data::TAB_PAISES,
    .townPrefix = "LOC",
    .provincePrefix = "PROV",
    .countryPrefix = "PAI",
    .openRelated = false,
    .format =
        "[36L(1)|_M~Cód.~C(2)@s10@75L(2)|_M~Descripcion~C@s80@](119)|_M~Localidad~100L(2)|_M~"
        "Provincia~C@s50@"
        "100L(1)|_M~País~C(2)@s50@",
    .containsTab = "(*)",
    .byDescriptionTab = "Por Descripcion",
    .listFields = {"LOC:Id_Localidad", "LOC:Descripcion", "PROV:Descripcion", "PAI:Descripcion",
                   "LOC:Id_Pais", "LOC:Id_Provincia", "PAI:Id_Pais", "PROV:Id_Pais",
                   "PROV:Id_Provincia"},
    .shownColumns = 4,
    .joins = {{.file = &data::TAB_PAISES, .on = {{"LOC:Id_Pais", "PAI:Id_Pais"}}},
              {.file = &data::TAB_PROVINCIAS,
               .on = {{"LOC:Id_Pais", "PROV:Id_Pais"}, {"LOC:Id_Provincia", "PROV:Id_Provincia"}}}},
    .provincePicker = Tab_Provincias_Elegir,
    .countryPicker = Tab_Paises_Elegir,
    .editing = &kTownForm,
    .rememberTab = true,
    .closeIcon = "Cancelar.ico",
};

const Definition kSecond{
    .procedure = "Tab_Localidades2:Elegir",
    .resourceKey = "KANTOVA$KANTOVA010",
    .windowName = "P145$QUICKWINDOW",
    .town = &data::TAB_LOCALIDADES2,
    .province = &data::TAB_PROVINCIAS2,
    .country = &data::TAB_PAISES2,
    .townPrefix = "LOC2",
    .provincePrefix = "TPROV2",
    .countryPrefix = "PAI2",
    .openRelated = true,
    .format =
        "[36L(1)|_M~Cód.~C(2)@s10@75L(2)|_M~Descripción~C(2)@s80@](232)|_M~Localidad~100L(2)|_M~"
        "Provincia~C(2)"
        "@s50@100L(1)|_M~País~C(2)@s50@20R(1)|_M~Código~C(2)@n_5@",
    .containsTab = "(+)",
    .byDescriptionTab = "Por Descripción",
    .listFields = {"LOC2:Id_Localidad", "LOC2:Descripcion", "TPROV2:Descripcion",
                   "PAI2:Descripcion", "LOC2:Id_Localidad", "LOC2:Id_Pais", "LOC2:Id_Provincia",
                   "TPROV2:Id_Pais", "TPROV2:Id_Provincia", "PAI2:Id_Pais"},
    .shownColumns = 5,
    .joins = {{.file = &data::TAB_PROVINCIAS2,
               .on = {{"LOC2:Id_Pais", "TPROV2:Id_Pais"},
                      {"LOC2:Id_Provincia", "TPROV2:Id_Provincia"}}},
              {.file = &data::TAB_PAISES2, .on = {{"LOC2:Id_Pais", "PAI2:Id_Pais"}}}},
    .provincePicker = Tab_Provincias2_Elegir,
    .countryPicker = Tab_Paises2_Elegir,
    .editing = nullptr,
    .rememberTab = false,
    .closeIcon = "Cancelar.ico",
};

std::string prefixOf(const char* prefix) { return std::string(prefix) + ":"; }

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripcion", 5 entry, 6 tab
// "(*)", 7 entry, 8 tab "Por Provincia", 9 "Elegir Provincia", 10 the
// province's name, 11 tab "Por País", 12 "Elegir País", 13 the country's
// name, 14 tab "Por Código", 15 "Cancelar", then, in the first picker only,
// 16 "&Agregar", 17 "&Cambiar", 18 "&Borrar".
runtime::WindowDescription window(const Definition& d) {
  const std::string description = prefixOf(d.townPrefix) + "DESCRIPCION";
  const std::string province = prefixOf(d.provincePrefix) + "DESCRIPCION";
  const std::string country = prefixOf(d.countryPrefix) + "DESCRIPCION";
  std::vector<ControlDescription> controls = {
      {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 120}, .format = d.format},
      {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "elegir.ico"},
      {.kind = ControlKind::Sheet,
       .use = "?CURRENTTAB",
       .children = {{.kind = ControlKind::Tab,
                     .text = d.byDescriptionTab,
                     .children = {{.kind = ControlKind::Entry,
                                   .use = "?" + description,
                                   .field = description,
                                   .picture = "@s80"}}},
                    {.kind = ControlKind::Tab,
                     .text = d.containsTab,
                     .children = {{.kind = ControlKind::Entry,
                                   .use = "?" + description + ":2",
                                   .field = description,
                                   .picture = "@s80"}}},
                    {.kind = ControlKind::Tab,
                     .text = "Por Provincia",
                     .children = {{.kind = ControlKind::Button,
                                   .use = "?ELEGIRPROV",
                                   .text = "Elegir Provincia",
                                   .icon = "elegir.ico"},
                                  {.kind = ControlKind::Entry,
                                   .use = "?" + province,
                                   .field = province,
                                   .picture = "@s50",
                                   .readOnly = true}}},
                    {.kind = ControlKind::Tab,
                     .text = "Por País",
                     .children = {{.kind = ControlKind::Button,
                                   .use = "?ELEGIRPAIS",
                                   .text = "Elegir País",
                                   .icon = "elegir.ico"},
                                  {.kind = ControlKind::Entry,
                                   .use = "?" + country,
                                   .field = country,
                                   .picture = "@s50",
                                   .readOnly = true}}},
                    {.kind = ControlKind::Tab, .text = "Por Código"}}},
      {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Cancelar", .icon = d.closeIcon},
  };
  if (d.editing) {
    controls.push_back(
        {.kind = ControlKind::Button, .use = "?INSERT", .text = "&Agregar", .icon = "a.ico"});
    controls.push_back(
        {.kind = ControlKind::Button, .use = "?CHANGE", .text = "&Cambiar", .icon = "c.ico"});
    controls.push_back(
        {.kind = ControlKind::Button, .use = "?DELETE", .text = "&Borrar", .icon = "b.ico"});
  }
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = "Elegir una Localidad",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 420, .height = 220},
          .statusZones = {-1},
          .controls = std::move(controls)};
}

// Labels built at start-up live as long as the descriptions that point at them.
struct Labels {
  explicit Labels(const Definition& d)
      : description(prefixOf(d.townPrefix) + "DESCRIPCION"),
        byDescription(prefixOf(d.townPrefix) + "PorDescrip"),
        byProvince(prefixOf(d.townPrefix) + "PorProvincia_Id"),
        byCountry(prefixOf(d.townPrefix) + "PorPais_Prov_Id"),
        byNumber(prefixOf(d.townPrefix) + "PorId"),
        provinceCode(prefixOf(d.townPrefix) + "Id_Provincia"),
        countryCode(prefixOf(d.townPrefix) + "Id_Pais") {}
  std::string description, byDescription, byProvince, byCountry, byNumber, provinceCode,
      countryCode;
};

// Tabs, in window order: by name from the start, by name anywhere, the
// towns of one province, the towns of one country, by number. The range and
// number tabs have no locator.
PickerDescription picker(const Definition& d, const runtime::WindowDescription& window,
                         const Labels& l) {
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.town,
                .kind = frame::FrameKind::List,
                .openRelated = d.openRelated,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 15,
                .sortSheet = 3,
                .listLeadingFields = d.shownColumns},
      .statusText = "Recorriendo Registros",
      .listFields = d.listFields,
      .tabs = {{.key = l.byDescription,
                .locator = LocatorKind::Filter,
                .field = l.description,
                .noCase = true,
                .entry = 5},
               {.key = l.byDescription,
                .locator = LocatorKind::Contains,
                .field = l.description,
                .noCase = true,
                .entry = 5,
                .secondEntry = 7},
               {.key = l.byProvince,
                .rangeField = l.provinceCode,
                .rangeParent = d.province,
                .parentButton = 9,
                .parentPicker = d.provincePicker},
               {.key = l.byCountry,
                .rangeField = l.countryCode,
                .rangeParent = d.country,
                .parentButton = 12,
                .parentPicker = d.countryPicker},
               {.key = l.byNumber}},
      .rememberTab = d.rememberTab,
      .joins = d.joins,
      .editing = d.editing,
  };
}

const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return window(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return window(kSecond); }};
const Labels kMainLabels(kMain);
const Labels kSecondLabels(kSecond);

}  // namespace

const runtime::Lazy<PickerDescription> kTabLocalidadesElegir{
    []() -> PickerDescription { return picker(kMain, kMainWindow, kMainLabels); }};
const runtime::Lazy<PickerDescription> kTabLocalidades2Elegir{
    []() -> PickerDescription { return picker(kSecond, kSecondWindow, kSecondLabels); }};

void Tab_Localidades_Elegir() { runPicker(kTabLocalidadesElegir); }
void Tab_Localidades2_Elegir() { runPicker(kTabLocalidades2Elegir); }

}  // namespace kantova::pickers
