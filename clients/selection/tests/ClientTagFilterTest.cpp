/*
 * Checks how ClientFilter builds the business-unit and seller condition for the two client
 * pickers, and which condition an answer to the pending-movement question chooses. The filter
 * tests make an input from a unit, its included units and a seller situation, build the filter
 * with a picker's own texts, and compare the SQL, its written-out form and the bound values
 * exactly. The trace test redirects the debug output and switches on global debug flags, which it
 * must put back before the next case.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clients/pickers/ClientBaseCondition.h"
#include "clients/selection/ClientTagFilter.h"
#include "clients/selection/ClientTagPicker.h"
#include "clients/selection/Clientes_ElegirConTag.h"
#include "clients/selection/Clientes_ElegirConTagFile.h"
#include "frame/services/DbgLog.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {
namespace {

// The situations that decide the seller part. Only Restricted yields one; the other four each
// remove a single requirement: a count above 0, a count that succeeds, the parameter switched on,
// or a user.
enum class Sellers { Restricted, None, CountFails, ParameterOff, NoUser };
// Memory and File name the picker, in-memory or tag-file; the ending Files or List selects its
// fileTexts or its listTexts.
enum class Routine { MemoryFiles, MemoryList, FileFiles, FileList };

const ClientFilterTexts& textsOf(Routine routine) {
  switch (routine) {
    case Routine::MemoryFiles: return kClientesElegirConTagMember.fileTexts;
    case Routine::MemoryList: return kClientesElegirConTagMember.listTexts;
    case Routine::FileFiles: return kClientesElegirConTagFileMember.fileTexts;
    case Routine::FileList: return kClientesElegirConTagFileMember.listTexts;
  }
  // Reached only by a value outside the enumerators, since each of them returns in the switch.
  return kClientesElegirConTagMember.fileTexts;
}

// Starts from an input that restricts by seller (user 7, parameter 1, a count of 2) and then
// changes the one thing the situation asks for.
ClientBaseInput inputOf(const char* unit, const char* included, Sellers sellers) {
  ClientBaseInput input{.unit = unit, .includedUnits = included, .user = 7, .sellerFilter = runtime::Decimal(1)};
  input.sellerCount = [sellers](runtime::Long) -> std::optional<runtime::Long> {
    // An empty optional stands for a count that failed, which is distinct from a count of 0,
    // though both leave the seller part out.
    if (sellers == Sellers::CountFails) return std::nullopt;
    return sellers == Sellers::None ? 0 : 2;
  };
  if (sellers == Sellers::ParameterOff) input.sellerFilter = runtime::Decimal();
  // The filter also reports -1 as its user when it has no seller part, whatever the reason.
  if (sellers == Sellers::NoUser) input.user = -1;
  return input;
}

// (current unit, included units, the user's sellers) x routine: the text
// with its marks, and the condition written out as the trace shows it.
TEST(ClientTagFilterTest, UnitAndSellerConditionOfEachRoutine) {
  struct Case {
    const char* unit;
    const char* included;
    Sellers sellers;
    Routine routine;
    const char* sql;
    const char* written;
    std::vector<std::string> units;
    // The user bound in the seller part, or -1 when the condition has none; the number of
    // parameters expected below depends on it.
    runtime::Long user;
  };
  // Blanks are part of the expected texts. A seller part standing alone has two blanks after IN in
  // the tag-file texts but one after a unit part, and the in-memory file text starts with a blank
  // when no unit part comes before it.
  const Case cases[] = {
      // The example of the in-memory picker's file queries, with its one trailing blank.
      {"01", "'02','03'", Sellers::Restricted, Routine::MemoryFiles,
       "ISNULL(Clientes.Id_Unid_Negocio,'') IN (?,?,?) AND (Clientes.Id_Vendedor IN (SELECT v.Id_Vendedor FROM "
       "Vendedores_Usuarios v WHERE v.Id_Usuario = ?)) ",
       "ISNULL(Clientes.Id_Unid_Negocio,'') IN ('01','02','03') AND (Clientes.Id_Vendedor IN (SELECT v.Id_Vendedor "
       "FROM Vendedores_Usuarios v WHERE v.Id_Usuario = 7)) ",
       {"01", "02", "03"}, 7},
      {"01", "'02','03'", Sellers::Restricted, Routine::MemoryList,
       "ISNULL(A.Id_Unid_Negocio,'') IN (?,?,?) AND (A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios "
       "WHERE Id_Usuario = ?))",
       "ISNULL(A.Id_Unid_Negocio,'') IN ('01','02','03') AND (A.Id_Vendedor IN (SELECT Id_Vendedor FROM "
       "Vendedores_Usuarios WHERE Id_Usuario = 7))",
       {"01", "02", "03"}, 7},
      {"01", "", Sellers::None, Routine::MemoryFiles, "ISNULL(Clientes.Id_Unid_Negocio,'') IN (?)",
       "ISNULL(Clientes.Id_Unid_Negocio,'') IN ('01')", {"01"}, -1},
      // No working unit: no unit part, whatever the unit includes.
      {"", "'02'", Sellers::None, Routine::MemoryList, "", "", {}, -1},
      {"", "'02'", Sellers::Restricted, Routine::MemoryFiles,
       " (Clientes.Id_Vendedor IN (SELECT v.Id_Vendedor FROM Vendedores_Usuarios v WHERE v.Id_Usuario = ?)) ",
       " (Clientes.Id_Vendedor IN (SELECT v.Id_Vendedor FROM Vendedores_Usuarios v WHERE v.Id_Usuario = 7)) ", {},
       7},
      {"", "", Sellers::Restricted, Routine::FileList,
       "(A.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))",
       "(A.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = 7))", {}, 7},
      {"", "", Sellers::Restricted, Routine::FileFiles,
       "(Clientes.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))",
       "(Clientes.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = 7))", {}, 7},
      {"01", "'02'", Sellers::Restricted, Routine::FileFiles,
       "ISNULL(Clientes.Id_Unid_Negocio,'') IN (?,?) AND (Clientes.Id_Vendedor IN (SELECT Id_Vendedor FROM "
       "Vendedores_Usuarios WHERE Id_Usuario = ?))",
       "ISNULL(Clientes.Id_Unid_Negocio,'') IN ('01','02') AND (Clientes.Id_Vendedor IN (SELECT Id_Vendedor FROM "
       "Vendedores_Usuarios WHERE Id_Usuario = 7))",
       {"01", "02"}, 7},
      // A failed count, the parameter at 0 and no user leave the sellers out.
      {"01", "", Sellers::CountFails, Routine::MemoryList, "ISNULL(A.Id_Unid_Negocio,'') IN (?)",
       "ISNULL(A.Id_Unid_Negocio,'') IN ('01')", {"01"}, -1},
      {"01", "", Sellers::ParameterOff, Routine::FileList, "ISNULL(A.Id_Unid_Negocio,'') IN (?)",
       "ISNULL(A.Id_Unid_Negocio,'') IN ('01')", {"01"}, -1},
      {"", "", Sellers::NoUser, Routine::MemoryFiles, "", "", {}, -1},
      // A unit code cannot close the list: it is one bound value.
      {"01", "'02'') OR (1=1'", Sellers::None, Routine::MemoryList, "ISNULL(A.Id_Unid_Negocio,'') IN (?,?)",
       "ISNULL(A.Id_Unid_Negocio,'') IN ('01','02'') OR (1=1')", {"01", "02') OR (1=1"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // The empty last argument gives no trace head; the trace has its own test.
    const ClientFilter filter = ClientFilter::build(inputOf(c.unit, c.included, c.sellers), textsOf(c.routine), {});
    EXPECT_EQ(filter.sql, c.sql);
    EXPECT_EQ(filter.written(), c.written);
    // A doubled quote in the included list stands for one quote in the code: '02'') OR (1=1'
    // yields the unit 02') OR (1=1, and written() doubles the quote again.
    EXPECT_EQ(filter.units, c.units);
    EXPECT_EQ(filter.user, c.user);
    const std::vector<runtime::Value> params = filter.listParams();
    // One value per unit, plus the user when there is a seller part: the first case binds 01, 02,
    // 03 and 7, so 4. The check is an ASSERT because the loop below indexes the parameters.
    ASSERT_EQ(params.size(), c.units.size() + (c.user != -1 ? 1 : 0));
    for (std::size_t i = 0; i < c.units.size(); ++i) {
      EXPECT_TRUE(params[i].isText());
      // Units come first and in order, the current one before the included ones, to match the
      // order of the marks in the SQL.
      EXPECT_EQ(params[i].toText(), c.units[i]);
    }
    // Only the number of file parameters is compared with the list's, not their values.
    EXPECT_EQ(filter.fileParams().size(), params.size());
  }
}

// Each member writes its own debug lines: the in-memory picker a line per
// step after its head, the tag-file picker "Pasa por el filtro" and the
// condition once the seller part is added.
TEST(ClientTagFilterTest, EachMemberWritesItsOwnTrace) {
  struct Case {
    const ClientTagMember& member;
    bool files;
    std::vector<std::string> lines;
  };
  // The in-memory picker puts this head before each of its lines; the tag-file picker's expected
  // lines carry none.
  const std::string head = "APP: KANTOVA.APP. Proc: Clientes:ElegirConTag. Embed: MasFiltros. ";
  const std::string condition =
      "ISNULL(A.Id_Unid_Negocio,'') IN ('01') AND (A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios "
      "WHERE Id_Usuario = 7))";
  const Case cases[] = {
      {kClientesElegirConTagMember, false,
       {head + "Ingreso a Procedimiento.", head + "Loc:Filtro(1): ISNULL(A.Id_Unid_Negocio,'') IN ('01')",
        head + "Parametro: Vend_Filtrar_Cli: 1", head + "Loc:Filtro(2): " + condition,
        head + "Loc:Filtro(3): " + condition}},
      {kClientesElegirConTagFileMember, false,
       {"Pasa por el filtro",
        "ISNULL(A.Id_Unid_Negocio,'') IN ('01') AND (A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios "
        "WHERE Id_Usuario = 7))"}},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so the lines of one picker cannot count towards the next.
    std::vector<std::string> lines;
    // Both debug flags are on only around the build and return to 0 afterwards, as they are global
    // and would outlast this test.
    data::GLO.Dbg_ActivarDbg = 1;
    data::GLO.Dbg_WinDebug = 1;
    frame::DebugOutput previous = frame::setDebugOutput([&lines](std::string_view line) {
      // Line ends are stripped so that the expected lines can be written without them.
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      lines.push_back(text);
    });
    ClientFilter::build(inputOf("01", "", Sellers::Restricted), c.member.listTexts, {.head = c.member.listTraceHead});
    // Must happen before the end of the loop body: the installed function holds a reference to the
    // local lines.
    frame::setDebugOutput(previous);
    data::GLO.Dbg_ActivarDbg = 0;
    data::GLO.Dbg_WinDebug = 0;
    EXPECT_EQ(lines, c.lines);
  }
}

// The pending-movement question: its first two buttons choose the member's
// conditions; "&Cancelar" and a question closed without a button choose
// nothing, so that no condition another window left in GLO:QUERY is run.
TEST(ClientTagFilterTest, PendingConditionOfEachAnswer) {
  for (const ClientTagMember* member : {&kClientesElegirConTagMember, &kClientesElegirConTagFileMember}) {
    SCOPED_TRACE(member->procedure);
    EXPECT_EQ(pendingCondition(*member, 1), member->pendingWithBalance);
    EXPECT_EQ(pendingCondition(*member, 2), member->pendingAll);
    EXPECT_TRUE(pendingCondition(*member, 3).empty());
    // The answer is the button's position counted from 1, so 3 is "&Cancelar" and 0 means that no
    // button was pressed.
    EXPECT_TRUE(pendingCondition(*member, 0).empty());
  }
}

}  // namespace
}  // namespace kantova::clients
