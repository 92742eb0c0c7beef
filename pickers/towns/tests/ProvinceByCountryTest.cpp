#include <string>
#include <vector>

#include "pickers/towns/Tab_Provincias_ElegirConPais.h"
#include "pickers/towns/tests/TownTest.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kProvinceByCountryTestProvinces = "Elegir una Provincia";
constexpr const char* kProvinceByCountryTestCountries = "Elegir un Pais";
constexpr const char* kForm = "Ficha de Provincias";

// Only the provinces of the argument's country are listed. The code is a
// value, never part of the statement: one holding quotes finds nothing, and
// the table is as it was.
TEST_F(TownTest, OnlyTheArgumentsCountrysProvincesAreListed) {
  const struct {
    std::string pais;
    Rows names;
  } cases[] = {
      {"ARG",
       {"Buenos Aires", "Ciudad Autónoma de Buenos Aires", "Córdoba", "Mendoza", "Santa Fe"}},
      {"URU", {"Canelones", "Montevideo"}},
      {"", {}},
      {"ARG' OR '1'='1", {}},
      {"'", {}},
      {"URU'; DELETE FROM TAB_PROVINCIAS; --", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pais);
    callWith(data::SelectRecord, [pais = c.pais] { Tab_Provincias_ElegirConPais(pais); });
    user_.waitWindow(kProvinceByCountryTestProvinces);
    EXPECT_EQ(column(1), c.names);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  EXPECT_EQ(queryText("SELECT COUNT(*) FROM TAB_PROVINCIAS"), "7");
}

// The locators and the country range narrow the argument's provinces and
// never widen them: another country chosen on "Por País" lists nothing.
TEST_F(TownTest, TheTabsNarrowTheCountrysProvinces) {
  callWith(data::SelectRecord, [] { Tab_Provincias_ElegirConPais("ARG"); });
  user_.waitWindow(kProvinceByCountryTestProvinces);
  user_.tab("(+)");
  user_.type("?PROV:DESCRIPCION:2", "an");
  EXPECT_EQ(column(1), (Rows{"Santa Fe"})) << "Canelones is Uruguay's";
  user_.type("?PROV:DESCRIPCION:2", "");

  user_.tab("Por País");
  user_.press("Elegir País");
  user_.waitWindow(kProvinceByCountryTestCountries);
  chooseRow("Uruguay", 2);
  user_.waitWindow(kProvinceByCountryTestProvinces);
  EXPECT_EQ(user_.rows(), 0);
  EXPECT_EQ(user_.value("?PAI:DESCRIPCION"), "Uruguay");

  user_.press("Elegir País");
  user_.waitWindow(kProvinceByCountryTestCountries);
  chooseRow("Argentina", 2);
  user_.waitWindow(kProvinceByCountryTestProvinces);
  // In the order of the province codes: BA, CAP, CBA, MZA, SF.
  EXPECT_EQ(column(1), (Rows{"Buenos Aires", "Ciudad Autónoma de Buenos Aires", "Córdoba",
                             "Mendoza", "Santa Fe"}));
  chooseRow("Mendoza", 1);
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROV:Id_Provincia"), "MZA");
  EXPECT_EQ(field("PROV:Id_Pais"), "ARG");
  EXPECT_EQ(field("PAI:Descripcion"), "Argentina");
}

// Provinces are added through the province form; one added for another
// country is saved but not listed.
TEST_F(TownTest, AProvinceAddedForAnotherCountryIsNotListed) {
  callWith(data::SelectRecord, [] { Tab_Provincias_ElegirConPais("ARG"); });
  user_.waitWindow(kProvinceByCountryTestProvinces);
  const struct {
    const char* code;
    const char* name;
    const char* country;
    int rows;
  } added[] = {{"NQN", "Neuquén", "ARG", 6}, {"ART", "Artigas", "URU", 6}};
  for (const auto& a : added) {
    SCOPED_TRACE(a.code);
    user_.press("&Agregar");
    user_.waitWindow(kForm);
    user_.type("?PROV:ID_PROVINCIA", a.code);
    user_.type("?PROV:DESCRIPCION", a.name);
    user_.type("?PROV:ID_PAIS", a.country);
    user_.press("Aceptar");
    user_.waitWindow(kProvinceByCountryTestProvinces);
    EXPECT_EQ(user_.rows(), a.rows);
  }
  EXPECT_EQ(
      queryText(
          "SELECT Descripcion FROM TAB_PROVINCIAS WHERE Id_Pais = 'URU' AND Id_Provincia = 'ART'"),
      "Artigas");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

}  // namespace
}  // namespace kantova::pickers::testing
