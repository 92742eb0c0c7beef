#include "platform/db/DdlGenerator.h"

#include <algorithm>

#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"

namespace kantova::db {

namespace {

// Firebird 3 limits identifiers to 31 bytes.
constexpr std::size_t kFirebirdNameLimit = 31;
// Firebird's NUMERIC holds at most 18 digits.
constexpr int kFirebirdMaxPrecision = 18;

// A column name in the engine's form (Firebird quotes its reserved words).
std::string columnIdentifier(Engine engine, const std::string& name) {
  return engine == Engine::Firebird ? Dialect::firebirdColumn(name) : name;
}

std::string joinNames(Engine engine, const std::vector<std::string>& names, std::string_view suffix = {}) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty())
      text += ", ";
    text += columnIdentifier(engine, name);
    text += suffix;
  }
  return text;
}

[[noreturn]] void invalid(const TableSchema& table, const std::string& problem) {
  throw DbError("Writing the DDL of table " + table.name, problem);
}

}  // namespace

void DdlGenerator::check(const TableSchema& table) const {
  if (table.name.empty())
    invalid(table, "the table has no name");
  if (table.columns.empty())
    invalid(table, "the table has no columns");
  auto tooLong = [&](const std::string& name) {
    return engine_ == Engine::Firebird && name.size() > kFirebirdNameLimit;
  };
  if (tooLong(table.name))
    invalid(table, "name longer than 31 characters on Firebird");
  for (const ColumnSchema& column : table.columns) {
    if (tooLong(column.name))
      invalid(table, "column " + column.name + " has a name longer than 31 characters on Firebird");
    if (column.type.kind == ColumnType::Kind::Text && column.type.width <= 0)
      invalid(table, "text column " + column.name + " has no width");
    if (column.type.kind == ColumnType::Kind::Numeric &&
        (column.type.precision <= 0 || column.type.scale < 0 || column.type.scale > column.type.precision))
      invalid(table, "numeric column " + column.name + " has an invalid precision or scale");
  }
  for (const std::string& key : table.primaryKey) {
    if (!table.findColumn(key))
      invalid(table, "primary key names unknown column " + key);
  }
  for (const IndexSchema& index : table.indexes) {
    if (index.name.empty() || tooLong(index.name))
      invalid(table, "index name \"" + index.name + "\" is empty or longer than 31 characters on Firebird");
    if (index.columns.empty())
      invalid(table, "index " + index.name + " has no columns");
    for (const std::string& column : index.columns) {
      if (!table.findColumn(column))
        invalid(table, "index " + index.name + " names unknown column " + column);
    }
  }
}

std::string DdlGenerator::columnType(const ColumnType& type) const {
  bool firebird = engine_ == Engine::Firebird;
  switch (type.kind) {
    case ColumnType::Kind::Text:
      return (firebird ? "VARCHAR(" : "NVARCHAR(") + std::to_string(type.width) + ")";
    case ColumnType::Kind::Int16:
      return "SMALLINT";
    case ColumnType::Kind::Int32:
      return firebird ? "INTEGER" : "INT";
    case ColumnType::Kind::Int64:
      return "BIGINT";
    case ColumnType::Kind::Numeric: {
      if (!firebird)
        return "DECIMAL(" + std::to_string(type.precision) + "," + std::to_string(type.scale) + ")";
      int precision = std::min(type.precision, kFirebirdMaxPrecision);
      int scale = std::min(type.scale, precision);
      return "NUMERIC(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
    }
    case ColumnType::Kind::Double:
      return firebird ? "DOUBLE PRECISION" : "FLOAT";
    case ColumnType::Kind::Date:
      return "DATE";
    case ColumnType::Kind::Time:
      return "TIME";
    case ColumnType::Kind::Timestamp:
      return firebird ? "TIMESTAMP" : "DATETIME";
    case ColumnType::Kind::Memo:
      return firebird ? "BLOB SUB_TYPE TEXT" : "NVARCHAR(MAX)";
    case ColumnType::Kind::Blob:
      return firebird ? "BLOB SUB_TYPE BINARY" : "VARBINARY(MAX)";
  }
  return {};
}

std::string DdlGenerator::createTable(const TableSchema& table) const {
  check(table);
  std::string sql = "CREATE TABLE " + table.name + " (";
  bool first = true;
  for (const ColumnSchema& column : table.columns) {
    sql += first ? "" : ", ";
    first = false;
    sql += columnIdentifier(engine_, column.name) + " " + columnType(column.type);
    bool inKey = std::find(table.primaryKey.begin(), table.primaryKey.end(), column.name) != table.primaryKey.end();
    if (!column.nullable || inKey)
      sql += " NOT NULL";
  }
  if (!table.primaryKey.empty())
    sql += ", PRIMARY KEY (" + joinNames(engine_, table.primaryKey) + ")";
  return sql + ")";
}

std::string DdlGenerator::createIndex(const TableSchema& table, const IndexSchema& index) const {
  check(table);
  std::string sql = "CREATE ";
  if (index.unique)
    sql += "UNIQUE ";
  if (index.descending && engine_ == Engine::Firebird)
    sql += "DESCENDING ";
  sql += "INDEX " + index.name + " ON " + table.name + " (";
  bool perColumnDesc = index.descending && engine_ == Engine::SqlServer;
  return sql + joinNames(engine_, index.columns, perColumnDesc ? " DESC" : "") + ")";
}

std::vector<std::string> DdlGenerator::createStatements(const TableSchema& table) const {
  std::vector<std::string> statements{createTable(table)};
  for (const IndexSchema& index : table.indexes)
    statements.push_back(createIndex(table, index));
  return statements;
}

}  // namespace kantova::db
