#include "platform/db/SchemaRoutines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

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

// A database made by an earlier build holds an older text of a routine: the
// next opening gives it the embedded one, and marks the database so the one
// after reads nothing.
TEST(SchemaRoutinesTest, ARoutineWithAnOlderTextIsReplaced) {
  Connection connection = TestDatabase::shared().connect();
  // Every routine as embedded: nothing replaced, the database marked.
  SchemaRoutines::Replacing replacing = SchemaRoutines::replaceChanged(connection);
  EXPECT_TRUE(replacing.replaced.empty());
  EXPECT_EQ(replacing.refused, "");
  for (const SchemaRoutine& routine : SchemaRoutines::all()) {
    const char* read = SchemaRoutines::isProcedure(routine)
                           ? "SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ?"
                           : "SELECT RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = ?";
    std::string name(routine.name);
    for (char& c : name)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(SchemaRoutines::sameBody(routine, connection.queryValue(read, {SqlValue::text(name)},
                                                                          {.native = true}).value_or("")))
        << routine.name;
  }

  connection.executeDefinition(
      "CREATE OR ALTER FUNCTION SF_Cbu_Validar (NUMERO VARCHAR(64)) RETURNS INTEGER AS BEGIN RETURN 7; END");
  ASSERT_EQ(connection.queryValue("SELECT dbo.SF_Cbu_Validar('2850590940090418135201')").value_or(""), "7");
  // The mark says the database is up to date: nothing is read.
  EXPECT_FALSE(SchemaRoutines::replaceChanged(connection).checked);

  // A database made before (no mark, or another build's).
  replacing = SchemaRoutines::replaceChanged(connection, std::nullopt);
  EXPECT_TRUE(replacing.checked);
  EXPECT_EQ(replacing.refused, "");
  EXPECT_EQ(replacing.unmarked, "");
  EXPECT_EQ(replacing.replaced, std::vector<std::string>{"SF_Cbu_Validar"});
  EXPECT_EQ(connection.queryValue("SELECT dbo.SF_Cbu_Validar('2850590940090418135201')").value_or(""), "1");
  EXPECT_FALSE(SchemaRoutines::replaceChanged(connection).checked);
}

TEST(SchemaRoutinesTest, AnOlderRoutineTheEngineWillNotReplaceStaysAndIsTriedAgain) {
  Connection connection = TestDatabase::shared().connect();
  // A database marked by another build.
  SchemaRoutines::replaceChanged(connection);
  connection.executeDefinition("ALTER SEQUENCE KANTOVA_RUTINAS RESTART WITH 0");
  // An older procedure with a column more, which a view of the database reads:
  // the embedded text drops it, which the engine refuses.
  connection.executeDefinition("CREATE OR ALTER PROCEDURE KANTOVA_JSON_MIEMBROS (JSON VARCHAR(8191)) "
                               "RETURNS (MIEMBRO VARCHAR(512), VALOR VARCHAR(8191), VIEJA INTEGER) "
                               "AS BEGIN MIEMBRO = 'viejo'; VIEJA = 1; SUSPEND; END");
  connection.executeDefinition("CREATE VIEW PRUEBA_USA_MIEMBROS AS SELECT VIEJA FROM KANTOVA_JSON_MIEMBROS('{}')");
  SchemaRoutines::Replacing replacing = SchemaRoutines::replaceChanged(connection);
  EXPECT_TRUE(replacing.checked);
  EXPECT_TRUE(replacing.replaced.empty());
  EXPECT_NE(replacing.refused.find("KANTOVA_JSON_MIEMBROS: "), std::string::npos) << replacing.refused;
  {
    Connection other = TestDatabase::shared().connect();
    EXPECT_EQ(other.queryValue("SELECT VIEJA FROM PRUEBA_USA_MIEMBROS").value_or(""), "1");
  }
  // Not marked: the next opening tries again, and succeeds once the
  // dependant is gone.
  EXPECT_TRUE(SchemaRoutines::replaceChanged(connection).checked);
  connection.executeDefinition("DROP VIEW PRUEBA_USA_MIEMBROS");
  replacing = SchemaRoutines::replaceChanged(connection);
  EXPECT_TRUE(replacing.checked);
  EXPECT_EQ(replacing.refused, "");
  EXPECT_EQ(replacing.replaced, std::vector<std::string>{"KANTOVA_JSON_MIEMBROS"});
  EXPECT_EQ(connection.queryValue("SELECT VALOR FROM KANTOVA_JSON_MIEMBROS('{\"a\":\"7\"}')").value_or(""), "7");
  EXPECT_FALSE(SchemaRoutines::replaceChanged(connection).checked);
}

TEST(SchemaRoutinesTest, TheReplacementKeepsTheTextButSaysOrAlter) {
  const SchemaRoutine cases[] = {
      {"A", "-- una\nCREATE PROCEDURE A AS BEGIN END"},
      {"B", "CREATE OR ALTER FUNCTION B RETURNS INTEGER AS BEGIN RETURN 1; END"},
  };
  EXPECT_EQ(SchemaRoutines::createOrAlterText(cases[0]), "-- una\nCREATE OR ALTER PROCEDURE A AS BEGIN END");
  EXPECT_EQ(SchemaRoutines::createOrAlterText(cases[1]), cases[1].text);
  EXPECT_TRUE(SchemaRoutines::sameBody(cases[1], " BEGIN RETURN 1; END\n"));
  EXPECT_FALSE(SchemaRoutines::sameBody(cases[1], "BEGIN RETURN 2; END"));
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
