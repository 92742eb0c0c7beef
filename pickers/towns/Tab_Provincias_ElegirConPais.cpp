/*
 * Lets the user pick a province from the list of one country, or go on to the province form to
 * edit the list. The entry function builds a window from a shared description and the caller's
 * country code, then hands it to the frame to run. While the list is set up, the window adds the
 * country as a condition on the rows. The layout and the picker description are tied together only
 * by control numbers, so the two have to change together.
 */
#include "pickers/towns/Tab_Provincias_ElegirConPais.h"

#include <string>

#include "pickers/PickerWindow.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/towns/Tab_Provincias_Ficha.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción ", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por País", 9 "Elegir País", 10 the country's name,
// 11 "Cancelar", 12 "&Agregar", 13 "&Cambiar", 14 "&Borrar".
const runtime::Lazy<runtime::WindowDescription> kTabProvinciasElegirConPaisWindow{
    []() -> runtime::WindowDescription {
      // Controls are numbered from 1 in the order they are written, and the children of a sheet or
      // tab count directly after their parent. The sheet is 3, its first tab 4 and that tab's
      // entry 5, which puts "Cancelar" at 11. A control inserted in the middle shifts all later
      // numbers, which the picker description and the editing settings use as plain figures.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA005",
          .name = "P94$QUICKWINDOW",
          .caption = "Elegir una Provincia",
          .procedure = "Tab_Provincias:ElegirConPais",
          .mdi = true,
          .at = {.width = 300, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 110},
               .format = "100L(1)|_M~Provincia~C(2)@s50@100L(1)|_M~País~C(2)@s50@"},
              {.kind = ControlKind::Button,
               .use = "?2:ELEGIR",
               .text = "&Elegir",
               .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CURRENTTAB",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción ",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROV:DESCRIPCION",
                                           .field = "PROV:DESCRIPCION",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PROV:DESCRIPCION:2",
                                           .field = "PROV:DESCRIPCION",
                                           .picture = "@s50"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por País",
                             .children = {{.kind = ControlKind::Button,
                                           .use = "?ELEGIRPAIS",
                                           .text = "Elegir País",
                                           .icon = "elegir.ico"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?PAI:DESCRIPCION",
                                           .field = "PAI:DESCRIPCION",
                                           .picture = "@s50",
                                           .readOnly = true}}}}},
              {.kind = ControlKind::Button,
               .use = "?CANCELAR",
               .text = "Cancelar",
               .icon = "cancelar.ico"},
              {.kind = ControlKind::Button, .use = "?INSERT", .text = "&Agregar", .icon = "a.ico"},
              {.kind = ControlKind::Button, .use = "?CHANGE", .text = "&Cambiar", .icon = "a.ico"},
              {.kind = ControlKind::Button, .use = "?DELETE", .text = "&Borrar", .icon = "a.ico"},
          }};
    }};

const PickerEditing kProvinceForm{
    .insertControl = 12, .changeControl = 13, .deleteControl = 14, .form = Tab_Provincias_Ficha};

// The country's provinces: the picker keeps the code it was given for the
// life of the window and gives it to the view as a bound value, added to the
// selection of every tab, so that the range of "Por País" and the locators
// narrow the list further and never widen it beyond the country.
class ProvincesOfCountry : public PickerWindow {
 public:
  // The code is copied into a string of the window's own, so the condition doesn't depend on the
  // caller's characters staying alive or unchanged while the window is open.
  ProvincesOfCountry(const PickerDescription& description, std::string_view pais)
      : PickerWindow(description), pais_(pais) {}

 protected:
  // The base class sets up the list first and the country condition is then put on top of it.
  // There is no branch for an empty code: it is bound like any other, and does not lift the
  // restriction.
  void setupList() override {
    PickerWindow::setupList();
    // The text stays the same for every country and only the value for the question mark changes:
    // for "AR" the list is limited to rows whose Id_Pais equals "AR".
    setSqlCondition("+A.Id_Pais = ?", {runtime::Value(pais_)});
  }

 private:
  const std::string pais_;
};

}  // namespace

// Nothing here depends on the chosen country. That code lives in the window object, so one
// description serves every call.
const runtime::Lazy<PickerDescription> kTabProvinciasElegirConPais{[]() -> PickerDescription {
  // The first two list fields fill the two columns of the list's format, in that order; the other
  // three carry codes without a column. The tabs follow the order of the sheet's tabs: the first
  // two share a key and differ in how they search, while the third is ranged by country. If that
  // range is set to "BR" in a window opened for "AR", no row can meet both conditions and the tab
  // is empty.
  return PickerDescription{
      .frame = {.procedure = "Tab_Provincias:ElegirConPais",
                .window = &kTabProvinciasElegirConPaisWindow.get(),
                .primary = &data::TAB_PROVINCIAS,
                .kind = frame::FrameKind::List,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 11,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {"PROV:Descripcion", "PAI:Descripcion", "PROV:Id_Pais", "PROV:Id_Provincia",
                     "PAI:Id_Pais"},
      .tabs = {{.key = "PROV:PorDescrip",
                .locator = LocatorKind::Filter,
                .field = "PROV:Descripcion",
                .noCase = true,
                .entry = 5},
               {.key = "PROV:PorDescrip",
                .locator = LocatorKind::Contains,
                .field = "PROV:Descripcion",
                .noCase = true,
                .entry = 5,
                .secondEntry = 7},
               {.key = "PROV:PorPais_Id",
                .locator = LocatorKind::Step,
                .field = "PROV:Id_Provincia",
                .noCase = true,
                .rangeField = "PROV:Id_Pais",
                .rangeParent = &data::TAB_PAISES,
                .parentButton = 9,
                .parentPicker = Tab_Paises_Elegir}},
      .rememberTab = true,
      .joins = {{.file = &data::TAB_PAISES, .on = {{"PROV:Id_Pais", "PAI:Id_Pais"}}}},
      .editing = &kProvinceForm,
  };
}};

// The country argument sets this apart from pickers such as Tab_Paises_Elegir, which forms
// register and start by number. A caller sets GlobalRequest itself before the call and reads
// GlobalResponse after it, as the town form does in pickProvince.
void Tab_Provincias_ElegirConPais(std::string_view pais) {
  ProvincesOfCountry window(kTabProvinciasElegirConPais, pais);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::pickers
