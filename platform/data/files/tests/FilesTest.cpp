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
#include "platform/data/files/testing/PruebaLocalidadesRecord.h"
#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/files/testing/PruebaProvinciasRecord.h"
#include "platform/data/files/testing/PruebaTelTiposRecord.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data {
namespace {

using namespace kantova::data::testing;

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
      {"PTEL:DESCRIPCION", &PTEL.DESCRIPCION},       {"ptel:Descripcion", &PTEL.DESCRIPCION},
      {"PPAI:ID_PAIS", &PPAI.Id_Pais},               {"PPAI2:Id_Pais", &PPAI2.Id_Pais},
      {"PPROV2:Id_Provincia", &PPROV2.Id_Provincia}, {"PLOC:Id_Localidad", &PLOC.Id_Localidad},
      {"XR:COL50", &XR.COL50},                       {"XR2:col1", &XR2.COL1},
      {"PPROV:Porc_IB2", &PPROV.Porc_IB2},           {"VEN4:ACTIVO", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(FileRegistry::findField(c.label), c.expected) << c.label;
  EXPECT_EQ(FileRegistry::findKey("PLOC:PORPAIS_PROV_ID"), &PLOC.PorPais_Prov_Id);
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
  db::TableSchema schema = TableLayout::of(PRUEBA_LOCALIDADES).schema();
  std::set<std::vector<std::string>> indexes;
  for (const db::IndexSchema& index : schema.indexes) indexes.insert(index.columns);
  EXPECT_EQ(schema.primaryKey, (std::vector<std::string>{"Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Descripcion", "Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Id_Provincia", "Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Id_Pais", "Id_Provincia", "Id_Localidad"}));
  EXPECT_TRUE(indexes.count({"Id_Localidad"}));  // descending, for MAX()
  EXPECT_EQ(TableLayout::of(PRUEBA_PROVINCIAS).schema().primaryKey,
            (std::vector<std::string>{"Id_Pais", "Id_Provincia"}));
}

TEST_F(FilesTest, SecondDefinitionReadsTheSameTableIntoItsOwnBuffer) {
  FileManager& countries = FileManager::of(PRUEBA_PAISES);
  FileManager& countries2 = FileManager::of(PRUEBA_PAISES2);
  ASSERT_EQ(countries.open(), ErrorCode::NoError);
  ASSERT_EQ(countries2.open(), ErrorCode::NoError);
  PPAI.Id_Pais = "ARG";
  ASSERT_EQ(countries.fetch(PPAI.PorId), ErrorCode::NoError);
  PPAI2.Id_Pais = "uru";
  ASSERT_EQ(countries2.fetch(PPAI2.PorId), ErrorCode::NoError);
  EXPECT_EQ(PPAI.Descripcion.get(), "Argentina");
  EXPECT_EQ(PPAI2.Descripcion.get(), "Uruguay");
  countries2.close();
  countries.close();
}

TEST_F(FilesTest, ProvincesOfACountryInCodeOrder) {
  FileManager& provinces = FileManager::of(PRUEBA_PROVINCIAS);
  ASSERT_EQ(provinces.open(), ErrorCode::NoError);
  provinces.clearBuffer();
  PPROV.Id_Pais = "ARG";
  ASSERT_EQ(provinces.setPosition(PPROV.PorPais_Id), ErrorCode::NoError);
  std::vector<std::string> names;
  while (provinces.next() == ErrorCode::NoError && PPROV.Id_Pais.get() == "ARG")
    names.push_back(PPROV.Descripcion.get());
  EXPECT_EQ(names, (std::vector<std::string>{"Buenos Aires", "Ciudad Autónoma de Buenos Aires", "Córdoba", "Mendoza",
                                             "Santa Fe"}));
  provinces.close();
}

TEST_F(FilesTest, TownRelationOpensProvincesAndCountries) {
  RelationManager& relate = RelationManager::of(PRUEBA_LOCALIDADES);
  relate.setOpenRelated();
  ASSERT_EQ(relate.open(), ErrorCode::NoError);
  EXPECT_TRUE(FileManager::of(PRUEBA_PROVINCIAS).isOpen());
  EXPECT_TRUE(FileManager::of(PRUEBA_PAISES).isOpen());
  EXPECT_FALSE(FileManager::of(PRUEBA_PAISES2).isOpen());
  PLOC.Id_Localidad = 6;
  ASSERT_EQ(FileManager::of(PRUEBA_LOCALIDADES).fetch(PLOC.PorId), ErrorCode::NoError);
  PPROV.Id_Pais = PLOC.Id_Pais.get();
  PPROV.Id_Provincia = PLOC.Id_Provincia.get();
  ASSERT_EQ(FileManager::of(PRUEBA_PROVINCIAS).fetch(PPROV.PorPais_Id), ErrorCode::NoError);
  EXPECT_EQ(PLOC.Descripcion.get(), "Rosario");
  EXPECT_EQ(PPROV.Descripcion.get(), "Santa Fe");
  ASSERT_EQ(relate.close(), ErrorCode::NoError);
  EXPECT_FALSE(FileManager::of(PRUEBA_PROVINCIAS).isOpen());
}

TEST_F(FilesTest, NewNumberIsTheMaximumPlusOne) {
  db::Connection& connection = db::ThreadConnection::get();
  int next = std::stoi(connection.queryValue("SELECT MAX(Id_Localidad) FROM Prueba_Localidades").value_or("0")) + 1;
  FileManager& towns = FileManager::of(PRUEBA_LOCALIDADES);
  ASSERT_EQ(towns.open(), ErrorCode::NoError);
  towns.clearBuffer();
  PLOC.Id_Localidad = next;
  PLOC.Id_Pais = "ARG";
  PLOC.Id_Provincia = "BA";
  PLOC.Descripcion = "Tandil";
  ASSERT_EQ(towns.insert(), ErrorCode::NoError);
  EXPECT_EQ(towns.insert(), ErrorCode::DuplicateKey);
  ASSERT_EQ(towns.deleteRecord(), ErrorCode::NoError);
  towns.close();
}

}  // namespace
}  // namespace kantova::data
