#include "platform/data/dict/SchemaCreator.h"

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DdlGenerator.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

std::vector<std::string> SchemaCreator::statements(const FileDecl& file, db::Engine engine) {
  const FileDecl& main = file.mainDefinition();
  std::vector<std::string> ddl = db::DdlGenerator(engine).createStatements(TableLayout::of(main).schema());
  if (main.drawnColumn == nullptr || engine != db::Engine::Firebird) return ddl;
  // The trigger fills the column only when the insert leaves it empty, so a
  // row copied with its own number keeps it.
  const std::string table = runtime::upper(main.table);
  const std::string column = main.drawnColumn;
  ddl.push_back("CREATE SEQUENCE GEN_" + table);
  ddl.push_back("CREATE TRIGGER TRG_" + table + " FOR " + table + " ACTIVE BEFORE INSERT POSITION 0 AS BEGIN IF (NEW." +
                column + " IS NULL OR NEW." + column + " = 0) THEN NEW." + column + " = NEXT VALUE FOR GEN_" + table +
                "; END");
  return ddl;
}

void SchemaCreator::create(db::Connection& connection, const FileDecl& file) {
  std::vector<std::string> ddl = statements(file, connection.engine());
  // Outside an explicit transaction each statement commits on its own, so a
  // failed index leaves the table and the indexes before it in place.
  for (const std::string& statement : ddl) connection.execute(statement, {}, {.native = true});
}

int SchemaCreator::createAll(db::Connection& connection) {
  int created = 0;
  for (const FileDecl* file : FileRegistry::all()) {
    if (file->secondOf != nullptr || !file->hasTable) continue;
    if (tableExists(connection, file->table)) continue;
    create(connection, *file);
    ++created;
  }
  return created;
}

bool SchemaCreator::tableExists(db::Connection& connection, const std::string& table) {
  std::string name = runtime::upper(table);
  if (connection.engine() == db::Engine::Firebird)
    return connection
        .queryValue("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {db::SqlValue::text(name)},
                    {.native = true})
        .value_or("0") != "0";
  return connection
      .queryValue("SELECT COUNT(*) FROM INFORMATION_SCHEMA.TABLES WHERE UPPER(TABLE_NAME) = ?",
                  {db::SqlValue::text(name)}, {.native = true})
      .value_or("0") != "0";
}

}  // namespace kantova::data
