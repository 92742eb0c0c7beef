/*
 * Table-driven checks of how a client search condition is put together: the base part from
 * business units and sellers, the state boxes, a caller's filter, the searched text, and the
 * joining of base and search. Each condition is a SqlCondition, SQL text with ? marks beside its
 * bound values, so most tests compare both halves, and the values must stand in the order of their
 * marks. The seller count comes from a lambda, which lets a case choose its result, a failure
 * included. The last two tests cover the family text and the boxes that a first use ticks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clients/pickers/ClientBaseCondition.h"
#include "clients/pickers/ClientSearch.h"
#include "platform/runtime/values/Decimal.h"

namespace kantova::clients {
namespace {

using Texts = std::vector<std::string>;

// Gives the bound values as text so that one comparison covers their number, order and content.
// Only the text form is compared, so the tests don't fix the type a value is bound with.
Texts texts(const SqlCondition& condition) {
  Texts out;
  for (const runtime::Value& value : condition.params) out.push_back(value.toText());
  return out;
}

// The seller part as expected after a unit part; its single ? takes the user's number. The case
// without units can't reuse it, because the SQL is compared character by character and the spacing
// there differs.
constexpr const char* kSeller =
    "(A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))";

// Units, included units, user, the sellers' parameter and the user's seller
// count decide the base condition; every value is bound.
TEST(ClientBaseConditionTest, UnitsAndSellersGiveTheConditionAndItsValues) {
  const struct {
    const char* unit;
    // Quoted codes in one text, separated by commas. A doubled quote inside a code stands for one,
    // so 'a''b' is bound as a'b, while the working unit is taken as it is: O'Brien stays O'Brien.
    const char* included;
    runtime::Long user;
    int sellerFilter;
    // What the count callback returns. An empty optional is a failed count, a different input from
    // 0, though both leave the seller part out.
    std::optional<runtime::Long> sellers;
    std::string sql;
    Texts params;
  } cases[] = {
      {"", "", -1, 0, 3, "", {}},
      {"01", "", -1, 1, 3, "ISNULL(A.Id_Unid_Negocio,'') IN (?)", {"01"}},
      {"01", "'02','03'", 7, 0, 3, "ISNULL(A.Id_Unid_Negocio,'') IN (?,?,?)", {"01", "02", "03"}},
      {"", "'02'", 7, 0, 0, "", {}},  // included units without a working unit: none
      {"01", "", 7, 1, 2, std::string("ISNULL(A.Id_Unid_Negocio,'') IN (?) AND ") + kSeller, {"01", "7"}},
      // Alone, the seller part is written with two blanks after IN.
      {"", "", 7, 1, 2, "(A.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))",
       {"7"}},
      {"", "", -1, 1, 2, "", {}},                // nobody logged in
      {"", "", 7, 1, 0, "", {}},                 // a user without sellers
      {"", "", 7, 1, std::nullopt, "", {}},      // the count failed
      {"O'Brien", "'a''b'", 7, 0, 0, "ISNULL(A.Id_Unid_Negocio,'') IN (?,?)", {"O'Brien", "a'b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + "|" + c.included + "|" + std::to_string(c.user));
    // Declared inside the loop so that every case counts its own calls from zero.
    int counted = 0;
    const ClientBaseInput input{.unit = c.unit,
                                .includedUnits = c.included,
                                .user = c.user,
                                .sellerFilter = runtime::Decimal(c.sellerFilter),
                                .sellerCount = [&](runtime::Long) {
                                  ++counted;
                                  return c.sellers;
                                }};
    const SqlCondition condition = clientBaseCondition(input);
    EXPECT_EQ(condition.sql, c.sql);
    EXPECT_EQ(texts(condition), c.params);
    // User 7 with filter 1 expects one call. User -1 with filter 1, or user 7 with filter 0,
    // expects none, so the count must come after both of those checks.
    EXPECT_EQ(counted, c.user != -1 && c.sellerFilter != 0 ? 1 : 0) << "the sellers are counted only when asked";
  }
}

TEST(ClientBaseConditionTest, TheStateBoxesAddActiveOrInactiveOrNothing) {
  const struct {
    runtime::Byte active, inactive;
    const char* base;
    std::string sql;
    // The two boxes are in-out arguments, so a case also states how they must look after the call.
    runtime::Byte activeAfter, inactiveAfter;
  } cases[] = {
      {1, 0, "", "ISNULL(A.Activo,0) = 1", 1, 0},
      {0, 1, "X = ?", "X = ? AND ISNULL(A.Activo,0) = 0", 0, 1},
      {1, 1, "X = ?", "X = ?", 1, 1},
      {0, 0, "", "", 1, 1},  // both clear: both ticked again, no state part
  };
  for (const auto& c : cases) {
    SqlCondition condition{.sql = c.base};
    // Copies, because the call may write to the boxes and the case is const.
    runtime::Byte active = c.active, inactive = c.inactive;
    addStateCondition(condition, active, inactive);
    EXPECT_EQ(condition.sql, c.sql);
    EXPECT_EQ(active, c.activeAfter);
    EXPECT_EQ(inactive, c.inactiveAfter);
  }
}

// A caller's filter stays inside the user's units even when it holds an OR.
TEST(ClientBaseConditionTest, TheCallersFilterIsKeptWithinTheUnits) {
  const SqlCondition units{.sql = "ISNULL(A.Id_Unid_Negocio,'') IN (?)", .params = {runtime::Value("01")}};
  const struct {
    bool withUnits;
    // Put in as SQL text, not as a value. Trailing blanks are cut before the brackets close, and
    // without a unit part the filter gets no brackets.
    const char* filter;
    std::string sql;
  } cases[] = {
      {true, "A.Id_Zona = 'N'  ", "ISNULL(A.Id_Unid_Negocio,'') IN (?) AND (A.Id_Zona = 'N')"},
      {true, "A.Activo = 1 OR A.Id_Cliente > 0",
       "ISNULL(A.Id_Unid_Negocio,'') IN (?) AND (A.Activo = 1 OR A.Id_Cliente > 0)"},
      {true, "   ", "+ISNULL(A.Id_Unid_Negocio,'') IN (?)"},
      {false, "A.Id_Zona = 'N'", "A.Id_Zona = 'N'"},
      {false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    const SqlCondition condition = filteredCondition(c.withUnits ? units : SqlCondition{}, c.filter);
    EXPECT_EQ(condition.sql, c.sql);
    // The filter adds no values: the count stays at the one unit, or at zero without units.
    EXPECT_EQ(condition.params.size(), c.withUnits ? 1u : 0u);
  }
}

// Ticks the given boxes and leaves the rest clear. The order of the list has no effect on the SQL:
// the case that names NroDoc first still expects the phone fragment first and the document last.
SearchBoxes ticked(std::initializer_list<SearchBox> list) {
  SearchBoxes boxes;
  for (SearchBox box : list) boxes[box] = 1;
  return boxes;
}

// Which columns a text is sought in depends on whether it is a number; the
// text is always a bound value, so a quote in it changes nothing.
TEST(ClientSearchTest, TheTickedBoxesAndTheTextGiveTheFragments) {
  using B = SearchBox;
  const struct {
    SearchBoxes boxes;
    const char* text;
    // One box can give several fragments, as Email gives three, and each ? needs its own value.
    // LIKE fragments bind the text between % signs, equality fragments bind it bare. With the name
    // and code boxes ticked, "4567" seeks only the code and "Gómez" only the name; the two state
    // boxes add nothing here.
    std::string sql;
    Texts params;
  } cases[] = {
      {ticked({B::RazonSocial, B::Codigo}), "4567", "A.Id_Cliente = ?", {"4567"}},
      {ticked({B::RazonSocial, B::Codigo}), "Gómez", "A.Razon_Social LIKE ?", {"%Gómez%"}},
      {ticked({B::Codigo, B::Cuit}), "Gómez", "", {}},
      {ticked({B::CodigoAnt}), "A-12", "A.Id_Cliente_Externo LIKE ?", {"%A-12%"}},
      {ticked({B::CodigoAnt}), "12", "A.Id_Cliente_Externo LIKE ?", {"%12%"}},
      {ticked({B::Email}), "ana@", "A.Email LIKE ? OR A.Email_Cob LIKE ? OR A.Email_Web LIKE ?",
       {"%ana@%", "%ana@%", "%ana@%"}},
      {ticked({B::NroDoc, B::Tel, B::TelMovil, B::Cuit, B::Codigo}), "20",
       "A.Telefono LIKE ? OR A.Tel_Movil LIKE ? OR A.Cuit LIKE ? OR A.Id_Cliente = ? OR A.Doc_Nro = ?",
       {"%20%", "%20%", "%20%", "20", "20"}},
      {ticked({B::Dir, B::DirCob, B::NombreFant, B::Activos, B::InActivo}), "Calle 7",
       "A.Nombre_Fantasia LIKE ? OR A.Direccion LIKE ? OR A.Direccion_Cob LIKE ?",
       {"%Calle 7%", "%Calle 7%", "%Calle 7%"}},
      {ticked({B::RazonSocial}), "x') OR 1=1 --", "A.Razon_Social LIKE ?", {"%x') OR 1=1 --%"}},
      {ticked({B::RazonSocial}), "   ", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SqlCondition condition = searchCondition(c.boxes, c.text);
    EXPECT_EQ(condition.sql, c.sql);
    EXPECT_EQ(texts(condition), c.params);
  }
}

TEST(ClientSearchTest, TheAppliedConditionJoinsBaseAndSearch) {
  const SqlCondition base{.sql = "B = ?", .params = {runtime::Value("b")}};
  const SqlCondition search{.sql = "S = ? OR T = ?", .params = {runtime::Value("s"), runtime::Value("t")}};
  // Handed over in every case, but expected back only when base and search are both empty.
  const SqlCondition previous{.sql = "A.Credencial_Nro = ?", .params = {runtime::Value("99")}};
  const struct {
    SqlCondition base, search;
    std::string sql;
    Texts params;
  } cases[] = {
      {base, search, "B = ? AND (S = ? OR T = ?)", {"b", "s", "t"}},
      {base, {}, "B = ?", {"b"}},
      {{}, search, "S = ? OR T = ?", {"s", "t"}},
      {{}, {}, "A.Credencial_Nro = ?", {"99"}},  // nothing new: the last condition stays
  };
  for (const auto& c : cases) {
    // AND binds tighter than OR in SQL, so without the brackets a row matching T alone would get
    // past the base condition. With only one part there is nothing to guard, and no brackets are
    // expected.
    const SqlCondition applied = appliedCondition(c.base, c.search, previous);
    EXPECT_EQ(applied.sql, c.sql);
    EXPECT_EQ(texts(applied), c.params);
  }
}

TEST(ClientSearchTest, TheFamilyColumnTellsHolderMemberOrSingle) {
  const struct {
    // A holder of 0 marks a client who is not a member of another. So 3/0/4 gives TITULAR (4),
    // 4/3/4 gives INTEGRANTE (4) and 2/0/1 gives INDIVIDUAL. Clients 0 and 1 stay blank whatever
    // these cases count.
    runtime::Long client, holder, persons;
    const char* text;
  } cases[] = {
      {0, 0, 3, ""},
      {1, 0, 1, ""},
      {2, 0, 1, "INDIVIDUAL"},
      {3, 0, 4, "TITULAR (4)"},
      {3, 0, 0, "TITULAR (0) NO ACTIVO/S"},
      {4, 3, 4, "INTEGRANTE (4)"},
      {5, 3, 0, "INTEGRANTE (0) NO ACTIVO/S"},
      {3, 0, -1, ""},  // not counted: the trace tells why
  };
  for (const auto& c : cases)
    EXPECT_EQ(familyText(c.client, c.holder, c.persons), c.text) << c.client << "/" << c.holder << "/" << c.persons;
}

TEST(ClientSearchTest, TheFirstUseTicksSixBoxes) {
  SearchBoxes boxes;
  ASSERT_TRUE(boxes.none());
  boxes.firstUse();
  Texts on;
  // The captions are gathered in the order of kSearchBoxInfo, so the expected list fixes that
  // order as well as which boxes are ticked.
  for (const SearchBoxInfo& info : kSearchBoxInfo)
    if (boxes[info.box] != 0) on.push_back(info.caption);
  EXPECT_EQ(on, (Texts{"Razón Social", "Activos", "Código", "Nombre de Fantasía", "Código Anterior",
                       "Nro. Documento"}));
}

}  // namespace
}  // namespace kantova::clients
