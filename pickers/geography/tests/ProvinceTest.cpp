#include <algorithm>
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/geography/Tab_Provincias2_Elegir.h"
#include "pickers/geography/Tab_Provincias_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kCaption = "Elegir una Provincia / Estado";
constexpr const char* kCountryCaption = "Elegir un Pais";

// Both province pickers, each with the buffers it fills and the entry that
// shows the country of its "Por País" tab.
struct Member {
  const char* procedure;
  void (*picker)();
  const char* province;  ///< "PROV:Id_Provincia"
  const char* country;   ///< "PAI:Id_Pais"
  const char* countryName;
};

const Member kProvinceTestMembers[] = {
    {"Tab_Provincias:Elegir", Tab_Provincias_Elegir, "PROV:Id_Provincia", "PAI:Id_Pais", "?PAI:Descripcion"},
    {"Tab_Provincias2:Elegir", Tab_Provincias2_Elegir, "TPROV2:Id_Provincia", "PAI2:Id_Pais", "?PAI2:Descripcion"},
};

// "Por País" lists the provinces of the country chosen with "Elegir País",
// in code order, and the chosen province comes back with that country.
TEST_F(PickerTest, PorPaisListsTheProvincesOfTheCountryChosenWithElegirPais) {
  for (const Member& m : kProvinceTestMembers) {
    SCOPED_TRACE(m.procedure);
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(kCaption);
    user_.tab("Por País");
    user_.press("Elegir País");
    user_.waitWindow(kCountryCaption);
    user_.tab("Por Código");
    user_.type(m.procedure == std::string("Tab_Provincias:Elegir") ? "?PAI:Id_Pais" : "?PAI2:Id_Pais", "URU");
    user_.key("Enter");
    user_.press("&Elegir");
    user_.waitWindow(kCaption);
    EXPECT_EQ(column(1), (Rows{"Canelones", "Montevideo"}));
    EXPECT_EQ(user_.value(m.countryName), "Uruguay");
    user_.row(2);
    user_.press("&Elegir");
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(m.province), "MVD");
    EXPECT_EQ(field(m.country), "URU");
  }
}

// A cancelled country choice still resets the window: the list follows the
// row the country picker left in the country buffer.
TEST_F(PickerTest, PorPaisFollowsTheCountryBufferAfterTheCountryPickerIsCancelled) {
  callWith(data::SelectRecord, Tab_Provincias_Elegir);
  user_.waitWindow(kCaption);
  user_.tab("Por País");
  user_.press("Elegir País");
  user_.waitWindow(kCountryCaption);
  user_.row(1);  // Argentina, the first by name
  user_.press("&Cancelar");
  user_.waitWindow(kCaption);
  EXPECT_EQ(column(1), (Rows{"Buenos Aires", "Ciudad Autónoma de Buenos Aires", "Córdoba", "Mendoza", "Santa Fe"}));
  EXPECT_EQ(user_.value("?PAI:Descripcion"), "Argentina");
  // Typing on the list moves to the next province whose code starts so.
  user_.row(1);
  user_.key("S");
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROV:Id_Provincia"), "SF");
}

// The twin over the second definitions fills TPROV2 and PAI2 only, shows the
// province code, and opens the country picker of the second definition.
TEST_F(PickerTest, TheSecondProvincePickerLeavesTheMainBuffersAlone) {
  user_.runOnHost([] {
    data::PROV.Id_Pais = "ARG";
    data::PROV.Id_Provincia = "CBA";
    data::PAI.Id_Pais = "ARG";
    data::PAI.Descripcion = "Argentina";
  });
  callWith(data::SelectRecord, Tab_Provincias2_Elegir);
  user_.waitWindow(kCaption);
  user_.type("?TPROV2:Descripcion", "mon");
  ASSERT_EQ(user_.rows(), 1);
  EXPECT_EQ(user_.cell(1, 3), "MVD");
  user_.tab("Por País");
  user_.press("Elegir País");
  user_.waitWindow("Tab_Paises2:Elegir");
  user_.press("&Cancelar");
  user_.waitWindow(kCaption);
  user_.tab(1);
  user_.row(1);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TPROV2:Id_Provincia"), "MVD");
  EXPECT_EQ(field("PAI2:Id_Pais"), "URU");
  EXPECT_EQ(field("PAI2:Descripcion"), "Uruguay");
  EXPECT_EQ(field("PROV:Id_Provincia"), "CBA");
  EXPECT_EQ(field("PAI:Id_Pais"), "ARG");
  EXPECT_EQ(field("PAI:Descripcion"), "Argentina");
}

// "Por Código" lists every province in code order; the main picker reopens
// on the tab it was closed on, its twin always on the first.
TEST_F(PickerTest, TheProvincePickersListByCodeAndRememberTheirTab) {
  callWith(data::SelectRecord, Tab_Provincias_Elegir);
  user_.waitWindow(kCaption);
  user_.tab("Por Código");
  EXPECT_EQ(column(1), (Rows{"Buenos Aires", "Canelones", "Ciudad Autónoma de Buenos Aires", "Córdoba", "Montevideo",
                             "Mendoza", "Santa Fe"}));
  user_.row(2);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  // The join brings the chosen province's country into its buffer.
  EXPECT_EQ(field("PROV:Id_Provincia"), "CAN");
  EXPECT_EQ(field("PAI:Descripcion"), "Uruguay");
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Provincias:Elegir", std::string(kLastTabEntry)), "4");

  const struct {
    void (*picker)();
    int tab;
  } reopenings[] = {{Tab_Provincias_Elegir, 4}, {Tab_Provincias2_Elegir, 1}};
  for (const auto& r : reopenings) {
    callWith(data::SelectRecord, r.picker);
    user_.waitWindow(kCaption);
    EXPECT_EQ(std::max(user_.current().find("?CurrentTab")->choice, 1), r.tab);
    user_.tab(3);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Provincias2:Elegir", std::string(kLastTabEntry)), "");
}

// A province whose rate another program wrote wider than its field (the
// column holds it) is listed and chosen as the engine holds it, by both
// pickers: the rows around it and its other fields are untouched.
TEST_F(PickerTest, AProvinceWithARateWiderThanItsFieldIsListedAndChosen) {
  db::Connection& connection = db::ThreadConnection::get();
  const std::string kept =
      connection.queryValue("SELECT Porc_IB FROM Tab_Provincias WHERE Id_Provincia = 'BA'").value_or("0");
  connection.execute("UPDATE Tab_Provincias SET Porc_IB = 12345.67 WHERE Id_Provincia = 'BA'");
  for (const Member& m : kProvinceTestMembers) {
    SCOPED_TRACE(m.procedure);
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(kCaption);
    user_.tab("Por Código");
    EXPECT_EQ(column(1).size(), 7u);
    EXPECT_EQ(column(1).front(), "Buenos Aires");
    user_.row(1);
    user_.press("&Elegir");
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(m.province), "BA");
    const std::string rate = std::string(m.province).substr(0, std::string(m.province).find(':')) + ":Porc_IB";
    EXPECT_EQ(field(rate), "12345.67");
  }
  connection.execute("UPDATE Tab_Provincias SET Porc_IB = ? WHERE Id_Provincia = 'BA'", {db::SqlValue::decimal(kept)});
}

}  // namespace
}  // namespace kantova::pickers::testing
