#include <gtest/gtest.h>

#include <string>

#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/tests/DataLibTestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/expr/Expression.h"

namespace kantova::data {
namespace {

// The names a price formula uses beyond the files: the statement, the
// conditional and the current user, bound for the test's life.
class PriceFormulaNamesTest : public ::testing::Test {
protected:
  void SetUp() override {
    database_.recreate("FORMULA_T", "ID INTEGER NOT NULL PRIMARY KEY, PRECIO NUMERIC(12,2)");
    database_.outside().execute("INSERT INTO FORMULA_T (ID, PRECIO) VALUES (1, 1500.50)");
    database_.outside().execute("INSERT INTO FORMULA_T (ID, PRECIO) VALUES (2, 750)");
    FORMULAS_BINDEAR();
  }
  void TearDown() override {
    FORMULAS_DESBINDEAR();
    Security.setUser(SSEC::SecurityClass::NoUser, "");
    rollbackThreadTransaction();
    db::ThreadConnection::close();
  }

  static runtime::ExprResult evaluate(const std::string& formula) { return runtime::Expression::evaluate(formula); }

  testing::DataLibTestDatabase database_;
};

TEST_F(PriceFormulaNamesTest, FormulasReadStatementsConditionsAndTheUser) {
  Security.setUser(12, "ana");
  struct Case {
    const char* formula;
    const char* value;
  };
  const Case cases[] = {
      {"Sql('SELECT PRECIO FROM FORMULA_T WHERE ID = 1')", "1500.50"},
      {"Sql('SELECT PRECIO FROM FORMULA_T WHERE ID = 1') * 2", "3001"},
      {"Sql('SELECT PRECIO FROM FORMULA_T WHERE ID = 9')", ""},  // no row: empty
      {"Sql('SELECT COUNT(*) FROM FORMULA_T')", "2"},
      {"Si(1 = 1, 'si', 'no')", "si"},
      {"Si(Sql('SELECT COUNT(*) FROM FORMULA_T') > 5, 10, 20)", "20"},
      {"GLO:Usuario_Actual", "12"},
      {"glo:usuario_actual + 1", "13"},
  };
  for (const auto& c : cases) {
    const runtime::ExprResult result = evaluate(c.formula);
    ASSERT_TRUE(result.ok()) << c.formula << ": " << result.error.text();
    EXPECT_EQ(result.value.toText(), c.value) << c.formula;
  }
}

// The engine's text goes to the trace; the formula fails in the system's words.
TEST_F(PriceFormulaNamesTest, ARefusedStatementFailsTheFormulaInTheSystemsWords) {
  const runtime::ExprResult result = evaluate("Sql('SELECT NADA FROM NO_EXISTE')");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.text().find("La consulta de la función Sql fue rechazada."), std::string::npos)
      << result.error.text();
  EXPECT_EQ(result.error.text().find("Table unknown"), std::string::npos) << result.error.text();
  // The counts read tables this program lacks: they fail the same way
  // instead of answering 0 as if there were nobody.
  EXPECT_FALSE(evaluate("Cant_PersonasRef(1)").ok());
}

TEST_F(PriceFormulaNamesTest, TheNamesGoWhenUnbound) {
  FORMULAS_DESBINDEAR();
  for (const char* formula : {"Sql('SELECT 1 FROM RDB$DATABASE')", "Si(1, 2, 3)", "GLO:Usuario_Actual"})
    EXPECT_FALSE(evaluate(formula).ok()) << formula;
  FORMULAS_BINDEAR();  // for TearDown
}

}  // namespace
}  // namespace kantova::data
