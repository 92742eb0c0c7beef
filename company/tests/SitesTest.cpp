#include <algorithm>
#include <string>
#include <vector>

#include "company/CompanyExports.h"
#include "company/Empresas_Sectores_Plano_Elegir.h"
#include "company/Empresas_Sedes_Elegir.h"
#include "company/Empresas_Sedes_Sectores_Elegir.h"
#include "company/Recursos_Elegir.h"
#include "company/Sede_Secotres_Elegir.h"
#include "dictionary/company/EmpresasSedesSectoresRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::company {
namespace {

using pickers::testing::PickerTest;
using Rows = std::vector<std::string>;

// What a list shows on one tab of a member, after an optional search.
struct Listing {
  const char* caption;
  void (*picker)();
  int tab;
  const char* entry;  ///< Where the search is typed; null: none.
  const char* text;
  Rows codes;  ///< The first column, top to bottom.
  /// Only the first rows are compared: the list shows more than one page.
  bool firstRows = false;
};

const Listing kListings[] = {
    // Sites: never site 0 nor the closed Belgrano site (4), on any tab.
    {"Elegir una Sede", Empresas_Sedes_Elegir, 1, nullptr, "", {"2", "3", "1"}},
    {"Elegir una Sede", Empresas_Sedes_Elegir, 2, "?ESE:Descripcion:2", "Sede", {"1"}},
    {"Elegir una Sede", Empresas_Sedes_Elegir, 3, nullptr, "", {"1", "2", "3"}},
    {"Elegir una Sede", Empresas_Sedes_Elegir, 4, nullptr, "", {"1", "2", "3"}},
    {"Elegir una Sede", Empresas_Sedes_Elegir, 1, "?ESE:Descripcion", "Sede B", {}},
    // Sectors: sector 0 and the sectors of closed sites are listed.
    {"Elegir una Sector", Empresas_Sedes_Sectores_Elegir, 3, nullptr, "", {"0", "1"}, true},
    {"Elegir una Sector", Empresas_Sedes_Sectores_Elegir, 1, "?ESS:Descripcion", "Sin", {"0"}},
    {"Elegir una Sector", Empresas_Sedes_Sectores_Elegir, 2, "?ESS:Descripcion:2", "Eventos", {"12"}},
    // The placement picker hides sector 0 on its first tab only.
    {"Elegir una Sede Sector", Sede_Secotres_Elegir, 1, "?ESS:Descripcion", "S", {"8", "12"}},
    {"Elegir una Sede Sector", Sede_Secotres_Elegir, 3, nullptr, "", {"0", "1"}, true},
    // Resources: "(+)" finds the text anywhere.
    {"Elegir un Recurso", Recursos_Elegir, 2, "?ESSR:Descripcion:2", "Andarivel", {"1", "2", "3", "9"}},
    {"Elegir un Recurso", Recursos_Elegir, 1, "?ESSR:Descripcion", "Cancha", {"8", "4", "5"}},
};

TEST_F(PickerTest, TheSitePickersListWhatEachTabOffers) {
  for (const Listing& l : kListings) {
    SCOPED_TRACE(std::string(l.caption) + " / tab " + std::to_string(l.tab) + " / " + l.text);
    callWith(data::SelectRecord, l.picker);
    user_.waitWindow(l.caption);
    user_.tab(l.tab);
    if (l.entry)
      user_.type(l.entry, l.text);
    Rows shown = column(1);
    if (l.firstRows && shown.size() > l.codes.size())
      shown.resize(l.codes.size());
    EXPECT_EQ(shown, l.codes);
    user_.key("Esc");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(PickerTest, TheSectorPickerLeavesTheSectorAndItsSite) {
  callWith(data::SelectRecord, Empresas_Sedes_Sectores_Elegir);
  user_.waitWindow("Elegir una Sector");
  user_.type("?ESS:Descripcion", "Cancha de F");
  ASSERT_EQ(column(2), (Rows{"Cancha de Fútbol 1", "Cancha de Fútbol 2"}));
  EXPECT_EQ(column(4), (Rows{"Campo de Deportes Pilar", "Campo de Deportes Pilar"}));
  user_.row(2);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("ESS:Id_Sector"), "10");
  EXPECT_EQ(field("ESS:Codigo"), "FUT2");
  EXPECT_EQ(field("ESE:Id_Sede"), "3");
  EXPECT_EQ(field("ESE:Descripcion"), "Campo de Deportes Pilar");
}

// Tab 4 follows the site in the ESE buffer: the one chosen through "Elegir
// una Sede", or, after a cancel, whichever row the site picker left there.
TEST_F(PickerTest, TheSiteTabOfTheSectorPickerFollowsTheSiteBuffer) {
  callWith(data::SelectRecord, Empresas_Sedes_Sectores_Elegir);
  user_.waitWindow("Elegir una Sector");
  user_.tab(4);
  user_.press("Elegir una Sede");
  user_.waitWindow("Elegir una Sede");
  user_.row(2);  // Campo de Deportes Pilar
  user_.press("&Elegir");
  user_.waitWindow("Elegir una Sector");
  EXPECT_EQ(column(1), (Rows{"9", "10", "11"}));

  user_.press("Elegir una Sede");
  user_.waitWindow("Elegir una Sede");
  user_.row(3);  // Sede Central
  user_.press("&Cancelar");
  user_.waitWindow("Elegir una Sector");
  EXPECT_EQ(column(1), (Rows{"1", "2", "3", "4", "5", "6"}));

  user_.row(2);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("ESS:Descripcion"), "Gimnasio");
  EXPECT_EQ(field("ESE:Descripcion"), "Sede Central");
}

TEST_F(PickerTest, TheResourcePickerChoosesItsSectorThroughTheSectorPicker) {
  callWith(data::SelectRecord, Recursos_Elegir);
  user_.waitWindow("Elegir un Recurso");
  // The code tab moves to the code typed on the list without narrowing it.
  user_.tab("Por Código");
  user_.row(1);
  user_.key("7");
  EXPECT_EQ(user_.current().find(1)->choice, 7);
  EXPECT_EQ(user_.rows(), 10);
  user_.tab("Por Sector");
  user_.press("Elegir un Sector");
  user_.waitWindow("Elegir una Sector");
  user_.type("?ESS:Descripcion", "Pileta");
  ASSERT_EQ(column(1), (Rows{"1", "11"}));
  user_.row(1);
  user_.press("&Elegir");
  user_.waitWindow("Elegir un Recurso");
  EXPECT_EQ(column(1), (Rows{"1", "2", "3"}));
  EXPECT_EQ(user_.value("?ESS:Descripcion"), "Pileta Cubierta");
  user_.row(3);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("ESSR:Id_Recurso"), "3");
  EXPECT_EQ(field("ESSR:Descripcion"), "Andarivel 3");
  EXPECT_EQ(field("ESS:Id_Sector"), "1");
}

