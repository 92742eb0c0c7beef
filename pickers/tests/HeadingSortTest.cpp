/*
 * Checks how a click on a list heading reorders a picker and what undoes it. The window and its
 * description are built here as constants and run on the picker thread through callWith, while the
 * test plays the person. One window stays open through a table of steps, so the sort order, the
 * typed text and the tab carry over from one step to the next. After each step the codes in column
 * 1 are compared with an expected order.
 */
#include <functional>
#include <string>
#include <vector>

#include "dictionary/geography/TabProvinciasRecord.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {
namespace {

using runtime::ControlKind;
using Rows = std::vector<std::string>;

// Provinces whose headings sort: code, name and country. 1 list, 2
// "&Elegir", 3 sheet, 4 tab 1 with its entry 5, 6 tab 2 with its entry 7, 8
// "Cancelar".
const runtime::WindowDescription kHeadingSortTestWindow{
    .resourceKey = "KANTOVA$PRUEBA",
    .name = "P4$QUICKWINDOW",
    .caption = "Provincias por columna",
    .procedure = "Prueba_Provincias:Ordenar",
    .at = {.width = 220, .height = 200},
    .controls = {
        {.kind = ControlKind::List,
         .use = "?BROWSE:1",
         .at = {.height = 100},
         .format = "30L~Código~@s3@80L~Provincia~@s50@30L~País~@s3@"},
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir"},
        {.kind = ControlKind::Sheet,
         .use = "?CurrentTab",
         .children = {{.kind = ControlKind::Tab,
                       .text = "Por Descripción",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROV:Descripcion",
                                     .field = "PROV:Descripcion",
                                     .picture = "@s50"}}},
                      {.kind = ControlKind::Tab,
                       .text = "Por Código",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PROV:Id_Provincia",
                                     .field = "PROV:Id_Provincia",
                                     .picture = "@s3"}}}}},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
    }};

// Control numbers count the window's controls depth first, children before the next sibling, so a
// control added to the sheet also moves closeControl. The order of listFields must match the
// columns of the list format: heading 3 is PROV:Id_Pais because it is third in both.
const PickerDescription kHeadingSortTestProvinces{
    .frame = {.procedure = "Prueba_Provincias:Ordenar",
              .window = &kHeadingSortTestWindow,
              .primary = &data::TAB_PROVINCIAS,
              .kind = frame::FrameKind::List,
              .selectControl = 2,
              .closeControl = 8,
              .sortSheet = 3,
              .listLeadingFields = 3},
    .listFields = {"PROV:Id_Provincia", "PROV:Descripcion", "PROV:Id_Pais"},
    .tabs = {{.key = "PROV:PorDescrip",
              .locator = LocatorKind::Filter,
              .field = "PROV:Descripcion",
              .noCase = true,
              .entry = 5},
             {.key = "PROV:PorId", .locator = LocatorKind::Filter, .field = "PROV:Id_Provincia", .entry = 7}},
    .headingSortKey = "PROV:PorPais_Id",
};

void Prueba_Provincias_Ordenar() { runPicker(kHeadingSortTestProvinces); }

// Country first, then code: five provinces of one country, then CAN and MVD of the other.
const Rows kByCountry = {"BA", "CAP", "CBA", "MZA", "SF", "CAN", "MVD"};
// The exact reverse, so the codes within a country are turned round too, not the countries alone.
const Rows kByCountryDown = {"MVD", "CAN", "SF", "MZA", "CBA", "CAP", "BA"};
const Rows kByCode = {"BA", "CAN", "CAP", "CBA", "MVD", "MZA", "SF"};

TEST_F(PickerTest, AHeadingSortsUntilClearedOrTheTabChanges) {
  callWith(data::SelectRecord, Prueba_Provincias_Ordenar);
  user_.waitWindow("Provincias por columna");
  // Taken from the list as it opens; the size check keeps an empty list from becoming the expected
  // value.
  const Rows byName = column(1);
  ASSERT_EQ(byName.size(), 7u);
  const struct {
    const char* step;
    std::function<void()> act;
    Rows expected;
  } steps[] = {
      {"the country heading on tab 1", [&] { user_.header(3); }, kByCountry},
      {"the same heading again turns it round", [&] { user_.header(3); }, kByCountryDown},
      {"a third time restores the tab's own order", [&] { user_.header(3); }, byName},
      {"the tab's locator keeps working on the heading's order",
       [&] {
         // The third click cleared the heading, so this one sorts by country upwards again before
         // the text is typed. MZA comes before MVD as in kByCountry; code order would put MVD
         // first.
         user_.header(3);
         user_.type("?PROV:Descripcion", "m");
       },
       Rows{"MZA", "MVD"}},
      {"a change of tab clears the heading", [&] { user_.tab("Por Código"); }, kByCode},
      {"and back, the first tab has its own order again",
       [&] {
         user_.tab("Por Descripción");
         // Empties the "m" typed in an earlier step, so that the whole list is compared.
         user_.type("?PROV:Descripcion", "");
       },
       byName},
      {"the name heading on tab 2", [&] {
         user_.tab("Por Código");
         user_.header(2);
       },
       byName},
      {"the code heading on tab 2 sorts by the code's own key", [&] { user_.header(1); }, kByCode},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act();
    EXPECT_EQ(column(1), step.expected);
  }
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

}  // namespace
}  // namespace kantova::pickers::testing
