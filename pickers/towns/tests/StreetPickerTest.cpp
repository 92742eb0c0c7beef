#include <algorithm>
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/towns/Tab_Calles_Elegir.h"
#include "pickers/towns/tests/TownTest.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kStreets = "Elegir una Calle";
constexpr const char* kStreetPickerTestTowns = "Elegir una Localidad";

// Each street shows its town, province and country through the nested
// joins; a street whose town is missing is listed with empty names.
TEST_F(TownTest, StreetsShowTheirTownProvinceAndCountry) {
  callWith(data::SelectRecord, Tab_Calles_Elegir);
  user_.waitWindow(kStreets);
  EXPECT_EQ(user_.rows(), 12);
  const struct {
    const char* street;
    Rows cells;
  } cases[] = {
      {"Bulevar Oroño", {"7", "Bulevar Oroño", "6", "Rosario", "SF", "Santa Fe", "Argentina"}},
      {"Avenida 18 de Julio",
       {"11", "Avenida 18 de Julio", "10", "Montevideo", "MVD", "Montevideo", "Uruguay"}},
      {"Camino Viejo", {"12", "Camino Viejo", "999", "", "BA", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.street);
    const int row = rowWith(c.street, 2);
    Rows cells;
    for (int column = 1; column <= 7; ++column) cells.push_back(row ? user_.cell(row, column) : "");
    EXPECT_EQ(cells, c.cells);
  }
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// "&2) (*)" finds a name by any part of it, typed in any case; "6) Por
// Código" moves to the code typed (or the next) and hides nothing.
TEST_F(TownTest, StreetsAreFoundByPartOfTheirNameOrByCode) {
  callWith(data::SelectRecord, Tab_Calles_Elegir);
  user_.waitWindow(kStreets);
  user_.tab("&2) (*)");
  user_.type("?CAL:NOMBRE:2", "armi");
  EXPECT_EQ(column(2), Rows{"SARMIENTO"});
  user_.type("?CAL:NOMBRE:2", "");

  user_.tab("6) Por Código");
  user_.type("?CAL:ID_CALLE", "5");
  runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(user_.rows(), 12);
  const int selected = shown.find("?BROWSE:1")->choice;
  ASSERT_GT(selected, 0);
  EXPECT_EQ(user_.cell(selected, 1), "5");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// "&3) Por Localidad" lists the streets of the town of the street selected
// before; "Elegir Localidad" changes the town. The choice leaves the street
// and its town, province and country in their buffers.
TEST_F(TownTest, TheTownTabListsTheStreetsOfTheTownChosen) {
  callWith(data::SelectRecord, Tab_Calles_Elegir);
  user_.waitWindow(kStreets);
  user_.row(rowWith("Bulevar Oroño", 2));
  user_.tab("&3) Por Localidad");
  EXPECT_EQ(column(1), (Rows{"7", "8", "9"}));
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION"), "Rosario");

  user_.press("Elegir Localidad");
  user_.waitWindow(kStreetPickerTestTowns);
  chooseRow("La Plata", 2);
  user_.waitWindow(kStreets);
  EXPECT_EQ(column(2), (Rows{"Calle 7", "Avenida 51", "Diagonal 74"}));
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION"), "La Plata");

  chooseRow("Avenida 51", 2);
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CAL:ID_CALLE"), "2");
  EXPECT_EQ(field("LOC:Id_Localidad"), "1");
  EXPECT_EQ(field("PROV:Descripcion"), "Buenos Aires");
  EXPECT_EQ(field("PAI:Descripcion"), "Argentina");
}

// Closed on the town tab, it reopens there, limited to the town the LOC
// buffer holds when it is called; its "&Elegir" shows from a menu too.
TEST_F(TownTest, TheStreetPickerReopensOnTheTownOfTheBuffer) {
  callWith(0, Tab_Calles_Elegir);
  runtime::WindowSnapshot shown = user_.waitWindow(kStreets);
  EXPECT_TRUE(shown.find("?SELECT")->visible);
  user_.tab("&3) Por Localidad");
  user_.press("Cancelar");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Calles:Elegir", std::string(kLastTabEntry)), "3");

  user_.runOnHost([] { data::LOC.Id_Localidad = 4; });
  callWith(data::SelectRecord, Tab_Calles_Elegir);
  shown = user_.waitWindow(kStreets);
  EXPECT_EQ(shown.find("?CURRENTTAB")->choice, 3);
  EXPECT_EQ(column(2), (Rows{"Avenida Colón", "27 de Abril"}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

}  // namespace
}  // namespace kantova::pickers::testing
