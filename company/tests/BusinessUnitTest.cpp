#include <algorithm>
#include <string>
#include <vector>

#include "company/Emp_Unid_Negocios_Elegir.h"
#include "company/Emp_Unid_Negocios_ElegirConTag.h"
#include "company/tests/BranchFixture.h"
#include "pickers/PickerDescription.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::company::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kUnitCaption = "Elegir una Unidad de Negocio";
constexpr const char* kTagCaption = "Elegir Unidades de Negocio";
constexpr runtime::Long kUnitTags = 290;

struct UnitRow {
  const char* code;
  const char* name;
  const char* included;
};

// The demo units; by description: Capacitación (03), Comercial (01),
// Logística y Distribución (04), Servicios (02).
const std::vector<UnitRow> kUnits{{"01", "Comercial", ""},
                                  {"02", "Servicios", "'01'"},
                                  {"03", "Capacitación", ""},
                                  {"04", "Logística y Distribución", "'01','02'"}};
const Rows kAllByName{"Capacitación", "Comercial", "Logística y Distribución", "Servicios"};

// The working context as the tests read it back.
struct BusinessUnitContext {
  int branch;
  std::string unit;
  std::string included;
  int cashPeriod;

  bool operator==(const BusinessUnitContext&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BusinessUnitContext& c) {
  return out << "{" << c.branch << ", " << c.unit << ", " << c.included << ", " << c.cashPeriod << "}";
}

BusinessUnitContext businessUnitWorkingContext() {
  return {data::GLO.Id_Sucursal.get(), data::GLO.Id_Unid_Negocio.get(), data::GLO.ID_UNID_NEGOCIO_INC.get(),
          data::GLO.Id_Periodo_Caja.get()};
}

// The branch fixture's context: branch 1 of unit 01, which includes unit 09,
// in cash period 77.
const BusinessUnitContext kBusinessUnitTestBefore{1, "01", "'09'", 77};

void setWorkingContext(const BusinessUnitContext& c) {
  data::GLO.Id_Sucursal = c.branch;
  data::GLO.Id_Unid_Negocio = c.unit;
  data::GLO.ID_UNID_NEGOCIO_INC = c.included;
  data::GLO.Id_Periodo_Caja = c.cashPeriod;
}

/// The branch fixture (working context, host frame on thread 1) with the
/// units laid out, no unit assigned to anyone and the unit tag set empty.
class UnitTest : public BranchTest {
protected:
  void SetUp() override {
    BranchTest::SetUp();
    layOutUnits(kUnits);
    assignUnits(0, {});
    data::NEWTAG_POSM(kUnitTags);
  }
  void TearDown() override {
    data::NEWTAG_POSM(kUnitTags);
    layOutUnits(kUnits);
    BranchTest::TearDown();
  }

  static void layOutUnits(const std::vector<UnitRow>& rows) {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM EMPRESAS_UNID_NEGOCIOS");
    for (const UnitRow& u : rows)
      connection.execute(
          "INSERT INTO EMPRESAS_UNID_NEGOCIOS (Id_Unid_Negocio, Descripcion, Id_Unid_Negocio_Inc) VALUES (?, ?, ?)",
          {db::SqlValue::text(u.code), db::SqlValue::text(u.name), db::SqlValue::text(u.included)});
  }
  /// Seg_Usuarios_UN holds exactly these units of `user` (none: emptied).
  static void assignUnits(int user, const Rows& codes) {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM Seg_Usuarios_UN");
    for (const std::string& code : codes)
      connection.execute("INSERT INTO Seg_Usuarios_UN (Id_Usuario, Id_Unid_Negocio) VALUES (?, ?)",
                         {db::SqlValue::integer(user), db::SqlValue::text(code)});
  }
  /// The codes given, as the multi-select lists them: in the order the
  /// database returns the table's rows.
  static std::string sqlList(const Rows& codes) {
    std::string list;
    const db::QueryResult rows =
        db::ThreadConnection::get().query("SELECT Id_Unid_Negocio FROM EMPRESAS_UNID_NEGOCIOS");
    for (const db::SqlRow& row : rows.rows)
      if (std::find(codes.begin(), codes.end(), row[0].value_or("")) != codes.end())
        list += (list.empty() ? "('" : ",'") + *row[0] + "'";
    return list.empty() ? list : list + ")";
  }
  static Rows tagged() {
    Rows keys;
    for (std::string key = data::FSTTAG_POSM(kUnitTags); !key.empty(); key = data::NXTTAG_POSM(kUnitTags))
      keys.push_back(key);
    return keys;
  }