// The site entry of the placement picker's third tab searches nothing, and
// its "(+)" tab searches with the text of the first tab's entry.
TEST_F(PickerTest, ThePlacementPickerSearchesOnlyByDescription) {
  callWith(data::SelectRecord, Sede_Secotres_Elegir);
  user_.waitWindow("Elegir una Sede Sector");
  user_.tab(3);
  user_.row(5);
  const Rows before = column(1);
  user_.type("?ESS:Id_Sede", "3");
  EXPECT_EQ(column(1), before);
  EXPECT_EQ(user_.current().find(1)->choice, 5);

  // Sector 0 shows on the second tab only.
  user_.tab(1);
  user_.type("?ESS:Descripcion", "Sin");
  EXPECT_EQ(column(1), Rows{});
  user_.tab(2);
  EXPECT_EQ(column(1), Rows{"0"});

  user_.tab(1);
  user_.type("?ESS:Descripcion", "cha");
  EXPECT_EQ(column(1), Rows{});
  user_.tab(2);
  EXPECT_EQ(column(3), (Rows{"Cancha de Fútbol 1", "Cancha de Fútbol 2", "Canchas de Paddle", "Canchas de Tenis"}));
  user_.row(4);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("ESS:Pos_X"), "20");
  EXPECT_EQ(field("ESS:Alto"), "80");
}

