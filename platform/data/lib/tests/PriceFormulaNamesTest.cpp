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

// A formula runs inside its caller's transaction (billing writes in one): its
// statements can neither write through it, nor end it, nor change how the
// next one starts; each such formula fails, and the caller's own work is
// kept when the caller commits.
TEST_F(PriceFormulaNamesTest, AFormulasStatementOnlyReadsInsideTheCallersTransaction) {
  db::Connection& connection = db::ThreadConnection::get();
  const db::TransactionOptions options = connection.transactionOptions();
  ASSERT_EQ(TRANS_ABRIR(), 0);
  connection.execute("INSERT INTO FORMULA_T (ID, PRECIO) VALUES (3, 10)");
  const char* formulas[] = {
      "Sql('DELETE FROM FORMULA_T WHERE ID = 1') + Sql('COMMIT')",
      "Sql('UPDATE FORMULA_T SET PRECIO = 0')",
      "Sql('INSERT INTO FORMULA_T (ID, PRECIO) VALUES (4, 1)')",
      "Sql('COMMIT')",
      "Sql('ROLLBACK')",
      "Sql('SET TRANSACTION LOCK TIMEOUT 0')",
      "Sql('CREATE TABLE FORMULA_NUEVA (A INTEGER)')",
      "Sql('DROP TABLE FORMULA_T')",
      "Sql('EXECUTE BLOCK AS BEGIN DELETE FROM FORMULA_T; END')",
      "1 + Sql('SELECT 1 FROM RDB$DATABASE') + Sql('DELETE FROM FORMULA_T')",
  };
  for (const char* formula : formulas) {
    const runtime::ExprResult result = evaluate(formula);
    EXPECT_FALSE(result.ok()) << formula;
    EXPECT_EQ(transactionDepth(), 1) << formula;
    EXPECT_EQ(connection.transactionOptions(), options) << formula;
  }
  EXPECT_EQ(evaluate("Sql('SELECT SUM(PRECIO) FROM FORMULA_T')").value.toText(), "2260.50");
  ASSERT_EQ(TRANS_CERRAR(0), 0);
  EXPECT_EQ(database_.outside().queryValue("SELECT LIST(ID || ':' || PRECIO, ' ') FROM "
                                           "(SELECT ID, PRECIO FROM FORMULA_T ORDER BY ID)"),
            "1:1500.50 2:750.00 3:10.00");
  EXPECT_EQ(database_.outside().queryValue(
                "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FORMULA_NUEVA'"),
            "0");
}

TEST_F(PriceFormulaNamesTest, TheNamesGoWhenUnbound) {
  FORMULAS_DESBINDEAR();
  for (const char* formula : {"Sql('SELECT 1 FROM RDB$DATABASE')", "Si(1, 2, 3)", "GLO:Usuario_Actual"})
    EXPECT_FALSE(evaluate(formula).ok()) << formula;
  FORMULAS_BINDEAR();  // for TearDown
}

}  // namespace
}  // namespace kantova::data