  /// Opens the multi-select on thread 1; its result is kept for result().
  void openTags(runtime::Byte request) {
    result_.clear();
    callWith(request, [this] { result_ = Emp_Unid_Negocios_ElegirConTag(); });
  }
  std::string result() {
    user_.waitReturn();
    return result_;
  }
  /// Selects the row showing that unit; the description is in `column`.
  void selectUnit(const std::string& name, int column) {
    for (int row = 1; row <= user_.rows(); ++row) {
      if (user_.cell(row, column) != name)
        continue;
      user_.row(row);
      return;
    }
    ADD_FAILURE() << "no row shows " << name;
  }

private:
  std::string result_;
};

// A choice switches the working unit whichever picker, whatever way it was
// made and whoever opened it: the cash period is emptied even when the unit
// was the working one already, the branch is left alone and the host hears
// nothing.
TEST_F(UnitTest, EveryChoiceSwitchesTheWorkingUnit) {
  const struct {
    const char* how;
    void (*picker)();
    runtime::Byte request;
    const char* unit;
    bool doubleClick;
    BusinessUnitContext after;
  } cases[] = {
      {"another unit", Emp_Unid_Negocios_Elegir, data::SelectRecord, "Servicios", false, {1, "02", "'01'", 0}},
      {"the working unit again", Emp_Unid_Negocios_Elegir, data::SelectRecord, "Comercial", false, {1, "01", "", 0}},
      {"double click, plain window", Emp_Unid_Negocios_Elegir_NoMdi, data::SelectRecord,
       "Logística y Distribución", true, {1, "04", "'01','02'", 0}},
      {"from a menu", Emp_Unid_Negocios_Elegir_NoMdi, 0, "Capacitación", false, {1, "03", "", 0}},
  };
  openHostFrame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    setWorkingContext(kBusinessUnitTestBefore);
    startWith(c.request, c.picker);
    user_.waitWindow(kUnitCaption);
    selectUnit(c.unit, 2);
    if (c.doubleClick)
      user_.choose();
    else
      user_.press("&Elegir");
    EXPECT_EQ(finished(), data::RequestCompleted);
    EXPECT_EQ(businessUnitWorkingContext(), c.after);
  }
  EXPECT_EQ(contextChanges(), 0);
}

// Closing without a choice changes nothing: cancelled when asked to select,
// and also when opened from a menu, where closing answers completed.
TEST_F(UnitTest, ClosingWithoutAChoiceChangesNothing) {
  const struct {
    void (*picker)();
    runtime::Byte request;
    runtime::Byte response;
  } cases[] = {{Emp_Unid_Negocios_Elegir, data::SelectRecord, data::RequestCancelled},
               {Emp_Unid_Negocios_Elegir, 0, data::RequestCompleted},
               {Emp_Unid_Negocios_Elegir_NoMdi, data::SelectRecord, data::RequestCancelled}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    callWith(c.request, c.picker);
    user_.waitWindow(kUnitCaption);
    selectUnit("Servicios", 2);
    user_.press("Cancelar");
    EXPECT_EQ(response(), c.response);
    EXPECT_EQ(businessUnitWorkingContext(), kBusinessUnitTestBefore);
  }
}

// The chosen row is left in the UN buffer, its inclusion list with it.
TEST_F(UnitTest, TheChoiceIsLeftInTheUnitBuffer) {
  callWith(data::SelectRecord, Emp_Unid_Negocios_Elegir);
  user_.waitWindow(kUnitCaption);
  user_.tab("(+)");
  user_.type("?UN:Descripcion:2", "Distrib");
  EXPECT_EQ(column(2), Rows{"Logística y Distribución"});
  user_.row(1);
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("UN:Id_Unid_Negocio"), "04");
  EXPECT_EQ(field("UN:Id_Unid_Negocio_Inc"), "'01','02'");
}

