#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "platform/data/dict/SchemaCreator.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/exports/LibraryFiles.h"

namespace kantova {
namespace {

// The test database with every table of the library and its demo rows, made
// once for the program.
db::Connection demoDatabase() {
  static std::once_flag made;
  std::call_once(made, [] {
    db::Connection connection = db::TestDatabase::shared().connect();
    registerLibraryFiles();
    data::SchemaCreator::createAll(connection);
    loadLibraryDemoData(connection);
  });
  return db::TestDatabase::shared().connect();
}

// Every parameter a window of the library reads, with the value the demo
// database gives it. A missing one would stop its window with the "no se ha
// podido encontrar" box; a parameter a new window reads joins this table.
TEST(DemoParametersTest, EveryParameterTheWindowsReadIsInTheDemoDatabase) {
  db::Connection connection = demoDatabase();

  const struct {
    const char* name;
    const char* type;
    const char* value;
  } parameters[] = {
      {"Idioma", "INTEGER", "0"},             // the base language
      {"LockTimeOut", "INTEGER", "0"},        // the frame's 15 seconds
      {"Browse_Alto_Fila", "INTEGER", "0"},   // the frame's row height
      {"Recordar_Suc", "INTEGER", "0"},       // every start asks for the branch
      {"Transporte_Id", "INTEGER", "3"},      // the carriers' provider type
      {"Filtro_Profesores", "STRING", "(2,3)"},  // profesores and instructores
  };
  for (const auto& p : parameters) {
    const db::QueryResult rows = connection.query(
        "SELECT TipoDato, ValorString, ValorInteger FROM XPARAMETROS WHERE SetDatos = 0 AND UPPER(IdParametro) = "
        "UPPER(?)",
        {db::SqlValue::text(p.name)});
    ASSERT_EQ(rows.rows.size(), 1u) << p.name;
    const auto& row = rows.rows.front();
    const std::string type = row[0].value_or("");
    EXPECT_EQ(type.substr(0, type.find_last_not_of(' ') + 1), p.type) << p.name;
    const std::string value = std::string(p.type) == "STRING" ? row[1].value_or("") : row[2].value_or("");
    EXPECT_EQ(value.substr(0, value.find_last_not_of(' ') + 1), p.value) << p.name;
  }
}

// The countries, provinces, towns and phone types the windows, scenarios and
// stored settings expect, each loaded by its domain; the towns' domain
// completes the provinces, so it must load after the geography's.
TEST(DemoParametersTest, TheSharedTablesHoldTheirDemoRows) {
  db::Connection connection = demoDatabase();
  const struct {
    const char* query;
    const char* expected;
  } cases[] = {
      {"SELECT COUNT(*) FROM TAB_PAISES", "5"},
      {"SELECT Descripcion FROM TAB_PAISES WHERE Id_Pais = 'URU'", "Uruguay"},
      {"SELECT COUNT(*) FROM TAB_PROVINCIAS", "7"},
      {"SELECT Id_Tributario FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'BA'", "902"},
      {"SELECT COUNT(*) FROM TAB_LOCALIDADES", "11"},
      {"SELECT Descripcion FROM TAB_LOCALIDADES WHERE Id_Localidad = 6", "Rosario"},
      {"SELECT COUNT(*) FROM TAB_TEL_TIPOS", "5"},
      {"SELECT DESCRIPCION FROM TAB_TEL_TIPOS WHERE ID_TIPO_TEL = 'CELT'", "Celular del trabajo"},
  };
  for (const auto& c : cases) {
    const std::string value = connection.queryValue(c.query).value_or("");
    EXPECT_EQ(value.substr(0, value.find_last_not_of(' ') + 1), c.expected) << c.query;
  }
}

}  // namespace
}  // namespace kantova
