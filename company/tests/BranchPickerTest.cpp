#include <string>
#include <vector>

#include "company/Empresas_Suc_Elegir.h"
#include "company/tests/BranchFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::company::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kCaption = "Elegir un Sucursal / Punto de Venta";
constexpr const char* kTrace = "APP: KANTOVA.APP. Proc: Empresas_Suc:Elegir. Embed: Elegir(Accepted). ";

// The working context as the tests read it back.
struct Context {
  int branch;
  std::string unit;
  std::string included;
  int cashPeriod;
  int fiscal;

  bool operator==(const Context&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Context& c) {
  return out << "{" << c.branch << ", " << c.unit << ", " << c.included << ", " << c.cashPeriod << ", " << c.fiscal
             << "}";
}

Context workingContext() {
  return {data::GLO.Id_Sucursal.get(), data::GLO.Id_Unid_Negocio.get(), data::GLO.ID_UNID_NEGOCIO_INC.get(),
          data::GLO.Id_Periodo_Caja.get(), data::GLO.Flag_Imp_Fiscal.get()};
}

// Before every choice: branch 1 of unit 01, which includes unit 09, in cash
// period 77; the fiscal-printer flag is never the picker's to change.
const Context kBefore{1, "01", "'09'", 77, 9};

TEST_F(BranchTest, AChoiceSwitchesTheWorkingBranchAndTheUnitOnlyWhenItDiffers) {
  layOutBranches({kBranches[1], kBranches[2], kBranches[3], {7, 7, "Sucursal Tandil", "BA", 3, 1, 0, "07"}});
  const struct {
    const char* branch;
    Context after;
    int contextChanges;
  } cases[] = {
      // Same unit: only the branch changes, and the host hears nothing.
      {"Sucursal La Plata", {2, "01", "'09'", 77, 9}, 0},
      // Another unit that exists: its inclusion list comes along, the cash
      // period is emptied and the host is told once.
      {"Sucursal Rosario", {3, "02", "'01'", 0, 9}, 1},
      // A unit without its row: its code alone is taken.
      {"Sucursal Tandil", {7, "07", "'09'", 77, 9}, 0},
  };
  openHostFrame();
  int before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.branch);
    data::GLO.Id_Sucursal = 1;
    data::GLO.Id_Unid_Negocio = std::string("01");
    data::GLO.ID_UNID_NEGOCIO_INC = std::string("'09'");
    data::GLO.Id_Periodo_Caja = 77;
    startWith(data::SelectRecord, Empresas_Suc_Elegir);
    user_.waitWindow(kCaption);
    selectBranch(c.branch);
    user_.press("&Elegir");
    EXPECT_EQ(finished(), data::RequestCompleted);
    EXPECT_EQ(workingContext(), c.after);
    const int changes = contextChanges();
    EXPECT_EQ(changes - before, c.contextChanges);
    before = changes;
  }
}

// A double click chooses as the button does, and a choice made in a picker
// opened from a menu, where "&Elegir" stays on the window, switches too.
TEST_F(BranchTest, EveryWayOfChoosingSwitchesTheWorkingBranch) {
  openHostFrame();
  const struct {
    const char* how;
    runtime::Byte request;
    bool doubleClick;
  } cases[] = {{"double click", data::SelectRecord, true}, {"from a menu", 0, false}};
  int before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    data::GLO.Id_Sucursal = 1;
    data::GLO.Id_Unid_Negocio = std::string("01");
    data::GLO.ID_UNID_NEGOCIO_INC = std::string("'09'");
    data::GLO.Id_Periodo_Caja = 77;
    startWith(c.request, Empresas_Suc_Elegir);
    user_.waitWindow(kCaption);
    selectBranch("Sucursal Rosario");
    if (c.doubleClick)
      user_.choose();
    else
      user_.press("&Elegir");
    EXPECT_EQ(finished(), data::RequestCompleted);
    EXPECT_EQ(workingContext(), (Context{3, "02", "'01'", 0, 9}));
    const int changes = contextChanges();
    EXPECT_EQ(changes - before, 1);
    before = changes;
  }
}

