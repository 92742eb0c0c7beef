#include "platform/data/lib/BoundStatement.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/values/Date.h"

namespace kantova::data {
namespace {

// The trace line is the text that runs with its values in their places: a
// "?" inside a literal is the literal's, a mark without a value stays, and a
// secret, registered or named, never shows.
TEST(BoundStatementTest, TheTraceShowsTheValuesInTheirPlacesAndHidesSecrets) {
  runtime::SecretMask::add("clave-de-la-api-77");
  const struct {
    const char* what;
    BoundStatement statement;
    std::string trace;
  } cases[] = {
      {"text with an apostrophe, a number and a date",
       BoundStatement{}
           .add("SELECT Id FROM Clientes WHERE Apellido = ?", "O'Neill")
           .add(" AND Id > ?", 42)
           .add(" AND Alta >= ?", BoundValue::date(runtime::dateFromYmd(2026, 3, 1))),
       "SELECT Id FROM Clientes WHERE Apellido = 'O''Neill' AND Id > 42 AND Alta >= DATE "
       "'2026-03-01'"},
      {"a mark inside a literal and one without a value",
       BoundStatement{}.add("SELECT '¿?' FROM T WHERE A = ?", "x").add(" AND B = ?"),
       "SELECT '¿?' FROM T WHERE A = 'x' AND B = ?"},
      {"no date binds NULL", BoundStatement{}.add("UPDATE T SET Baja = ?", BoundValue::date(0)),
       "UPDATE T SET Baja = NULL"},
      {"a registered secret as a value",
       BoundStatement{}
           .add("UPDATE Parametros SET Valor = ?", "clave-de-la-api-77")
           .add(" WHERE Id = ?", 3),
       "UPDATE Parametros SET Valor = '***' WHERE Id = 3"},
      {"a value after a secret's name",
       BoundStatement{}.add("SELECT 1 FROM T WHERE Api_Token = ?", "abc123"),
       "SELECT 1 FROM T WHERE Api_Token = ***"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.statement.traceText(), c.trace);
  }
}

// A list's condition renders its runtime values as they are bound: a text
// quoted, a number as it reads.
TEST(BoundStatementTest, AConditionRendersItsRuntimeValuesAndJoinsOthers) {
  SqlCondition condition;
  condition.add("A.Activo = 1");
  condition.append(" AND ",
                   SqlCondition{}.add("A.Descripcion LIKE(?)", runtime::Value("%D'Angelo%")));
  condition.append(" AND ", SqlCondition{});
  condition.append(" AND ", SqlCondition{}.add("A.Id_Familia = ?", runtime::Value(20LL)));
  EXPECT_EQ(condition.sql, "A.Activo = 1 AND A.Descripcion LIKE(?) AND A.Id_Familia = ?");
  EXPECT_EQ(condition.params.size(), 2u);
  EXPECT_EQ(condition.traceText(),
            "A.Activo = 1 AND A.Descripcion LIKE('%D''Angelo%') AND A.Id_Familia = 20");
}

}  // namespace
}  // namespace kantova::data