// The floor plan.

// Sectors the plan tests add to sites 2 and 3, removed again at the end.
class PlanTest : public PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    sql("INSERT INTO EMPRESAS_SEDES_SECTORES (Id_Sector, Id_Sede, Descripcion, Codigo, Pos_X, Pos_Y, Ancho, Alto) "
        "VALUES (20, 2, 'Quincho', 'QUI', 40, 0, 50, 50)");
    sql("INSERT INTO EMPRESAS_SEDES_SECTORES (Id_Sector, Id_Sede, Descripcion, Codigo, Pos_X, Pos_Y, Ancho, Alto) "
        "VALUES (21, 2, 'Buffet', 'BUF', 40, 120, 0, NULL)");
    sql("INSERT INTO EMPRESAS_SEDES_SECTORES (Id_Sector, Id_Sede, Descripcion, Codigo, Pos_X, Pos_Y, Ancho, Alto) "
        "VALUES (22, 3, 'Vestuario', 'VLOC', 250, 150, 60, 30)");
    sql("INSERT INTO EMPRESAS_SEDES_SECTORES (Id_Sector, Id_Sede, Descripcion, Codigo, Pos_X, Pos_Y, Ancho, Alto) "
        "VALUES (23, 3, 'Vestuario', 'VVIS', 250, 200, 60, 30)");
  }
  void TearDown() override {
    sql("DELETE FROM EMPRESAS_SEDES_SECTORES WHERE Id_Sector >= 20");
    sql("UPDATE EMPRESAS_SEDES SET Plano = NULL");
    PickerTest::TearDown();
  }

  static void sql(const std::string& statement, const db::SqlParams& params = {}) {
    db::ThreadConnection::get().execute(statement, params);
  }

  void openPlan(runtime::Long site) {
    callWith(0, [site] { Empresas_Sectores_Plano_Elegir(site); });
  }

  // The captions of the sector buttons, sorted.
  static Rows buttons(const runtime::WindowSnapshot& plan) {
    Rows captions;
    for (const runtime::ControlSnapshot& c : plan.controls)
      if (c.kind == runtime::ControlKind::Button)
        captions.push_back(c.text);
    std::sort(captions.begin(), captions.end());
    return captions;
  }

  std::string filtro() {
    std::string value;
    user_.runOnHost([&value] { value = data::GLO.FILTRO.get(); });
    return value;
  }
};

