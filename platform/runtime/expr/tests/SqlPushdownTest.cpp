// Filters turned into WHERE conditions: the SQL text, its parameters in
// order, and the filters that must stay with the row-by-row evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/expr/CompiledExpression.h"
#include "platform/runtime/expr/SqlPushdown.h"
#include "platform/runtime/values/Date.h"

namespace kantova::runtime {
namespace {

using Type = SqlColumn::Type;

std::optional<SqlColumn> columnOf(std::string_view name) {
  static const std::map<std::string, SqlColumn, std::less<>> columns = {
      {"PROVE:ACTIVO", {"A.ACTIVO", Type::Number, false}},
      {"PROVE:ID_TIPO_PRO", {"A.ID_TIPO_PRO", Type::Number, true}},
      {"TAR:TIPO", {"A.TIPO", Type::Text, false}},
      {"PRO:ID_PRODUCTO_PADRE", {"A.ID_PRODUCTO_PADRE", Type::Text, true}},
      {"PRO:DESCRIPCION", {"A.DESCRIPCION", Type::Text, false}},
      {"BCTA:ID_CLIENTE", {"A.ID_CLIENTE", Type::Number, false}},
      {"BCTIT:ID_CLIENTE", {"C.ID_CLIENTE", Type::Number, true}},
      {"BCTA:FECHA_HASTA_D", {"A.FECHA_HASTA_D", Type::Date, true}},
  };
  if (auto found = columns.find(name); found != columns.end())
    return found->second;
  return std::nullopt;
}

std::string isoToday() {
  const YearMonthDay ymd = ymdFromDate(today());
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
  return text;
}

class SqlPushdownTest : public ::testing::Test {
protected:
  SqlPushdownTest() {
    frame.bind("Loc:Tipo", locTipo);
    frame.bind("CLI:ID_CLIENTE", cliente);
    frame.bind("Loc:Texto", texto);
    frame.bindFunction("Si", [](std::span<const Value> a, std::string&) { return a[0].isTrue() ? a[1] : a[2]; });
  }
  std::int16_t locTipo = 2;
  std::int32_t cliente = 77;
  std::string texto = "abc";
  BindingFrame frame;
};

struct Pushable {
  const char* filter;
  const char* where;
  std::vector<std::string> params;  // As texts.
  bool exact = true;
  SqlDialect dialect = SqlDialect::Firebird;
};

TEST_F(SqlPushdownTest, PushableFiltersBecomeParameterisedConditions) {
  const std::vector<Pushable> cases = {
      {"(Prove:Activo = 1 AND PROVE:Id_Tipo_Pro = Loc:Tipo)", "(A.ACTIVO = ? AND A.ID_TIPO_PRO = ?)", {"1", "2"}},
      {"((Tar:Tipo = 'C' OR Tar:Tipo = 'D') And Prove:Activo = 1)", "((A.TIPO = ? OR A.TIPO = ?) AND A.ACTIVO = ?)",
       {"C", "D", "1"}, false},
      // A NULL reads as 0 in the runtime, and 0 <> 8: SQL must keep NULL rows.
      {"PROVE:Id_Tipo_Pro <> 8", "(A.ID_TIPO_PRO <> ? OR A.ID_TIPO_PRO IS NULL)", {"8"}},
      {"PROVE:Id_Tipo_Pro = 8", "A.ID_TIPO_PRO = ?", {"8"}},
      {"NOT (Prove:Activo = 1 AND PROVE:Id_Tipo_Pro = 3)",
       "(A.ACTIVO <> ? OR (A.ID_TIPO_PRO <> ? OR A.ID_TIPO_PRO IS NULL))", {"1", "3"}},
      {"2 < PROVE:Id_Tipo_Pro", "A.ID_TIPO_PRO > ?", {"2"}},
      {"Tar:Tipo >= '0'", "A.TIPO >= ?", {"0"}, false},
      {"CLIP(PRO:ID_PRODUCTO_PADRE) = ''", "(A.ID_PRODUCTO_PADRE = ? OR A.ID_PRODUCTO_PADRE IS NULL)", {""}},
      {"LEN(CLIP(PRO:ID_PRODUCTO_PADRE)) > 0", "CHAR_LENGTH(TRIM(TRAILING FROM A.ID_PRODUCTO_PADRE)) > ?", {"0"}},
      {"LEN(CLIP(PRO:ID_PRODUCTO_PADRE)) > 0", "LEN(A.ID_PRODUCTO_PADRE) > ?", {"0"}, true, SqlDialect::SqlServer},
      {"((BCTA:Id_Cliente = CLI:ID_CLIENTE or BCTIT:Id_Cliente = CLI:ID_CLIENTE) and BCTA:Fecha_Hasta_D >= Today())",
       "((A.ID_CLIENTE = ? OR C.ID_CLIENTE = ?) AND A.FECHA_HASTA_D >= ?)", {"77", "77", isoToday()}},
      {"BCTA:Fecha_Hasta_D < DATE(1, 31, 2020)", "(A.FECHA_HASTA_D < ? OR A.FECHA_HASTA_D IS NULL)", {"2020-01-31"}},
      {"INSTRING('cas', PRO:Descripcion, 1, 1) > 0", "POSITION(? IN A.DESCRIPCION) > ?", {"cas", "0"}, false},
      {"INSTRING('cas', PRO:Descripcion, 1) > 0", "CHARINDEX(?, A.DESCRIPCION) > ?", {"cas", "0"}, false,
       SqlDialect::SqlServer},
      {"0 < INSTRING('-', PRO:Descripcion)", "POSITION(? IN A.DESCRIPCION) > ?", {"-", "0"}},
      {"INLIST(Tar:Tipo, 'C', 'D')", "A.TIPO IN (?, ?)", {"C", "D"}, false},
      {"NOT INLIST(PROVE:Id_Tipo_Pro, 1, 2)", "(A.ID_TIPO_PRO NOT IN (?, ?) OR A.ID_TIPO_PRO IS NULL)", {"1", "2"}},
      {"INRANGE(PROVE:Id_Tipo_Pro, 1, 5)", "A.ID_TIPO_PRO BETWEEN ? AND ?", {"1", "5"}},
      {"~INRANGE(PROVE:Id_Tipo_Pro, 1, 5)", "((A.ID_TIPO_PRO < ? OR A.ID_TIPO_PRO > ?) OR A.ID_TIPO_PRO IS NULL)",
       {"1", "5"}},
      {"Prove:Activo", "A.ACTIVO <> ?", {"0"}},
      {"UPPER(PRO:Descripcion) = UPPER(Loc:Texto)", "UPPER(A.DESCRIPCION) = ?", {"ABC"}, false},
      {"1 = 1 AND Prove:Activo = Loc:Tipo - 1", "(1=1 AND A.ACTIVO = ?)", {"1"}},
      {"PROVE:Id_Tipo_Pro = Prove:Activo", "COALESCE(A.ID_TIPO_PRO, 0) = A.ACTIVO", {}},
      {"PROVE:Id_Tipo_Pro = '12'", "A.ID_TIPO_PRO = ?", {"12"}},
      // A quote in a literal never reaches the SQL text.
      {"PRO:Descripcion = 'x'' OR 1=1 --'", "A.DESCRIPCION = ?", {"x' OR 1=1 --"}, false},
  };
  for (const Pushable& c : cases) {
    SCOPED_TRACE(c.filter);
    const CompiledExpression filter = CompiledExpression::compile(c.filter);
    const SqlFilter sql = SqlPushdown::translate(filter, columnOf, c.dialect);
    ASSERT_TRUE(sql.pushable) << sql.reason;
    EXPECT_EQ(sql.where, c.where);
    std::vector<std::string> params;
    for (const Value& p : sql.params)
      params.push_back(p.toText());
    EXPECT_EQ(params, c.params);
    EXPECT_EQ(sql.exact, c.exact);
    EXPECT_EQ(std::count(sql.where.begin(), sql.where.end(), '?'), static_cast<long>(sql.params.size()));
    EXPECT_EQ(sql.where.find('\''), std::string::npos) << "literals travel as parameters";
  }
}

TEST_F(SqlPushdownTest, WhatSqlCannotSayStaysWithTheEvaluator) {
  for (const char* text : {
           "Prove:Activo + 1 = 2",                    // arithmetic on a column
           "Prove:Activo XOR PROVE:Id_Tipo_Pro",      // no XOR in SQL
           "Tar:Tipo = 1",                            // a text column compared numerically
           "SUB(PRO:Descripcion, 1, 2) = 'AB'",       // no translation of SUB
           "INSTRING('ab', PRO:Descripcion) > 0",     // steps of 2 characters
           "Si(Prove:Activo, 1, 0) = 1",              // a bound function of a column
           "Nadie = 1 AND Prove:Activo = 1",          // neither a column nor bound
           "PRO:Descripcion = Prove:Activo",          // columns of different types
           "(Prove:Activo = 1",                       // not even an expression
           // Found by the fuzzer: a numeric text beyond any decimal.
           "5555555155555555555555155555555&55555159>Prove:Activo",
       }) {
    SCOPED_TRACE(text);
    const SqlFilter sql = SqlPushdown::translate(CompiledExpression::compile(text), columnOf);
    EXPECT_FALSE(sql.pushable);
    EXPECT_FALSE(sql.reason.empty());
    EXPECT_TRUE(sql.where.empty());
    EXPECT_TRUE(sql.params.empty());
  }
}

TEST_F(SqlPushdownTest, FilterWithoutColumnsIsDecidedNow) {
  const SqlFilter yes = SqlPushdown::translate(CompiledExpression::compile("Loc:Tipo = 2"), columnOf);
  EXPECT_EQ(yes.where, "1=1");
  locTipo = 3;
  const SqlFilter no = SqlPushdown::translate(CompiledExpression::compile("Loc:Tipo = 2"), columnOf);
  EXPECT_EQ(no.where, "1=0");
}

}  // namespace
}  // namespace kantova::runtime
