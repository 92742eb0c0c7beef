#include "platform/data/view/tests/ViewFixture.h"

#include <algorithm>

#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/files/testing/TestTables.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data::testing {

const FileDecl VIEW_ITEMS{
    .name = "VIEW_ITEMS",
    .prefix = "VIT",
    .table = "VIEW_ITEMS",
    .buffer = []() -> Record& { return VIT; },
    .create = makeRecord<ItemRecord>,
    .parents = {{.parent = &PRUEBA_PAISES, .parentKey = "PorId", .childKey = "PorPais",
                 .links = {{"Id_Pais", "Id_Pais"}}}},
};

thread_local ItemRecord VIT{VIEW_ITEMS};

void ViewTest::SetUpTestSuite() {
  static bool prepared = false;
  if (prepared)
    return;
  db::TestDatabase::shared();
  registerFiles();
  registerTestTables();
  FileRegistry::add(VIEW_ITEMS);
  SchemaCreator::createAll(connection());
  prepared = true;
}

void ViewTest::SetUp() { connection().statementLog().clear(); }

db::Connection& ViewTest::connection() { return db::ThreadConnection::get(); }

void ViewTest::fillItems(const std::vector<Item>& items) {
  db::Connection& c = connection();
  c.begin();
  c.execute("DELETE FROM VIEW_ITEMS");
  for (const Item& item : items) {
    c.execute("INSERT INTO VIEW_ITEMS (Id, Descripcion, Id_Pais, Importe, Alta, Activo) VALUES (?, ?, ?, ?, ?, ?)",
              {db::SqlValue::integer(item.id),
               item.descripcion == "~" ? db::SqlValue::null() : db::SqlValue::text(item.descripcion),
               item.pais.empty() ? db::SqlValue::null() : db::SqlValue::text(item.pais),
               db::SqlValue::decimal(item.importe.empty() ? "0" : item.importe),
               item.alta.empty() ? db::SqlValue::null() : db::SqlValue::dateFromIso(item.alta),
               db::SqlValue::integer(item.activo)});
  }
  c.commit();
}

std::vector<int> ViewTest::idsInOrder(const std::string& orderBy, const std::string& where) {
  std::string sql = "SELECT Id FROM VIEW_ITEMS A";
  if (!where.empty())
    sql += " WHERE " + where;
  db::QueryResult result = connection().query(sql + " ORDER BY " + orderBy);
  std::vector<int> ids;
  for (const db::SqlRow& row : result.rows)
    ids.push_back(std::stoi(*row[0]));
  return ids;
}

std::vector<int> ViewTest::ids(View& view, const ViewPage& page) {
  std::vector<int> ids;
  for (const ViewRow& row : page.rows) {
    view.load(row);
    ids.push_back(VIT.Id.get());
  }
  return ids;
}

std::vector<int> ViewTest::walkForward(View& view, std::size_t size) {
  std::vector<int> all;
  ViewPage page = view.firstPage(size);
  for (int guard = 0; guard < 1000; ++guard) {
    EXPECT_TRUE(page.ok()) << page.errorText;
    std::vector<int> some = ids(view, page);
    all.insert(all.end(), some.begin(), some.end());
    if (page.atEnd || page.rows.empty())
      break;
    page = view.nextPage(size);
  }
  return all;
}

std::vector<int> ViewTest::walkBackward(View& view, std::size_t size) {
  std::vector<int> all;
  ViewPage page = view.lastPage(size);
  for (int guard = 0; guard < 1000; ++guard) {
    EXPECT_TRUE(page.ok()) << page.errorText;
    std::vector<int> some = ids(view, page);
    all.insert(all.begin(), some.begin(), some.end());
    if (page.atStart || page.rows.empty())
      break;
    page = view.previousPage(size);
  }
  return all;
}

}  // namespace kantova::data::testing