// Closing without a choice changes nothing: cancelled when asked to select,
// and also when opened from a menu, where closing answers completed.
TEST_F(BranchTest, ClosingWithoutAChoiceChangesNothing) {
  openHostFrame();
  const struct {
    runtime::Byte request;
    runtime::Byte response;
  } cases[] = {{data::SelectRecord, data::RequestCancelled}, {0, data::RequestCompleted}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    startWith(c.request, Empresas_Suc_Elegir);
    user_.waitWindow(kCaption);
    selectBranch("Sucursal Rosario");
    user_.press("Cancelar");
    EXPECT_EQ(finished(), c.response);
    EXPECT_EQ(workingContext(), kBefore);
    EXPECT_EQ(contextChanges(), 0);
    EXPECT_FALSE(traced(std::string(kTrace) + "Ingreso a Procedimiento"));
  }
}

TEST_F(BranchTest, EachStepOfTheSwitchIsTraced) {
  openHostFrame();
  startWith(data::SelectRecord, Empresas_Suc_Elegir);
  user_.waitWindow(kCaption);
  selectBranch("Sucursal Rosario");
  user_.press("&Elegir");
  ASSERT_EQ(finished(), data::RequestCompleted);
  const std::string prefix = kTrace;
  for (const std::string& line :
       {prefix + "Ingreso a Procedimiento", prefix + "SUC:Id_Sucursal: 3",
        prefix + "GLO:Id_Unid_Negocio: 01. SUC:Id_Unid_Negocio: 02",
        prefix + "GLO:Id_Unid_Negocio: 02. GLO:Id_Sucursal: 3. GLO:Id_Unid_Negocio_Inc: '01'. GLO:Id_Periodo_Caja: 0"})
    EXPECT_TRUE(traced(line)) << line;
}

// Row 0 and closed branches are offered only on the number and code tabs.
TEST_F(BranchTest, TheDescriptionTabsOfferOnlyActiveRealBranches) {
  callWith(data::SelectRecord, Empresas_Suc_Elegir);
  user_.waitWindow(kCaption);
  const Rows active{"Casa Central", "Sucursal La Plata", "Sucursal Rosario"};
  const struct {
    int tab;
    Rows names;
  } tabs[] = {{1, active},
              {2, active},
              {3, {"Sin sucursal", "Casa Central", "Sucursal La Plata", "Sucursal Rosario", "Sucursal Mendoza"}},
              {4, {"Sin sucursal", "Casa Central", "Sucursal La Plata", "Sucursal Rosario", "Sucursal Mendoza"}}};
  for (const auto& t : tabs) {
    SCOPED_TRACE(t.tab);
    user_.tab(t.tab);
    EXPECT_EQ(column(2), t.names);
  }
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

TEST_F(BranchTest, ABranchListsItsTownProvinceAndCountry) {
  callWith(data::SelectRecord, Empresas_Suc_Elegir);
  user_.waitWindow(kCaption);
  selectBranch("Sucursal Rosario");
  const int row = [&] {
    for (int r = 1; r <= user_.rows(); ++r)
      if (user_.cell(r, 2) == "Sucursal Rosario")
        return r;
    return 0;
  }();
  ASSERT_NE(row, 0);
  EXPECT_EQ(user_.cell(row, 6), "Rosario");
  EXPECT_EQ(user_.cell(row, 7), "Santa Fe");
  EXPECT_EQ(user_.cell(row, 8), "Argentina");
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("SUC:Id_Sucursal"), "3");
  EXPECT_EQ(field("SUC:Descripcion"), "Sucursal Rosario");
  EXPECT_EQ(field("PROV:Descripcion"), "Santa Fe");
}

// A user limited to a branch sees only it, on every tab, and the branch
// number reaches the database bound, not written into the statement.
TEST_F(BranchTest, AUserWithAnOwnBranchSeesOnlyIt) {
  data::Security.setUser(5, "ana", 2);
  callWith(data::SelectRecord, Empresas_Suc_Elegir);
  user_.waitWindow(kCaption);
  for (int tab : {1, 2, 3, 4}) {
    SCOPED_TRACE(tab);
    user_.tab(tab);
    EXPECT_EQ(column(2), Rows{"Sucursal La Plata"});
  }
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  bool bound = false;
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
      if (entry.callerSql.find("EMPRESAS_SUC") != std::string::npos &&
          entry.callerSql.find("A.Id_Sucursal = ?") != std::string::npos)
        bound = true;
  });
  EXPECT_TRUE(bound);
}

// The example scenario plays as the host would play it.
TEST_F(BranchTest, TheExampleScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/company.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::company::testing