// A user with units assigned sees only those, on every tab of all three
// pickers; rows of other users do not count. The user reaches the list's
// statement bound, not written into it.
TEST_F(UnitTest, AUserWithAssignedUnitsSeesOnlyThem) {
  const struct {
    const char* who;
    int assignedTo;
    Rows assigned;
    Rows byName;
    Rows byCode;
  } cases[] = {
      {"no units", 5, {}, kAllByName, {"01", "02", "03", "04"}},
      {"units of another user", 6, {"02"}, kAllByName, {"01", "02", "03", "04"}},
      {"two units", 5, {"03", "01"}, {"Capacitación", "Comercial"}, {"01", "03"}},
  };
  const struct {
    void (*picker)();
    const char* caption;
    int nameColumn;
    const char* close;
  } pickers[] = {{Emp_Unid_Negocios_Elegir, kUnitCaption, 2, "Cancelar"},
                 {Emp_Unid_Negocios_Elegir_NoMdi, kUnitCaption, 2, "Cancelar"},
                 {[] { Emp_Unid_Negocios_ElegirConTag(); }, kTagCaption, 3, "&Cancelar"}};
  data::Security.setUser(5, "ana");
  for (const auto& c : cases) {
    assignUnits(c.assignedTo, c.assigned);
    for (const auto& p : pickers) {
      SCOPED_TRACE(std::string(c.who) + " in " + p.caption);
      callWith(data::SelectRecord, p.picker);
      user_.waitWindow(p.caption);
      for (int tab : {1, 2}) {
        user_.tab(tab);
        EXPECT_EQ(column(p.nameColumn), c.byName) << "tab " << tab;
      }
      user_.tab(3);
      EXPECT_EQ(column(p.nameColumn - 1), c.byCode);
      user_.tab(1);
      user_.press(p.close);
      EXPECT_EQ(response(), data::RequestCancelled);
    }
  }
  bool bound = false;
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
      if (entry.callerSql.find("EMPRESAS_UNID_NEGOCIOS") != std::string::npos &&
          entry.callerSql.find("Seg_Usuarios_UN WHERE Id_Usuario = ?") != std::string::npos)
        bound = true;
  });
  EXPECT_TRUE(bound);
}

// Each single picker reopens on the tab it was closed on, under its own name.
TEST_F(UnitTest, EachUnitPickerRemembersItsOwnLastTab) {
  callWith(data::SelectRecord, Emp_Unid_Negocios_Elegir);
  user_.waitWindow(kUnitCaption);
  user_.tab(3);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(classlib::AppIni().Fetch("Emp_Unid_Negocios:Elegir", std::string(pickers::kLastTabEntry)), "3");

  const struct {
    void (*picker)();
    int tab;
  } reopenings[] = {{Emp_Unid_Negocios_Elegir, 3}, {Emp_Unid_Negocios_Elegir_NoMdi, 1}};
  for (const auto& r : reopenings) {
    callWith(data::SelectRecord, r.picker);
    const runtime::WindowSnapshot shown = user_.waitWindow(kUnitCaption);
    EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), r.tab);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// What the multi-select hands back: the units of the table in the set, only
