#include <string>
#include <vector>

#include "company/CompanyExports.h"
#include "company/Dep_Fisico2_Elegir.h"
#include "company/Dep_Fisico_Elegir.h"
#include "company/Dep_Logico2_Elegir.h"
#include "company/Dep_Logico_Elegir.h"
#include "company/Dep_Logico_ElegirConFiltro.h"
#include "dictionary/company/DepFisicosRecord.h"
#include "dictionary/company/DepLogicosRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::company {
namespace {

using pickers::testing::PickerTest;
using Rows = std::vector<std::string>;

// The demo depots by description: Casa Central (001), La Plata (002),
// Mendoza (005), Norte (004), Rosario (003); a depot without a number is
// never offered.
const Rows kPhysicalByDescription{"001", "002", "005", "004", "003"};

// A search typed on one tab, and the first column the list then shows.
struct Search {
  const char* procedure;
  void (*picker)();
  int tab;
  const char* entry;
  const char* text;
  Rows codes;
};

const Search kSearches[] = {
    {"Dep_Fisico:Elegir", Dep_Fisico_Elegir, 1, "", "", kPhysicalByDescription},
    {"Dep_Fisico2:Elegir", Dep_Fisico2_Elegir, 1, "", "", kPhysicalByDescription},
    // "(+)" keeps what holds the text anywhere, whatever its case.
    {"Dep_Fisico:Elegir", Dep_Fisico_Elegir, 2, "?DEPFIS:DESCRIPCION:2", "ort", {"004"}},
    {"Dep_Fisico2:Elegir", Dep_Fisico2_Elegir, 2, "?DEPFIS2:DESCRIPCION:2", "ORT", {"004"}},
    // The first tab of the twin narrows to what begins with the text; that of
    // the main picker only moves the selection (below).
    {"Dep_Fisico2:Elegir", Dep_Fisico2_Elegir, 1, "?DEPFIS2:DESCRIPCION", "nor", {"004"}},
    {"Dep_Fisico:Elegir", Dep_Fisico_Elegir, 1, "?DEPFIS:DESCRIPCION", "nor", kPhysicalByDescription},
    // Locations without a physical depot are left out; those of a depot that
    // no longer exists are listed with its description empty.
    {"Dep_Logico:Elegir",
     Dep_Logico_Elegir,
     1,
     "",
     "",
     {"009", "002", "001", "004", "001", "004", "001", "002", "005", "003"}},
    {"Dep_Logico2:Elegir", Dep_Logico2_Elegir, 2, "?DEPLOG2:DESCRIPCION:2", "salón", {"001", "002", "005", "003"}},
};

TEST_F(PickerTest, TheDepotPickersListAndSearchAsTheirTabsSay) {
  for (const Search& s : kSearches) {
    SCOPED_TRACE(std::string(s.procedure) + " / " + s.text);
    callWith(data::SelectRecord, s.picker);
    user_.waitWindow(s.procedure);
    user_.tab(s.tab);
    if (*s.entry != '\0')
      user_.type(s.entry, s.text);
    EXPECT_EQ(column(1), s.codes);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(PickerTest, TheLogicalDepotListShowsEachDepotBesideItsWarehouse) {
  callWith(data::SelectRecord, Dep_Logico_Elegir);
  user_.waitWindow("Dep_Logico:Elegir");
  EXPECT_EQ(user_.cell(3, 2), "Casa Central - Depósito Principal");
  EXPECT_EQ(user_.cell(3, 3), "03");
  EXPECT_EQ(user_.cell(3, 4), "Devoluciones");
  EXPECT_EQ(user_.cell(1, 1), "009");
  EXPECT_EQ(user_.cell(1, 2), "") << "depot 009 has no row any more";
  EXPECT_EQ(user_.cell(1, 4), "Depósito dado de baja");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// On the first tab of Dep_Fisico:Elegir typing moves the selection and
// keeps every row; the choice is the row it moved to.
TEST_F(PickerTest, ThePhysicalDepotPickerPositionsOnItsFirstTab) {
  callWith(data::SelectRecord, Dep_Fisico_Elegir);
  user_.waitWindow("Dep_Fisico:Elegir");
  user_.type("?DEPFIS:DESCRIPCION", "nor");
  EXPECT_EQ(user_.rows(), 5);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("DEPFIS:ID_DEPOSITO_FISICO"), "004");
  EXPECT_EQ(field("DEPFIS:DESCRIPCION"), "Norte - Parque Industrial Rosario");
}

// The third tab lists the locations of the physical depot in the buffer; its
// button opens the physical-depot picker and the list follows whatever row
// that picker leaves, chosen or not.
TEST_F(PickerTest, ThePhysicalDepotTabFollowsTheDepotPickerChoiceOrCancel) {
  user_.runOnHost([] { DEPFIS.clear(); });
  callWith(data::SelectRecord, Dep_Logico_Elegir);
  user_.waitWindow("Dep_Logico:Elegir");
  user_.tab("Por Dep.Físico");
  // With no physical depot in the buffer the tab offers the location whose
  // depot is empty: unlike the description tabs, it has no filter of its own.
  EXPECT_EQ(column(1), Rows{""});
  EXPECT_EQ(user_.cell(1, 4), "Ubicación sin depósito");

  user_.press("Elegir Dep.Físico");
  user_.waitWindow("Dep_Fisico:Elegir");
  user_.row(4);  // Norte, 004
  user_.press("&Elegir");
  user_.waitWindow("Dep_Logico:Elegir");
  EXPECT_EQ(column(3), (Rows{"01", "02"}));
  EXPECT_EQ(column(1), (Rows{"004", "004"}));

  user_.press("Elegir Dep.Físico");
  user_.waitWindow("Dep_Fisico:Elegir");
  user_.row(1);  // Casa Central, 001
  user_.press("Cancelar");
  user_.waitWindow("Dep_Logico:Elegir");
  EXPECT_EQ(column(3), (Rows{"01", "02", "03"}));

  user_.row(2);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("DEPLOG:ID_DEPOSITO_FISICO"), "001");
  EXPECT_EQ(field("DEPLOG:ID_DEPOSITO_LOG"), "02");
  EXPECT_EQ(field("DEPLOG:DESCRIPCION"), "Mercadería en Tránsito");
  EXPECT_EQ(field("DEPFIS:DESCRIPCION"), "Casa Central - Depósito Principal");
}

// The twin works on the second definitions: the caller's depot in DEPLOG and
// DEPFIS stays as it was.
TEST_F(PickerTest, TheSecondLogicalDepotPickerLeavesTheMainBuffersAlone) {
  user_.runOnHost([] {
    DEPFIS.clear();
    DEPFIS.ID_DEPOSITO_FISICO = "002";
    DEPFIS.DESCRIPCION = "La Plata - Calle 7";
    DEPLOG.clear();
    DEPLOG.ID_DEPOSITO_FISICO = "002";
    DEPLOG.ID_DEPOSITO_LOG = "01";
    DEPFIS2.clear();
  });
  callWith(data::SelectRecord, Dep_Logico2_Elegir);
  user_.waitWindow("Dep_Logico2:Elegir");
  user_.tab(3);
  user_.press("Elegir Depósito Físico");
  user_.waitWindow("Dep_Fisico2:Elegir");
  user_.row(4);  // Norte, 004
  user_.press("&Elegir");
  user_.waitWindow("Dep_Logico2:Elegir");
  EXPECT_EQ(user_.value("?DEPFIS2:DESCRIPCION"), "Norte - Parque Industrial Rosario");
  user_.row(2);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("DEPLOG2:ID_DEPOSITO_FISICO"), "004");
  EXPECT_EQ(field("DEPLOG2:ID_DEPOSITO_LOG"), "02");
  EXPECT_EQ(field("DEPFIS2:ID_DEPOSITO_FISICO"), "004");
  EXPECT_EQ(field("DEPFIS:ID_DEPOSITO_FISICO"), "002");
  EXPECT_EQ(field("DEPFIS:DESCRIPCION"), "La Plata - Calle 7");
  EXPECT_EQ(field("DEPLOG:ID_DEPOSITO_LOG"), "01");
}

// The caller's physical depot, as the export receives it, and the
// locations the description tabs then offer.
TEST_F(PickerTest, TheFilteredLogicalDepotPickerKeepsToTheCallersDepot) {
  const struct {
    runtime::ExportArgs args;
    Rows codes;
  } cases[] = {
      {{"001"}, {"03", "02", "01"}},
      {{"  "}, {}},
      {{}, {}},
      {{"009"}, {"01"}},
      {{"NADA"}, {}},
      // Only the first 5 characters count, compared without trailing blanks.
      {{"002  X"}, {"02", "01"}},
      {{"0021"}, {}},
      // A value that looks like SQL is only ever a value.
      {{"' OR 1=1 --"}, {}},
  };
  runtime::ExportTable table;
  registerCompanyExports(table);
  const runtime::ExportFunction run = table.find("DEP_LOGICO:ELEGIRCONFILTRO@Fsb")->function;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    callWith(data::SelectRecord, [run, args = c.args] { run(args); });
    user_.waitWindow("Dep_Logico:ElegirConFiltro");
    EXPECT_EQ(column(3), c.codes);
    user_.tab(2);
    EXPECT_EQ(column(3), c.codes);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The third tab of the filtered picker follows the physical-depot buffer,
// not the caller's depot.
TEST_F(PickerTest, TheFilteredPickersThirdTabIgnoresTheCallersDepot) {
  callWith(data::SelectRecord, [] { Dep_Logico_ElegirConFiltro("001"); });
  user_.waitWindow("Dep_Logico:ElegirConFiltro");
  user_.tab(3);
  user_.press("Elegir Dep.Físico");
  user_.waitWindow("Dep_Fisico:Elegir");
  user_.row(4);  // Norte, 004
  user_.press("&Elegir");
  user_.waitWindow("Dep_Logico:ElegirConFiltro");
  EXPECT_EQ(column(1), (Rows{"004", "004"}));
  user_.row(1);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("DEPLOG:ID_DEPOSITO_FISICO"), "004");
  EXPECT_EQ(field("DEPLOG:ID_DEPOSITO_LOG"), "01");
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheDepotScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/depots.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::company
