/*
 * Checks the pick windows for cards, finance companies and discount coupons: which codes a tab
 * lists, what a choice leaves in the buffer, and how a caller's list of codes limits the rows.
 * SetUp adds three cards that fill gaps between kind, active state and Flag_Deb_Auto. The window
 * tests start a picker with SelectRecord, read its rows or controls, and press a button before
 * taking the response. The last test opens no window and calls parseCardCodes directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "treasury/CardPicker.h"
#include "treasury/Valores_Tarjetas_Cred_Elegir.h"
#include "treasury/tests/TreasuryFixture.h"

namespace kantova::treasury::testing {
namespace {

class CardPickerTest : public TreasuryTest {
 protected:
  void SetUp() override {
    TreasuryTest::SetUp();
    user_.runOnHost([] {
      db::Connection& connection = db::ThreadConnection::get();
      // SetUp runs before every test of the class and nothing here removes the rows afterwards, so
      // they are deleted first to let the inserts run again.
      connection.execute("DELETE FROM VALORES_TARJETAS_CRED WHERE Id_Tarjeta IN ('D-BAJA', 'B-BAJA', 'B-SINDEB')");
      connection.execute(
          "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion, Tipo, Flag_Deb_Auto, Activo) VALUES "
          "('D-BAJA', 'Débito dado de baja', 'D', 1, 0)");
      connection.execute(
          "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion, Tipo, Flag_Deb_Auto, Activo) VALUES "
          "('B-BAJA', 'Débito en cuenta de baja', 'B', 1, 0)");
      // Active but without Flag_Deb_Auto: the general picker lists it on tab 1, while the
      // automatic-debit picker must leave it out.
      connection.execute(
          "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion, Tipo, Flag_Deb_Auto, Activo) VALUES "
          "('B-SINDEB', 'Cuenta sin débito', 'B', 0, 1)");
    });
  }
  // Waits for the window before choosing the tab, then reads column 1, which holds the card codes,
  // from the rows of that tab.
  Rows codesOn(const std::string& caption, int tab) {
    user_.waitWindow(caption);
    user_.tab(tab);
    return column(1);
  }
  // Compares whole codes, so a row "VISA-BCO" does not count as "VISA".
  static bool has(const Rows& rows, const std::string& code) {
    return std::find(rows.begin(), rows.end(), code) != rows.end();
  }
};

// Cards of the demo and the fixture by (kind, active, Flag_Deb_Auto): VISA
// (C, 1, 1), AMEX (C, 1, 0), DINERS (C, 0, 1), MAESTRO (D, 1, 1), D-BAJA
// (D, 0, 1), CBU-GAL (B, 1, 1), B-BAJA (B, 0, 1), B-SINDEB (B, 1, 0),
// FIN-CRED (F, 1), FIN-BAJA (F, 0), CUP-I (I, 1), CUP-P (P, 0).
TEST_F(CardPickerTest, EachMemberListsItsKindsOnEachTab) {
  // Codes in neither list are not checked, so further cards in the database do not break a case.
  // Tab 4 adds inactive cards but keeps the other filters: in the automatic-debit picker B-BAJA
  // (B, 0, 1) appears there, while AMEX (C, 1, 0) stays hidden for its flag.
  const struct {
    void (*picker)();
    const char* caption;
    int tab;
    std::vector<std::string> listed;
    std::vector<std::string> hidden;
  } cases[] = {
      {Valores_Tarjetas_Cred_elegir, "Tarjetas Crédito / Débito", 1, {"VISA", "AMEX", "MAESTRO", "CBU-GAL", "B-SINDEB"},
       {"DINERS", "D-BAJA", "B-BAJA", "FIN-CRED", "CUP-I"}},
      {Valores_Tarjetas_Cred_elegir, "Tarjetas Crédito / Débito", 2, {"VISA", "AMEX", "MAESTRO"},
       {"CBU-GAL", "DINERS", "D-BAJA", "FIN-CRED"}},
      {Valores_Tarjetas_Cred_elegir, "Tarjetas Crédito / Débito", 3, {"VISA", "MAESTRO"}, {"CBU-GAL", "DINERS"}},
      {Valores_Tarjetas_Cred_elegir, "Tarjetas Crédito / Débito", 4, {"VISA", "DINERS", "D-BAJA"},
       {"CBU-GAL", "B-BAJA", "FIN-CRED", "CUP-I"}},
      {Valores_Tarjetas_Debitos_Elegir, "Tarjetas Crédito / Débito para Débitos Automáticos", 1,
       {"VISA", "MAESTRO", "CBU-GAL"}, {"AMEX", "B-SINDEB", "DINERS", "D-BAJA", "B-BAJA", "FIN-CRED"}},
      {Valores_Tarjetas_Debitos_Elegir, "Tarjetas Crédito / Débito para Débitos Automáticos", 3,
       {"VISA", "CBU-GAL"}, {"AMEX", "B-SINDEB", "B-BAJA"}},
      {Valores_Tarjetas_Debitos_Elegir, "Tarjetas Crédito / Débito para Débitos Automáticos", 4,
       {"VISA", "DINERS", "D-BAJA", "B-BAJA", "CBU-GAL"}, {"AMEX", "B-SINDEB", "FIN-CRED"}},
      {Valores_Financieras_Elegir, "Tabla de Financieras", 1, {"FIN-CRED", "FIN-BAJA"}, {"VISA", "CUP-I"}},
      {Valores_Financieras_Elegir, "Tabla de Financieras", 3, {"FIN-CRED", "FIN-BAJA"}, {"VISA"}},
      {Valores_Cup_Descuentos_elegir, "Tipos de Cupones de Descuentos", 2, {"CUP-I", "CUP-R", "CUP-P"},
       {"FIN-CRED", "VISA"}},
  };
  // Each window is cancelled and its response taken before the next case opens one, so the cases
  // share no open window.
  for (const auto& c : cases) {
    callWith(data::SelectRecord, c.picker);
    const Rows rows = codesOn(c.caption, c.tab);
    for (const std::string& code : c.listed) EXPECT_TRUE(has(rows, code)) << c.caption << " " << c.tab << " " << code;
    for (const std::string& code : c.hidden) EXPECT_FALSE(has(rows, code)) << c.caption << " " << c.tab << " " << code;
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(CardPickerTest, TheFinanceCompaniesHaveNoFourthTabAndLabelTheirSearch) {
  callWith(data::SelectRecord, Valores_Financieras_Elegir);
  const runtime::WindowSnapshot shown = user_.waitWindow("Tabla de Financieras");
  std::vector<std::string> texts;
  for (const auto& control : shown.controls) texts.push_back(control.text);
  // The comparison is on the whole text, so the label with the colon and the one without it are
  // counted apart, and each must occur exactly once.
  EXPECT_TRUE(std::count(texts.begin(), texts.end(), "Búsqueda Rápida :") == 1);
  EXPECT_TRUE(std::count(texts.begin(), texts.end(), "Búsqueda Rápida") == 1);
  // The missing caption stands for the missing tab: this picker lists the inactive FIN-BAJA on its
  // ordinary tabs already.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "(+) Incluye inactivos"), 0);
  user_.press("Cancelar");
  response();
}

TEST_F(CardPickerTest, ACardChosenStaysInTheBuffer) {
  callWith(data::SelectRecord, Valores_Tarjetas_Debitos_Elegir);
  user_.waitWindow("Tarjetas Crédito / Débito para Débitos Automáticos");
  user_.tab(3);
  const Rows codes = column(1);
  const auto at = std::find(codes.begin(), codes.end(), "VISA-BCO");
  // Without this stop a missing code would give a row one past the last.
  ASSERT_NE(at, codes.end());
  // Rows count from 1 and the vector from 0, so a code found at index 2 is row 3.
  user_.row(static_cast<int>(at - codes.begin()) + 1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TAR:Id_Tarjeta"), "VISA-BCO");
  // A second column shows that the buffer holds more of the chosen record than its code.
  EXPECT_EQ(field("TAR:Valida_PimerDig"), "4509");
}

// The caller's list reaches the statement as bound codes; a list that does
// not read shows nothing and never reaches SQL.
TEST_F(CardPickerTest, TheCallersListNamesTheCardsOfAnyKind) {
  // Here the rows are the complete expected set. The list narrows the tab and does not override
  // it: the inactive DINERS gives nothing on tab 1 and one row on tab 4. In the third list the
  // doubled quote belongs to the code D'X, so VISA after it is still read.
  const struct {
    const char* list;
    int tab;
    std::vector<std::string> rows;
  } cases[] = {
      {"'VISA', 'FIN-CRED','CUP-I'", 1, {"CUP-I", "FIN-CRED", "VISA"}},
      {"'DINERS'", 1, {}},
      {"'DINERS'", 4, {"DINERS"}},
      {"'D''X', 'VISA'", 3, {"VISA"}},
      {"", 1, {}},
      {"'VISA') OR (1 = 1", 4, {}},
      {"VISA", 1, {}},
      {"'VISA", 1, {}},
      {"'UN-CODIGO-DEMASIADO-LARGO'", 4, {}},
  };
  for (const auto& c : cases) {
    clearStatements();
    // The lambda owns its copy of the list as a string, so it does not depend on the loop
    // variable.
    callWith(data::SelectRecord, [list = std::string(c.list)] { Valores_Tarjetas_Cred_ElegirconFiltro(list); });
    Rows rows = codesOn("Tarjetas Crédito / Débito", c.tab);
    // The expected codes are written in alphabetical order, so the rows are sorted before the
    // comparison.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, c.rows) << c.list;
    // Only the part before the first bar is searched, because a bound code may rightly appear
    // after it. A case that sent no statement passes this loop without a check.
    for (const std::string& sql : statements("VALORES_TARJETAS_CRED"))
      EXPECT_EQ(sql.substr(0, sql.find('|')).find("VISA"), std::string::npos) << sql;
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled) << c.list;
  }
  EXPECT_FALSE(traced("Valores_Tarjetas_Cred:ElegirconFiltro: no se muestran tarjetas: ").empty());
}

// Blanks around codes are skipped and a doubled quote stands for one, so 'B''C' reads as B'C. A
// code of eleven characters, 'ONCE-CHARS-', is dropped without refusing the list, but a list left
// with no code does not read. A trailing comma, a missing comma or text outside the quotes refuses
// the whole list.
TEST(CardCodesTest, AListReadsAsQuotedCodesSeparatedByCommas) {
  const struct {
    const char* list;
    bool reads;
    std::vector<std::string> codes;
  } cases[] = {
      {"'A'", true, {"A"}},
      {" 'A' ,'B''C',  'D' ", true, {"A", "B'C", "D"}},
      {"'A', 'ONCE-CHARS-'", true, {"A"}},
      {"", false, {}},
      {"   ", false, {}},
      {"'A',", false, {}},
      {"'A' 'B'", false, {}},
      {"A", false, {}},
      {"'A", false, {}},
      {"'A') OR 1=1 --", false, {}},
      {"'ONCE-CHARS-'", false, {}},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so codes or a reason from an earlier list cannot satisfy this one.
    std::vector<std::string> codes;
    std::string why;
    EXPECT_EQ(parseCardCodes(c.list, codes, why), c.reads) << c.list;
    // After a refusal only the reason is checked; what the codes then hold is left open.
    if (c.reads) EXPECT_EQ(codes, c.codes) << c.list;
    else EXPECT_FALSE(why.empty()) << c.list;
  }
}

}  // namespace
}  // namespace kantova::treasury::testing