// after a choice; the set itself stays as the window left it, and the
// working context is never touched.
TEST_F(UnitTest, TheMultiSelectReturnsTheMarkedUnitsAfterAChoice) {
  const struct {
    const char* name;
    Rows earlier;
    const char* answer;  ///< To the opening question; null: none is asked.
    Rows shown;          ///< The marks at opening, by description.
    Rows marked;         ///< Units marked in the window, by description.
    runtime::Byte request;
    const char* finish;
    runtime::Byte response;
    Rows listed;  ///< The units the result lists.
    Rows left;    ///< The set afterwards.
  } cases[] = {
      {"no marks", {}, nullptr, {"", "", "", ""}, {}, data::SelectRecord, "&Elegir", 1, {}, {}},
      {"two units", {}, nullptr, {"", "", "", ""}, {"Servicios", "Comercial"}, data::SelectRecord, "&Elegir", 1,
       {"01", "02"}, {"01", "02"}},
      {"cancelled", {}, nullptr, {"", "", "", ""}, {"Servicios"}, data::SelectRecord, "&Cancelar", 2, {}, {"02"}},
      {"earlier marks kept", {"03"}, "No", {"*", "", "", ""}, {"Servicios"}, data::SelectRecord, "&Elegir", 1,
       {"02", "03"}, {"02", "03"}},
      {"earlier marks cleared", {"03"}, "Yes", {"", "", "", ""}, {"Servicios"}, data::SelectRecord, "&Elegir", 1,
       {"02"}, {"02"}},
      {"only units no longer in the table", {"99"}, "No", {"", "", "", ""}, {}, data::SelectRecord, "&Elegir", 1,
       {}, {"99"}},
      {"closed from a menu", {}, nullptr, {"", "", "", ""}, {"Servicios"}, 0, "&Cancelar", 1, {"02"}, {"02"}},
      {"chosen from a menu", {}, nullptr, {"", "", "", ""}, {"Servicios"}, 0, "&Elegir", 1, {"02"}, {"02"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data::NEWTAG_POSM(kUnitTags);
    for (const std::string& code : c.earlier)
      data::SETTAG_POSM(kUnitTags, code);
    openTags(c.request);
    if (c.answer) {
      user_.expectMessage("Desea borrar las marcas existentes?");
      user_.answer(c.answer);
    }
    user_.waitWindow(kTagCaption);
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(column(1), c.shown);
    for (const std::string& unit : c.marked) {
      selectUnit(unit, 3);
      user_.press("&Marcar");
    }
    user_.press(c.finish);
    EXPECT_EQ(result(), sqlList(c.listed));
    EXPECT_EQ(response(), c.response);
    EXPECT_EQ(tagged(), c.left);
    EXPECT_EQ(businessUnitWorkingContext(), kBusinessUnitTestBefore);
  }
}

// "Marcar  Todos" walks only the units the user may use, and the result
// lists only those.
TEST_F(UnitTest, MarkingAllReachesOnlyTheUnitsTheUserSees) {
  data::Security.setUser(5, "ana");
  assignUnits(5, {"02", "04"});
  openTags(data::SelectRecord);
  user_.waitWindow(kTagCaption);
  user_.press("Marcar  &Todos");
  EXPECT_EQ(column(1), (Rows{"*", "*"}));
  EXPECT_EQ(tagged(), (Rows{"02", "04"}));
  user_.press("&Elegir");
  EXPECT_EQ(result(), sqlList({"02", "04"}));
}

// "D&esmarcar Todos" unmarks the rows of the view only: a unit the user may
// not use, or one a search leaves out of the list, keeps its mark.
TEST_F(UnitTest, UnmarkingAllReachesOnlyTheRowsOfTheView) {
  const struct {
    const char* name;
    int user;
    Rows assigned;
    const char* search;  ///< Typed on "(*)"; null: the first tab as it opens.
    Rows left;
  } cases[] = {
      {"units the user cannot see", 5, {"02", "04"}, nullptr, {"01", "03"}},
      {"units a search hides", -1, {}, "apa", {"01", "02", "04"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data::Security.setUser(c.user, c.user < 0 ? "" : "ana");
    assignUnits(c.user, c.assigned);
    data::NEWTAG_POSM(kUnitTags);
    for (const char* code : {"01", "02", "03", "04"})
      data::SETTAG_POSM(kUnitTags, code);
    openTags(data::SelectRecord);
    user_.answer("No");
    user_.waitWindow(kTagCaption);
    if (c.search) {
      user_.tab("(*)");
      user_.type("?UN:Descripcion:2", c.search);
    }
    user_.press("D&esmarcar Todos");
    for (const std::string& mark : column(1))
      EXPECT_EQ(mark, "");
    EXPECT_EQ(tagged(), c.left);
    user_.press("&Cancelar");
    EXPECT_EQ(result(), "");
  }
  data::Security.setUser(-1, "");
}

// However many units are marked, the result is one complete SQL list that
// fits the caller's 9,999 characters: a code with a quote stays one text,
// codes that do not fit are left out whole, and the user is told how many.
TEST_F(UnitTest, ALongSelectionStaysACompleteSqlList) {
  std::vector<UnitRow> many{{"D'ANGELO", "Distribuidora D'Angelo", ""}};
  std::vector<std::string> codes;
  for (int i = 1; i <= 800; ++i) {
    std::string number = std::to_string(i);
    codes.push_back("UNIDAD" + std::string(4 - number.size(), '0') + number);
  }
  for (const std::string& code : codes)
    many.push_back({code.c_str(), "Unidad de prueba", ""});
  layOutUnits(many);
  for (const UnitRow& u : many)
    data::SETTAG_POSM(kUnitTags, u.code);

  openTags(data::SelectRecord);
  user_.answer("No");
  user_.waitWindow(kTagCaption);
  user_.press("&Elegir");
  const runtime::MessageRequest told = user_.message();
  user_.answer("OK");
  const std::string list = result();
  ASSERT_LE(list.size(), 9999u);
  ASSERT_GE(list.size(), 9980u) << "as many codes as fit";
  EXPECT_EQ(list.front(), '(');
  EXPECT_EQ(list.back(), ')');
  const long long items = std::count(list.begin(), list.end(), ',') + 1;
  // The database reads the list as it stands: every item names one unit.
  const db::SqlCell found = db::ThreadConnection::get().queryValue(
      "SELECT COUNT(*) FROM EMPRESAS_UNID_NEGOCIOS WHERE Id_Unid_Negocio IN " + list);
  EXPECT_EQ(found.value_or(""), std::to_string(items));
  EXPECT_EQ(told.text, "Hay demasiadas unidades de negocio marcadas: " + std::to_string(801 - items) +
                           " no entran en la lista elegida.");
}

// The example scenario plays as the host would play it.
TEST_F(UnitTest, TheExampleScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/business_units.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::company::testing