TEST_F(PlanTest, EachPlacedSectorOfTheSiteGetsAButton) {
  const struct {
    runtime::Long site;
    const char* title;
    Rows buttons;
  } cases[] = {
      // Vestuarios (x 0) and Confitería (no position) stay off the plan.
      {1, "Plano de Sede Central", {"Canchas de Paddle", "Canchas de Tenis", "Gimnasio", "Pileta Cubierta"}},
      // Quincho (y 0) too; Buffet, without a size, is on it.
      {2, "Plano de Anexo Núñez", {"Buffet", "Gimnasio", "Sala de Musculación"}},
      {0, "Plano de Sin sede", {}},
      // An unknown site, also one beyond a site number's range.
      {99, "Plano", {}},
      {65537, "Plano", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site);
    openPlan(c.site);
    const runtime::WindowSnapshot plan = user_.waitWindow("Empresas_Sectores:Plano:Elegir");
    EXPECT_EQ(plan.caption, c.title);
    EXPECT_FALSE(plan.mdi);
    EXPECT_EQ(buttons(plan), c.buttons);
    ASSERT_NE(plan.find("?Image1"), nullptr);
    EXPECT_EQ(plan.find("?Image1")->text, "EstadioPlano.jpg");
    user_.key("Esc");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(PlanTest, ASiteWithItsOwnPlanShowsItInsteadOfTheDefault) {
  // A literal: a text bound to a BLOB column fails when the same statement
  // runs again on the connection ("invalid BLOB ID").
  sql("UPDATE EMPRESAS_SEDES SET Plano = 'PLANO-PILAR' WHERE Id_Sede = 3");
  openPlan(3);
  const runtime::WindowSnapshot plan = user_.waitWindow("Plano de Campo de Deportes Pilar");
  const runtime::ControlSnapshot* image = plan.find("?Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->text, "");
  EXPECT_EQ(image->contents, "PLANO-PILAR");
  EXPECT_EQ(buttons(plan).size(), 5u);
  user_.key("Esc");
  EXPECT_EQ(response(), data::RequestCancelled);
}

TEST_F(PlanTest, AClickReturnsTheSectorsCodeAndRow) {
  user_.runOnHost([] { data::GLO.FILTRO = std::string(); });
  openPlan(1);
  user_.waitWindow("Plano de Sede Central");
  user_.press("Canchas de Tenis");
  user_.waitClosed();
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(filtro(), "TEN");
  EXPECT_EQ(field("ESS:Id_Sector"), "3");
  EXPECT_EQ(field("ESS:Descripcion"), "Canchas de Tenis");
  EXPECT_EQ(field("ESS:Ancho"), "180");
}

// Two sectors under one description get a button each, and each button
// answers with its own sector.
TEST_F(PlanTest, ButtonsWithTheSameCaptionKeepTheirOwnSectors) {
  Rows codes;
  for (int which = 0; which < 2; ++which) {
    openPlan(3);
    const runtime::WindowSnapshot plan = user_.waitWindow("Plano de Campo de Deportes Pilar");
    std::vector<std::string> uses;
    for (const runtime::ControlSnapshot& c : plan.controls)
      if (c.kind == runtime::ControlKind::Button && c.text == "Vestuario")
        uses.push_back(c.use);
    ASSERT_EQ(uses.size(), 2u);
    user_.press(uses[which]);
    EXPECT_EQ(response(), data::RequestCompleted);
    codes.push_back(filtro());
    EXPECT_EQ(field("ESS:Codigo"), codes.back());
    EXPECT_EQ(field("ESS:Id_Sector"), codes.back() == "VLOC" ? "22" : "23");
  }
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (Rows{"VLOC", "VVIS"}));
}

TEST_F(PlanTest, ClosingWithoutAClickLeavesTheCallersValues) {
  user_.runOnHost([] {
    data::GLO.FILTRO = std::string("ANTERIOR");
    ESS.Id_Sector = 5;
    ESS.Codigo = "CONF";
  });
  openPlan(1);
  user_.waitWindow("Plano de Sede Central");
  user_.key("Esc");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(filtro(), "ANTERIOR");
  EXPECT_EQ(field("ESS:Id_Sector"), "5");
  EXPECT_EQ(field("ESS:Codigo"), "CONF");
}

TEST_F(PlanTest, TheExportTakesTheSiteAsItsArgument) {
  runtime::ExportTable table;
  registerCompanyExports(table);
  const runtime::ExportEntry* entry = table.find("EMPRESAS_SECTORES:PLANO:ELEGIR@Fl");
  ASSERT_NE(entry, nullptr);
  const runtime::ExportFunction run = entry->function;
  // Without one, the site is 0.
  for (const auto& [argument, title] : {std::pair{"2", "Plano de Anexo Núñez"}, std::pair{"", "Plano de Sin sede"}}) {
    SCOPED_TRACE(argument);
    const std::string text = argument;
    callWith(0, [run, text] { run(text.empty() ? runtime::ExportArgs{} : runtime::ExportArgs{text}); });
    EXPECT_EQ(user_.waitWindow("Empresas_Sectores:Plano:Elegir").caption, title);
    user_.key("Esc");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(PickerTest, TheSitesScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/sites.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::company
