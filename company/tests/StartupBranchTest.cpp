#include <functional>
#include <string>
#include <vector>

#include "company/SUC_ELEGIR_GLOBAL.h"
#include "company/tests/BranchFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"

namespace kantova::company::testing {
namespace {

constexpr const char* kStartupBranchTestCaption = "Elegir un Sucursal / Punto de Venta";
constexpr const char* kUnset = "(ninguna)";

std::string storedBranch() { return classlib::AppIni().Fetch("Seteos_Pc", "Sucursal_Ult", kUnset); }

class StartupBranchTest;

// How the start-up settles the branch in each situation of the table and
// of the workstation: what the user does, the branch and fiscal flag that
// end up working, how often the host frame hears of it, what the
// workstation remembers afterwards and the trace lines that say why.
struct Situation {
  const char* name;
  std::vector<BranchRow> rows;
  runtime::Long remember;
  const char* stored;  ///< Sucursal_Ult before; null: none.
  runtime::Long userBranch;
  std::function<void(StartupBranchTest&)> act;
  int branch;
  int fiscal;
  int contextChanges;
  const char* storedAfter;
  std::vector<std::string> traceLines;
  const char* unit = nullptr;  ///< The working unit after; null: not looked at.
};

class StartupBranchTest : public BranchTest {
public:
  /// Chooses the branch in the picker once it shows.
  void choose(const std::string& name) {
    user_.waitWindow(kStartupBranchTestCaption);
    selectBranch(name);
    user_.press("&Elegir");
  }
  runtime::ScriptedUser& user() { return user_; }

  void play(const Situation& s) {
    layOutBranches(s.rows);
    rememberBranch(s.remember);
    if (s.stored)
      classlib::AppIni().Update("Seteos_Pc", "Sucursal_Ult", s.stored);
    data::Security.setUser(s.userBranch ? 5 : -1, "", s.userBranch);
    const int before = contextChanges();
    startWith(0, SUC_ELEGIR_GLOBAL);
    if (s.act)
      s.act(*this);
    finished();
    EXPECT_EQ(data::GLO.Id_Sucursal.get(), s.branch);
    EXPECT_EQ(data::GLO.Flag_Imp_Fiscal.get(), s.fiscal);
    EXPECT_EQ(contextChanges() - before, s.contextChanges);
    EXPECT_EQ(storedBranch(), s.storedAfter);
    for (const std::string& line : s.traceLines)
      EXPECT_TRUE(traced(line)) << line;
    if (s.unit) {
      EXPECT_EQ(data::GLO.Id_Unid_Negocio.get(), s.unit);
    }
  }
};

const BranchRow kOnlyRow{0, 0, "Sin sucursal", "CAP", 9, 0, 1, "01"};

const Situation kSituations[] = {
    {.name = "remembered branch that exists: nothing is asked",
     .rows = kBranches,
     .remember = 1,
     .stored = "3",
     .branch = 3,
     .fiscal = 1,
     .contextChanges = 1,
     .storedAfter = "3",
     .traceLines = {"Ingreso al Procedimiento:", "Leyo sucursarl 3"}},
    {.name = "remembered branch gone: the user chooses and it is remembered",
     .rows = kBranches,
     .remember = 1,
     .stored = "42",
     .act = [](StartupBranchTest& t) { t.choose("Sucursal Rosario"); },
     .branch = 3,
     .fiscal = 1,
     // The picker tells of the new unit, the start-up of the new branch.
     .contextChanges = 2,
     .storedAfter = "3",
     .traceLines = {"Leyo sucursarl 42", "Error al leer la sucursal"}},
    {.name = "nothing remembered: asked again after a cancel",
     .rows = kBranches,
     .remember = 0,
     .act =
         [](StartupBranchTest& t) {
           t.user().waitWindow(kStartupBranchTestCaption);
           t.user().press("Cancelar");
           t.user().expectMessage("Debe elegir una sucursal / punto de venta.");
           t.user().answer("Aceptar");
           t.choose("Sucursal La Plata");
         },
     .branch = 2,
     .fiscal = 0,
     .contextChanges = 1,
     .storedAfter = kUnset,
     .traceLines = {"No se recuerda sucursal"}},
    {.name = "remembered branch gone and no branches: the number stays",
     .rows = {},
     .remember = 1,
     .stored = "42",
     .branch = 42,
     .fiscal = 9,
     .contextChanges = 1,
     .storedAfter = "42"},
    {.name = "a single branch is taken even inactive and numbered 0, and not remembered",
     .rows = {kOnlyRow},
     .remember = 1,
     .branch = 0,
     .fiscal = 1,
     .contextChanges = 1,
     .storedAfter = kUnset},
    {.name = "a user limited to a branch that is gone is told, not asked for ever",
     .rows = kBranches,
     .remember = 0,
     .userBranch = 42,
     .act =
         [](StartupBranchTest& t) {
           t.user().expectMessage("Error al leer la sucursal / Punto de Venta");
           t.user().answer("Aceptar");
         },
     .branch = 1,
     .fiscal = 9,
     .contextChanges = 1,
     .storedAfter = kUnset},
    // Another user of the workstation left his branch remembered: a user
    // limited to a branch works in his own, in its business unit (the unit
    // switch is told too), and the workstation keeps what it remembered.
    {.name = "a user limited to a branch is not moved into the one remembered",
     .rows = kBranches,
     .remember = 1,
     .stored = "2",
     .userBranch = 3,
     .branch = 3,
     .fiscal = 1,
     .contextChanges = 2,
     .storedAfter = "2",
     .traceLines = {"Leyo sucursarl 2"},
     .unit = "02"},
    {.name = "a user limited to the branch remembered takes it with its unit",
     .rows = kBranches,
     .remember = 1,
     .stored = "3",
     .userBranch = 3,
     .branch = 3,
     .fiscal = 1,
     .contextChanges = 2,
     .storedAfter = "3",
     .unit = "02"},
    {.name = "a user limited to a branch is not asked for it",
     .rows = kBranches,
     .remember = 0,
     .userBranch = 2,
     .branch = 2,
     .fiscal = 0,
     .contextChanges = 1,
     .storedAfter = kUnset,
     .unit = "01"},
};

TEST_F(StartupBranchTest, TheStartUpSettlesTheWorkingBranch) {
  openHostFrame();
  for (const Situation& s : kSituations) {
    SCOPED_TRACE(s.name);
    PickerTest::SetUp();
    resetContext();
    play(s);
    if (HasFailure())
      return;
  }
}

TEST_F(StartupBranchTest, CancellingAtStartUpBeepsBeforeAskingAgain) {
  openHostFrame();
  startWith(0, SUC_ELEGIR_GLOBAL);
  user_.waitWindow(kStartupBranchTestCaption);
  user_.press("Cancelar");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.title, "Error");
  EXPECT_EQ(box.icon, runtime::MessageIcon::Exclamation);
  user_.answer("Aceptar");
  EXPECT_EQ(user_.sounds(), std::vector<std::string>{"exclamation"});
  choose("Casa Central");
  finished();
  EXPECT_EQ(data::GLO.Id_Sucursal.get(), 1);
}

}  // namespace
}  // namespace kantova::company::testing
