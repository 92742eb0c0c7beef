#include <algorithm>
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/towns/Tab_Localidades2_Elegir.h"
#include "pickers/towns/Tab_Localidades_Elegir.h"
#include "pickers/towns/tests/TownTest.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kTowns = "Elegir una Localidad";
constexpr const char* kProvinces = "Elegir una Provincia / Estado";
constexpr const char* kCountries = "Elegir un Pais";

// The province tab follows the PROV buffer, the country tab the PAI buffer;
// each button opens the parent's picker, and the list then shows the
// children of whatever row it left there. A choice leaves the town's
// province and country in their buffers.
TEST_F(TownTest, TheTownRangesFollowTheProvinceAndCountryChosen) {
  user_.runOnHost([] {
    data::PROV.clear();
    data::PAI.clear();
  });
  // Opened on "Por Provincia" with no province in the buffer, it lists the
  // towns without a province code: none.
  classlib::AppIni().Update("Tab_Localidades:Elegir", std::string(kLastTabEntry), "3");
  callWith(data::SelectRecord, Tab_Localidades_Elegir);
  user_.waitWindow(kTowns);
  EXPECT_EQ(user_.rows(), 0);

  user_.press("Elegir Provincia");
  user_.waitWindow(kProvinces);
  chooseRow("Santa Fe", 1);
  user_.waitWindow(kTowns);
  EXPECT_EQ(column(1), (Rows{"6", "7"}));
  EXPECT_EQ(column(3), (Rows{"Santa Fe", "Santa Fe"}));
  EXPECT_EQ(user_.value("?PROV:DESCRIPCION"), "Santa Fe");

  // The rows read filled the PAI buffer with Argentina; a cancelled country
  // choice leaves there the row its own list stood on, Argentina again.
  user_.tab("Por País");
  EXPECT_EQ(user_.rows(), 9);
  user_.press("Elegir País");
  user_.waitWindow(kCountries);
  user_.press("&Cancelar");
  user_.waitWindow(kTowns);
  EXPECT_EQ(user_.rows(), 9);
  EXPECT_EQ(user_.value("?PAI:DESCRIPCION"), "Argentina");

  user_.press("Elegir País");
  user_.waitWindow(kCountries);
  chooseRow("Uruguay", 2);
  user_.waitWindow(kTowns);
  // By country, then province code: Canelones before Montevideo.
  EXPECT_EQ(column(2), (Rows{"Las Piedras", "Montevideo"}));
  EXPECT_EQ(user_.value("?PAI:DESCRIPCION"), "Uruguay");

  chooseRow("Las Piedras", 2);
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("LOC:Id_Localidad"), "11");
  EXPECT_EQ(field("LOC:Id_Provincia"), "CAN");
  EXPECT_EQ(field("PROV:Descripcion"), "Canelones");
  EXPECT_EQ(field("PAI:Descripcion"), "Uruguay");
}

// A town whose province or country has no row is still listed, with empty
// names; "(*)" finds a name by any part of it, whatever its case.
TEST_F(TownTest, ATownWithoutItsProvinceIsListedWithEmptyNames) {
  execute(
      "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
      "VALUES (40, 'ARG', 'ZZ', 'Pueblo Aislado')");
  execute(
      "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
      "VALUES (41, 'XX', 'BA', 'Pueblo Extranjero')");
  callWith(data::SelectRecord, Tab_Localidades_Elegir);
  user_.waitWindow(kTowns);
  user_.tab("(*)");
  user_.type("?LOC:DESCRIPCION:2", "PUEBLO");
  ASSERT_EQ(user_.rows(), 2);
  EXPECT_EQ(column(3), (Rows{"", ""}));
  EXPECT_EQ(column(4), (Rows{"Argentina", ""}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// A province is its country and its code: after a province is chosen, a
// town of a province of another country with the same code is not listed,
// in either town picker.
TEST_F(TownTest, TheProvinceTabFollowsTheCountryAndTheCodeOfTheProvince) {
  execute("INSERT INTO TAB_PROVINCIAS (Id_Pais, Id_Provincia, Descripcion) VALUES ('URU', 'BA', 'Bajo Uruguay')");
  execute(
      "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
      "VALUES (40, 'URU', 'BA', 'Pueblo Oriental')");
  const struct {
    void (*picker)();
    int tab;  ///< "Por Provincia"
  } members[] = {{Tab_Localidades_Elegir, 3}, {Tab_Localidades2_Elegir, 3}};
  const struct {
    const char* province;
    Rows towns;  ///< By number.
  } cases[] = {{"Buenos Aires", {"1", "2", "3"}}, {"Bajo Uruguay", {"40"}}};
  classlib::AppIni().Update("Tab_Provincias:Elegir", std::string(kLastTabEntry), "1");
  for (const auto& m : members) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.province);
      callWith(data::SelectRecord, m.picker);
      user_.waitWindow(kTowns);
      user_.tab(m.tab);
      user_.press("Elegir Provincia");
      user_.waitWindow(kProvinces);
      chooseRow(c.province, 1);
      user_.waitWindow(kTowns);
      EXPECT_EQ(column(1), c.towns);
      user_.press("Cancelar");
      ASSERT_EQ(response(), data::RequestCancelled);
    }
  }
}

