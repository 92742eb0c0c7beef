#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/data/files/DataTestDatabase.h"
#include "platform/data/files/TabLocalidadesRecord.h"
#include "platform/data/files/TabPaisesRecord.h"
#include "platform/data/files/TabProvinciasRecord.h"
#include "platform/data/files/TabTelTiposRecord.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data {
namespace {

class FilesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { DataTestDatabase::shared(); }
};

// Every declaration is consistent: relations name real keys and fields, a
// second definition has the layout of its main one, and every table exists.
TEST_F(FilesTest, EveryDeclarationIsConsistentAndHasItsTable) {
  std::vector<const FileDecl*> files = FileRegistry::all();
  ASSERT_GE(files.size(), 9u);
  db::Connection& connection = db::ThreadConnection::get();
  for (const FileDecl* file : files) {
    SCOPED_TRACE(file->name);
    Record& record = file->buffer();
    EXPECT_EQ(&record.file(), file);
    EXPECT_EQ(FileRegistry::findByPrefix(file->prefix), file);
    if (file->hasTable) {
      EXPECT_NE(record.primaryKey(), nullptr);
      EXPECT_TRUE(SchemaCreator::tableExists(connection, file->table));
    }
    if (file->secondOf != nullptr) {
      EXPECT_STREQ(file->table, file->secondOf->table);
      const Record& main = file->secondOf->buffer();
      ASSERT_EQ(record.fields().size(), main.fields().size());
      for (std::size_t i = 0; i < main.fields().size(); ++i)
        EXPECT_STREQ(record.fields()[i]->name(), main.fields()[i]->name());
    }
    for (const RelationDecl& relation : file->parents) {
      const Record& parent = relation.parent->buffer();
      const Key* parentKey = parent.key(relation.parentKey);
      ASSERT_NE(parentKey, nullptr) << relation.parentKey;
      // A relation need not name a key of the child (a zone's parent zone).
      if (relation.childKey != nullptr) {
        EXPECT_NE(record.key(relation.childKey), nullptr) << relation.childKey;
      }
      ASSERT_LE(relation.links.size(), parentKey->parts().size());
      for (std::size_t i = 0; i < relation.links.size(); ++i) {
        EXPECT_NE(record.field(relation.links[i].first), nullptr) << relation.links[i].first;
        EXPECT_EQ(parent.field(relation.links[i].second), parentKey->parts()[i].field) << relation.links[i].second;
      }
    }
  }
  EXPECT_FALSE(SchemaCreator::tableExists(connection, "XRESPUESTA"));
}

