#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"

namespace kantova::dictionary {
namespace {

// The countries, provinces, towns and phone types, registered and loaded by
// their domains in the order the library uses.
class SharedTablesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    pickers::registerPickerFiles();
    pickers::registerGeographyFiles();
    pickers::registerTownsFiles();
    db::Connection connection = db::TestDatabase::shared().connect();
    data::SchemaCreator::createAll(connection);
    pickers::loadPickerDemoData(connection);
    pickers::loadGeographyDemoData(connection);
    pickers::loadTownsDemoData(connection);
  }
};

// Stored databases were made with these names, prefixes, tables and primary
// keys; a new demo database holds the rows the windows and scenarios expect.
TEST_F(SharedTablesTest, KeepTheirNamesKeysAndDemoRows) {
  struct Case {
    const char* name;
    const char* prefix;
    const char* table;
    std::vector<std::string> primaryKey;
    const char* rows;
  };
  const Case cases[] = {
      {"TAB_PAISES", "PAI", "TAB_PAISES", {"Id_Pais"}, "5"},
      {"TAB_PAISES2", "PAI2", "TAB_PAISES", {"Id_Pais"}, "5"},
      {"TAB_PROVINCIAS", "PROV", "TAB_PROVINCIAS", {"Id_Pais", "Id_Provincia"}, "7"},
      {"TAB_PROVINCIAS2", "TPROV2", "TAB_PROVINCIAS", {"Id_Pais", "Id_Provincia"}, "7"},
      {"TAB_LOCALIDADES", "LOC", "TAB_LOCALIDADES", {"Id_Localidad"}, "11"},
      {"TAB_LOCALIDADES2", "LOC2", "TAB_LOCALIDADES", {"Id_Localidad"}, "11"},
      {"TAB_TEL_TIPOS", "TTEL", "TAB_TEL_TIPOS", {"ID_TIPO_TEL"}, "5"},
  };
  db::Connection connection = db::TestDatabase::shared().connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const data::FileDecl* file = data::FileRegistry::findByName(c.name);
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->prefix, c.prefix);
    EXPECT_STREQ(file->table, c.table);
    EXPECT_EQ(data::TableLayout::of(*file).schema().primaryKey, c.primaryKey);
    EXPECT_EQ(connection.queryValue(std::string("SELECT COUNT(*) FROM ") + c.table).value_or(""), c.rows);
  }
}

}  // namespace
}  // namespace kantova::dictionary