// A province tab longer than a page, on a province that has no row: its
// towns are listed, selecting one empties the province buffer through the
// join, and scrolling on from it still keeps to the province the list was
// reset with; the towns of another country's province with the same code
// never come in.
TEST_F(TownTest, ScrollingKeepsToTheProvinceTheListWasResetWith) {
  constexpr int kPage = 12;  // the rows the town list shows
  for (int id = 100; id < 130; ++id)
    execute("INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) VALUES (" +
            std::to_string(id) + (id % 3 == 0 ? ", 'URU', 'ZZ', 'Pueblo Oriental')"
                                              : ", 'ARG', 'ZZ', 'Pueblo " + std::to_string(id) + "')"));
  user_.runOnHost([] {
    data::PROV.clear();
    data::PROV.Id_Pais = "ARG";
    data::PROV.Id_Provincia = "ZZ";
  });
  classlib::AppIni().Update("Tab_Localidades:Elegir", std::string(kLastTabEntry), "3");
  callWith(data::SelectRecord, Tab_Localidades_Elegir);
  user_.waitWindow(kTowns);
  ASSERT_EQ(user_.rows(), kPage);
  user_.row(kPage);
  EXPECT_EQ(field("PROV:Id_Provincia"), "");
  const std::string last = user_.cell(kPage, 1);
  user_.key("Down");
  EXPECT_NE(user_.cell(kPage, 1), last);
  user_.key("PageDown");
  user_.key("PageDown");
  for (const std::string& town : column(2))
    EXPECT_NE(town, "Pueblo Oriental");
  EXPECT_EQ(user_.cell(user_.rows(), 1), "128") << "the last town of ARG/ZZ";
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The twin fills only the second definitions' buffers and shows the town
// number again in its fifth column.
TEST_F(TownTest, TheSecondTownPickerLeavesTheMainBuffersAlone) {
  user_.runOnHost([] {
    data::PROV.clear();
    data::PROV.Id_Provincia = "MZA";
    data::PAI.clear();
    data::PAI.Id_Pais = "CHI";
  });
  callWith(data::SelectRecord, Tab_Localidades2_Elegir);
  user_.waitWindow(kTowns);
  EXPECT_EQ(column(5), column(1));
  chooseRow("Rosario", 2);
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("LOC2:Id_Localidad"), "6");
  EXPECT_EQ(field("TPROV2:Descripcion"), "Santa Fe");
  EXPECT_EQ(field("PAI2:Descripcion"), "Argentina");
  EXPECT_EQ(field("PROV:Id_Provincia"), "MZA");
  EXPECT_EQ(field("PAI:Id_Pais"), "CHI");
}

// Opened to view, the list edits nothing: "&Agregar" opens no form.
TEST_F(TownTest, ATownPickerOpenedToViewOpensNoForm) {
  callWith(data::ViewRecord, Tab_Localidades_Elegir);
  user_.waitWindow(kTowns);
  user_.press("&Agregar");
  EXPECT_EQ(user_.current().caption, kTowns);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCompleted);
}

// The main picker reopens on the tab it was closed on; the twin always opens
// on its first tab.
TEST_F(TownTest, OnlyTheMainTownPickerRemembersItsTab) {
  const struct {
    void (*picker)();
    int reopened;
  } cases[] = {{Tab_Localidades_Elegir, 5}, {Tab_Localidades2_Elegir, 1}};
  for (const auto& c : cases) {
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(kTowns);
    user_.tab(5);
    user_.press("Cancelar");
    ASSERT_EQ(response(), data::RequestCancelled);
    callWith(data::SelectRecord, c.picker);
    runtime::WindowSnapshot shown = user_.waitWindow(kTowns);
    EXPECT_EQ(std::max(shown.find("?CURRENTTAB")->choice, 1), c.reopened);
    user_.press("Cancelar");
    ASSERT_EQ(response(), data::RequestCancelled);
  }
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Localidades2:Elegir", std::string(kLastTabEntry), "0"),
            "0");
}

// The example scenario plays as the host would play it.
TEST_F(TownTest, TheTownScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/towns.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