TEST_F(FilesTest, FieldsAnswerToTheirLabelsInAnyCase) {
  struct Case {
    const char* label;
    const Field* expected;
  };
  const Case cases[] = {
      {"TTEL:DESCRIPCION", &TTEL.DESCRIPCION},     {"ttel:Descripcion", &TTEL.DESCRIPCION},
      {"PAI:ID_PAIS", &PAI.Id_Pais},               {"PAI2:Id_Pais", &PAI2.Id_Pais},
      {"TPROV2:Id_Provincia", &TPROV2.Id_Provincia}, {"LOC:Id_Localidad", &LOC.Id_Localidad},
      {"XR:COL50", &XR.COL50},                     {"XR2:col1", &XR2.COL1},
      {"PROV:Porc_IB2", &PROV.Porc_IB2},           {"VEN4:ACTIVO", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(FileRegistry::findField(c.label), c.expected) << c.label;
  EXPECT_EQ(FileRegistry::findKey("LOC:PORPAIS_PROV_ID"), &LOC.PorPais_Prov_Id);
}

TEST_F(FilesTest, ResultFileHasFiftyColumnsOf400Characters) {
  EXPECT_EQ(XR.fields().size(), 50u);
  EXPECT_EQ(&XR.column(1), &XR.COL1);
  EXPECT_EQ(&XR.column(50), &XR.COL50);
  EXPECT_THROW(XR.column(51), std::out_of_range);
  XR.COL2 = std::string(500, 'x');
  EXPECT_EQ(XR.COL2.get().size(), 400u);
  EXPECT_EQ(XR2.COL2.get(), "");
}

TEST_F(FilesTest, SortedListsHaveIndexesEndingInThePrimaryKey) {
  db::TableSchema schema = TableLayout::of(TAB_LOCALIDADES).schema();
  std::set<std::vector<std::string>> indexes;
  for (const db::IndexSchema& index : schema.indexes) indexes.insert(index.columns);
  EXPECT_EQ(schema.primaryKey, (std::vector<std::string>{"Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Descripcion", "Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Id_Provincia", "Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Id_Pais", "Id_Provincia", "Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Id_Localidad"}));  // descending, for MAX()
  EXPECT_EQ(TableLayout::of(TAB_PROVINCIAS).schema().primaryKey, (std::vector<std::string>{"Id_Pais", "Id_Provincia"}));
}

TEST_F(FilesTest, SecondDefinitionReadsTheSameTableIntoItsOwnBuffer) {
  FileManager& countries = FileManager::of(TAB_PAISES);
  FileManager& countries2 = FileManager::of(TAB_PAISES2);
  ASSERT_EQ(countries.open(), ErrorCode::NoError);
  ASSERT_EQ(countries2.open(), ErrorCode::NoError);
  PAI.Id_Pais = "ARG";
  ASSERT_EQ(countries.fetch(PAI.PorId), ErrorCode::NoError);
  PAI2.Id_Pais = "uru";
  ASSERT_EQ(countries2.fetch(PAI2.PorId), ErrorCode::NoError);
  EXPECT_EQ(PAI.Descripcion.get(), "Argentina");
  EXPECT_EQ(PAI2.Descripcion.get(), "Uruguay");
  countries2.close();
  countries.close();
}

TEST_F(FilesTest, ProvincesOfACountryInCodeOrder) {
  FileManager& provinces = FileManager::of(TAB_PROVINCIAS);
  ASSERT_EQ(provinces.open(), ErrorCode::NoError);
  provinces.clearBuffer();
  PROV.Id_Pais = "ARG";
  ASSERT_EQ(provinces.setPosition(PROV.PorPais_Id), ErrorCode::NoError);
  std::vector<std::string> names;
  while (provinces.next() == ErrorCode::NoError && PROV.Id_Pais.get() == "ARG") names.push_back(PROV.Descripcion.get());
  EXPECT_EQ(names, (std::vector<std::string>{"Buenos Aires", "Ciudad Autónoma de Buenos Aires", "Córdoba", "Mendoza",
                                             "Santa Fe"}));
  provinces.close();
}

TEST_F(FilesTest, TownRelationOpensProvincesAndCountries) {
  RelationManager& relate = RelationManager::of(TAB_LOCALIDADES);
  relate.setOpenRelated();
  ASSERT_EQ(relate.open(), ErrorCode::NoError);
  EXPECT_TRUE(FileManager::of(TAB_PROVINCIAS).isOpen());
  EXPECT_TRUE(FileManager::of(TAB_PAISES).isOpen());
  EXPECT_FALSE(FileManager::of(TAB_PAISES2).isOpen());
  LOC.Id_Localidad = 6;
  ASSERT_EQ(FileManager::of(TAB_LOCALIDADES).fetch(LOC.PorId), ErrorCode::NoError);
  PROV.Id_Pais = LOC.Id_Pais.get();
  PROV.Id_Provincia = LOC.Id_Provincia.get();
  ASSERT_EQ(FileManager::of(TAB_PROVINCIAS).fetch(PROV.PorPais_Id), ErrorCode::NoError);
  EXPECT_EQ(LOC.Descripcion.get(), "Rosario");
  EXPECT_EQ(PROV.Descripcion.get(), "Santa Fe");
  ASSERT_EQ(relate.close(), ErrorCode::NoError);
  EXPECT_FALSE(FileManager::of(TAB_PROVINCIAS).isOpen());
}

TEST_F(FilesTest, NewNumberIsTheMaximumPlusOne) {
  db::Connection& connection = db::ThreadConnection::get();
  int next = std::stoi(connection.queryValue("SELECT MAX(Id_Localidad) FROM Tab_Localidades").value_or("0")) + 1;
  FileManager& towns = FileManager::of(TAB_LOCALIDADES);
  ASSERT_EQ(towns.open(), ErrorCode::NoError);
  towns.clearBuffer();
  LOC.Id_Localidad = next;
  LOC.Id_Pais = "ARG";
  LOC.Id_Provincia = "BA";
  LOC.Descripcion = "Tandil";
  ASSERT_EQ(towns.insert(), ErrorCode::NoError);
  EXPECT_EQ(towns.insert(), ErrorCode::DuplicateKey);
  ASSERT_EQ(towns.deleteRecord(), ErrorCode::NoError);
  towns.close();
}

}  // namespace
}  // namespace kantova::data
