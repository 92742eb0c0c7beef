/*
 * Checks a tab whose list is limited to the children of a parent record, here the provinces of a
 * country. Two pickers are built from constants: the country picker is handed to the province
 * picker as parentPicker and opens when the button on the tab is pressed. They share the PAI
 * buffer: the country picker leaves its row there, and the range tab lists the provinces of that
 * row. The last part checks that a key typed on the range tab moves the cursor.
 */
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {
namespace {

using runtime::ControlKind;
using Rows = std::vector<std::string>;

// A country picker without tabs, the parent of the range tab below.
const runtime::WindowDescription kCountryWindow{
    .resourceKey = "KANTOVA$PRUEBA",
    .name = "P1$QUICKWINDOW",
    .caption = "Elegir País de prueba",
    .procedure = "Prueba_Paises:Elegir",
    .at = {.width = 200, .height = 150},
    .controls = {
        {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 100}, .format = "30L~Código~@s3@80L~País~@s50@"},
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir"},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
    }};

// The window has no sheet, so sortSheet is left out, yet one tab is given: it carries the key that
// orders the list, by country name.
const PickerDescription kCountries{
    .frame = {.procedure = "Prueba_Paises:Elegir",
              .window = &kCountryWindow,
              .primary = &data::TAB_PAISES,
              .kind = frame::FrameKind::List,
              .selectControl = 2,
              .closeControl = 3,
              .listLeadingFields = 2},
    .listFields = {"PAI:Id_Pais", "PAI:Descripcion"},
    .tabs = {{.key = "PAI:PorDescrip"}},
};

void Prueba_Paises_Elegir() { runPicker(kCountries); }

// Provinces: tab 1 by name, tab 2 the provinces of the country in the PAI
// buffer, with its parent-choice button and a step locator without entry.
const runtime::WindowDescription kProvinceWindow{
    .resourceKey = "KANTOVA$PRUEBA",
    .name = "P2$QUICKWINDOW",
    .caption = "Elegir Provincia de prueba",
    .procedure = "Prueba_Provincias:Elegir",
    .at = {.width = 220, .height = 180},
    .controls = {
        {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 100}, .format = "30L~Código~@s3@80L~Provincia~@s50@"},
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
                       .text = "Por País",
                       .children = {{.kind = ControlKind::Button, .use = "?ElegirPais", .text = "Elegir País"},
                                    {.kind = ControlKind::String, .use = "?PAI:Descripcion",
                                     .field = "PAI:Descripcion"}}}}},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
    }};

// Control numbers run depth first through the window: the sheet is 3, its tabs 4 and 6, the name
// entry 5, the country button 7 and the country text 8, which puts Cancelar at 9. The second tab
// gives no entry number because its step locator takes the keys typed on the list.
const PickerDescription kProvinces{
    .frame = {.procedure = "Prueba_Provincias:Elegir",
              .window = &kProvinceWindow,
              .primary = &data::TAB_PROVINCIAS,
              .kind = frame::FrameKind::List,
              .selectControl = 2,
              .closeControl = 9,
              .sortSheet = 3,
              .listLeadingFields = 2},
    .listFields = {"PROV:Id_Provincia", "PROV:Descripcion"},
    .tabs = {{.key = "PROV:PorDescrip",
              .locator = LocatorKind::Filter,
              .field = "PROV:Descripcion",
              .noCase = true,
              .entry = 5},
             {.key = "PROV:PorPais_Id",
              .locator = LocatorKind::Step,
              .field = "PROV:Id_Provincia",
              .noCase = true,
              .rangeField = "PROV:Id_Pais",
              .rangeParent = &data::TAB_PAISES,
              .parentButton = 7,
              .parentPicker = Prueba_Paises_Elegir}},
};

void Prueba_Provincias_Elegir() { runPicker(kProvinces); }

TEST_F(PickerTest, ARangeTabFollowsTheRowTheParentPickerLeaves) {
  // Clears the country on the thread whose buffer the picker uses, before it opens; a country left
  // by an earlier test could otherwise fill the range tab.
  user_.runOnHost([] { data::PAI.clear(); });
  callWith(data::SelectRecord, Prueba_Provincias_Elegir);
  user_.waitWindow("Elegir Provincia de prueba");
  user_.tab("Por País");
  // With PAI cleared the range matches no province, and the tab is empty instead of listing all
  // seven.
  EXPECT_EQ(column(1), Rows{}) << "no country in the buffer yet";

  user_.press("Elegir País");
  user_.waitWindow("Elegir País de prueba");
  user_.row(5);  // Uruguay, the last by name
  user_.press("&Elegir");
  // Waiting for the province window makes sure that column() reads its rows and not those of the
  // country picker.
  user_.waitWindow("Elegir Provincia de prueba");
  EXPECT_EQ(column(1), (Rows{"CAN", "MVD"}));
  EXPECT_EQ(user_.value("?PAI:Descripcion"), "Uruguay");

  // A cancelled parent choice still shows the children of the row in the
  // parent's buffer.
  user_.press("Elegir País");
  user_.waitWindow("Elegir País de prueba");
  user_.row(1);  // Argentina
  user_.press("Cancelar");
  user_.waitWindow("Elegir Provincia de prueba");
  // Moving to row 1 had already put Argentina in PAI, and cancelling did not undo it: five
  // provinces, where Uruguay had two.
  EXPECT_EQ(column(1).size(), 5u);

  // The step locator jumps to the next code starting with the key typed.
  user_.row(1);
  // Among BA, CAP, CBA, MZA and SF the first code starting with "S" is SF. No row is picked
  // afterwards, so the choice shows where the key landed.
  user_.key("S");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROV:Id_Provincia"), "SF");
}

}  // namespace
}  // namespace kantova::pickers::testing
