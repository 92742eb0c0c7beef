#include "platform/db/SchemaRoutines.h"

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"

namespace kantova::db {
namespace {

TEST(SchemaRoutinesTest, EveryRoutineExistsAndAMissingOneIsMadeAgain) {
  Connection connection = TestDatabase::shared().connect();
  for (const SchemaRoutine& routine : SchemaRoutines::all())
    EXPECT_TRUE(SchemaRoutines::exists(connection, routine)) << routine.name;
  EXPECT_EQ(SchemaRoutines::createMissing(connection), 0);

  connection.execute("DROP FUNCTION SF_Cbu_Validar", {}, {.native = true});
  EXPECT_EQ(SchemaRoutines::createMissing(connection), 1);
  EXPECT_EQ(connection.queryValue("SELECT dbo.SF_Cbu_Validar('2850590940090418135201')").value_or(""), "1");
}

TEST(SchemaRoutinesTest, AProcedureWhoseAnswerIsReadIsSelectable) {
  Connection connection = TestDatabase::shared().connect();
  QueryResult result = connection.query("EXEC dbo.KANTOVA_JSON_MIEMBROS '{\"Id_Menu\":\"394\",\"Id_User\":\"7\"}'", {},
                                        {.procedureReturnsRows = true});
  ASSERT_EQ(result.rows.size(), 2u);
  EXPECT_EQ(result.rows[0][0].value_or(""), "Id_Menu");
  EXPECT_EQ(result.rows[0][1].value_or(""), "394");
  EXPECT_EQ(result.rows[1][0].value_or(""), "Id_User");
  EXPECT_EQ(result.rows[1][1].value_or(""), "7");
}

struct FunctionCase {
  const char* sql;
  const char* answer;
};

TEST(SchemaRoutinesTest, FunctionsAnswerThroughDbo) {
  const FunctionCase cases[] = {
      {"SELECT dbo.SF_Tar_Validar('4111111111111111')", "1"},
      {"SELECT dbo.SF_Tar_Validar('4111 1111 1111 1111')", "0"},
      {"SELECT dbo.SF_Tar_Validar('4111-1111-1111-1111')", "0"},
      {"SELECT dbo.SF_Tar_Validar('4509950000000004')", "1"},
      {"SELECT dbo.SF_Tar_Validar('4509950000000''01')", "0"},
      {"SELECT dbo.SF_Cbu_Validar('2850590-940090418135201')", "0"},
      {"SELECT dbo.SF_Tar_Validar('4111111111111112')", "0"},
      {"SELECT dbo.SF_Tar_Validar('41111111111A1111')", "0"},
      {"SELECT dbo.SF_Tar_Validar('')", "0"},
      {"SELECT dbo.SF_Cbu_Validar('2850590940090418135201')", "1"},
      {"SELECT dbo.SF_Cbu_Validar('2850590940090418135202')", "0"},
      {"SELECT dbo.SF_Cbu_Validar('2850591940090418135201')", "0"},
      {"SELECT dbo.SF_Cbu_Validar('285059094009041813520')", "0"},
  };
  Connection connection = TestDatabase::shared().connect();
  for (const FunctionCase& c : cases)
    EXPECT_EQ(connection.queryValue(c.sql).value_or("NULL"), c.answer) << c.sql;
}

struct JsonCase {
  const char* json;
  const char* member;
  const char* value;  ///< nullptr: no such member.
};

TEST(SchemaRoutinesTest, TheJsonReaderDecodesEscapesAndAccents) {
  const JsonCase cases[] = {
      {R"({"Id":"12","Nombre":"Ana"})", "Nombre", "Ana"},
      {R"({"Id":"12","Nombre":"Ana"})", "Id", "12"},
      {R"({"Nombre":"O\"Brien"})", "Nombre", "O\"Brien"},
      {R"({"Ruta":"C:\\Datos\\a\/b"})", "Ruta", "C:\\Datos\\a/b"},
      {R"({"Texto":"uno\ndos\ttres"})", "Texto", "uno\ndos\ttres"},
      {R"({"Nombre":"José Ñandú"})", "Nombre", "José Ñandú"},
      {R"({"Nombre":"Jos\u00e9 \u00D1and\u00fa \u20ac"})", "Nombre", "José Ñandú €"},
      {R"({"Cara":"\ud83d\ude00"})", "Cara", "😀"},
      {R"({ "a" : "1" , "b" : "" })", "b", ""},
      {R"({"Id":"12"})", "Nombre", nullptr},
      {R"({"Id":"12"})", "id", nullptr},
      {R"({"Id":"a\Tb"})", "Id", "aTb"},
      {R"({"Clave":"Id","Id":"7"})", "Id", "7"},
      {R"({"Id":12,"B":"x"})", "Id", "12"},
      {"", "Id", nullptr},
  };
  Connection connection = TestDatabase::shared().connect();
  for (const JsonCase& c : cases) {
    SCOPED_TRACE(c.json);
    SqlCell value = connection.queryValue("SELECT dbo.KANTOVA_JSON_VALOR(?, ?)", {SqlValue::text(c.json), SqlValue::text(c.member)});
    if (c.value == nullptr)
      EXPECT_FALSE(value.has_value()) << *value;
    else
      EXPECT_EQ(value.value_or("NULL"), c.value);
  }
}

}  // namespace
}  // namespace kantova::db
