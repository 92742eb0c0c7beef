#include "platform/data/dict/SchemaCreator.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DdlGenerator.h"
#include "platform/db/Dialect.h"
#include "platform/db/QueryResult.h"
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

namespace {

// The names of the database's own tables, upper case, read in one query.
std::set<std::string> schemaCreatorTableNames(db::Connection& connection) {
  const db::QueryResult stored = connection.query(
      connection.engine() == db::Engine::Firebird
          ? "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"
          : "SELECT UPPER(TABLE_NAME) FROM INFORMATION_SCHEMA.TABLES",
      {}, {.native = true});
  std::set<std::string> names;
  for (const db::SqlRow& row : stored.rows)
    if (!row.empty() && row[0]) names.insert(runtime::upper(*row[0]));
  return names;
}

}  // namespace

int SchemaCreator::createAll(db::Connection& connection) {
  // One look at the database's tables; only what is missing is created, so
  // a database that has them all is checked with that one query.
  const std::set<std::string> present = schemaCreatorTableNames(connection);
  int created = 0;
  for (const FileDecl* file : FileRegistry::all()) {
    if (file->secondOf != nullptr || !file->hasTable) continue;
    if (present.contains(runtime::upper(file->table))) continue;
    create(connection, *file);
    ++created;
  }
  return created;
}

std::vector<SchemaCreator::NarrowColumn> SchemaCreator::narrowColumns(db::Connection& connection) {
  const bool firebird = connection.engine() == db::Engine::Firebird;
  // Every text column of the database with its width, by upper-case table
  // and column name.
  const db::QueryResult stored = connection.query(
      firebird ? "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH "
                 "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                 "WHERE F.RDB$FIELD_TYPE = 37 AND COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"
               : "SELECT UPPER(TABLE_NAME), UPPER(COLUMN_NAME), CHARACTER_MAXIMUM_LENGTH "
                 "FROM INFORMATION_SCHEMA.COLUMNS WHERE DATA_TYPE = 'nvarchar' AND CHARACTER_MAXIMUM_LENGTH > 0",
      {}, {.native = true});
  std::map<std::pair<std::string, std::string>, int> widths;
  for (const db::SqlRow& row : stored.rows)
    if (row.size() == 3 && row[0] && row[1] && row[2])
      widths[{runtime::upper(*row[0]), runtime::upper(*row[1])}] = std::atoi(row[2]->c_str());
  std::vector<NarrowColumn> narrow;
  for (const FileDecl* file : FileRegistry::all()) {
    if (file->secondOf != nullptr || !file->hasTable) continue;
    const db::TableSchema& schema = TableLayout::of(*file).schema();
    for (const db::ColumnSchema& column : schema.columns) {
      if (column.type.kind != db::ColumnType::Kind::Text) continue;
      auto found = widths.find({runtime::upper(schema.name), runtime::upper(column.name)});
      if (found == widths.end() || found->second >= column.type.width) continue;
      narrow.push_back({file, schema.name, column.name, found->second, column.type.width});
    }
  }
  return narrow;
}

std::vector<SchemaCreator::NarrowColumn> SchemaCreator::widenAll(db::Connection& connection) {
  const bool firebird = connection.engine() == db::Engine::Firebird;
  const db::DdlGenerator ddl(connection.engine());
  std::vector<NarrowColumn> narrow = narrowColumns(connection);
  for (const NarrowColumn& column : narrow) {
    const std::string type = ddl.columnType(db::ColumnType::text(column.declared));
    const std::string name = firebird ? db::Dialect::firebirdColumn(column.column) : column.column;
    // A wider text keeps every value; SQL Server restates the nullability,
    // which a key column does not allow to change.
    std::string statement = "ALTER TABLE " + column.table + " ALTER COLUMN " + name + (firebird ? " TYPE " : " ") + type;
    if (!firebird) {
      const db::TableSchema& schema = TableLayout::of(*column.file).schema();
      const bool key = std::find(schema.primaryKey.begin(), schema.primaryKey.end(), column.column) !=
                       schema.primaryKey.end();
      const db::ColumnSchema* declared = schema.findColumn(column.column);
      statement += key || (declared && !declared->nullable) ? " NOT NULL" : " NULL";
    }
    connection.execute(statement, {}, {.native = true});
  }
  return narrow;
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
