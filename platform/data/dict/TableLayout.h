#pragma once

#include <string>
#include <vector>

#include "platform/db/TableSchema.h"

namespace kantova::data {

struct FileDecl;

/// Whether a column holds whole numbers (of 16, 32 or 64 bits).
bool isIntegerColumn(const db::ColumnType& type);

/// One column of a file's table and the field or fields it stores.
struct ColumnLayout {
  std::string name;
  int field = -1;      ///< Index of the field (the date of a date-and-time pair).
  int timeField = -1;  ///< Index of the time of a pair; -1 otherwise.
  db::ColumnType type;
  bool nullable = true;
};

/// One key as columns, and the order a walk by it follows: the key's columns
/// then the primary key's columns it lacks, so that the order is total.
struct KeyLayout {
  std::string name;
  bool unique = false;
  std::vector<int> columns;  ///< Indexes into TableLayout::columns().
  std::vector<bool> descending;
  std::vector<int> order;    ///< columns plus the missing primary key columns.
  std::vector<bool> orderDescending;
};

/// How a file's record maps to its table, worked out once per declaration
/// from the record class: the columns in record order (a date-and-time pair
/// as one TIMESTAMP column), the keys as columns, and the table's schema with
/// its indexes. This is the one place the schema comes from.
class TableLayout {
public:
  /// The layout of a file, built on first use (thread-safe).
  static const TableLayout& of(const FileDecl& file);

  explicit TableLayout(const FileDecl& file);

  const FileDecl& file() const { return *file_; }
  const std::string& table() const { return table_; }
  const std::vector<ColumnLayout>& columns() const { return columns_; }
  /// In the record's key order (Key::index()).
  const std::vector<KeyLayout>& keys() const { return keys_; }
  /// Index of the primary key in keys(); -1 when the file has none.
  int primaryKey() const { return primaryKey_; }
  /// The column that stores a field (by Field::index()).
  int columnOfField(int fieldIndex) const { return fieldColumn_.at(fieldIndex); }

  /// "c1, c2, ..." in column order.
  const std::string& selectList() const { return selectList_; }
  /// "INSERT INTO t (c1, ...) VALUES (?, ...)".
  const std::string& insertSql() const { return insertSql_; }
  /// "UPDATE t SET c1 = ?, ... WHERE p1 = ? AND ...": every column, then the
  /// primary key; empty without a primary key.
  const std::string& updateSql() const { return updateSql_; }
  /// "DELETE FROM t WHERE p1 = ? AND ..."; empty without a primary key.
  const std::string& deleteSql() const { return deleteSql_; }

  /// The table with its columns, primary key and indexes:
  /// - every key that is neither the primary key nor unique gets an index on
  ///   its columns followed by the primary key's, so that a list sorted by it
  ///   pages along the index;
  /// - a unique key gets a unique index on its own columns;
  /// - a numeric primary key of one column gets a descending index as well,
  ///   so that MAX() of it, the next number, is read from the index.
  db::TableSchema schema() const;

private:
  const FileDecl* file_;
  std::string table_;
  std::vector<ColumnLayout> columns_;
  std::vector<KeyLayout> keys_;
  std::vector<int> fieldColumn_;
  int primaryKey_ = -1;
  std::string selectList_;
  std::string insertSql_;
  std::string updateSql_;
  std::string deleteSql_;
};

}  // namespace kantova::data
