#include "platform/data/dict/TableLayout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/db/Dialect.h"

namespace kantova::data {

namespace {

db::ColumnType columnType(const Field& field) {
  switch (field.kind()) {
    case FieldKind::String:
    case FieldKind::CString: return db::ColumnType::text(field.width());
    case FieldKind::Byte:
    case FieldKind::Short: return db::ColumnType::int16();
    case FieldKind::Long: return db::ColumnType::int32();
    case FieldKind::Real: return db::ColumnType::real();
    case FieldKind::Decimal: return db::ColumnType::numeric(field.width(), field.decimals());
    case FieldKind::Date: return field.partner() != nullptr ? db::ColumnType::timestamp() : db::ColumnType::date();
    case FieldKind::Time: return db::ColumnType::time();
    case FieldKind::Memo: return db::ColumnType::memo();
    case FieldKind::Blob: return db::ColumnType::blob();
  }
  return db::ColumnType::text(1);
}

// Index names are built from the record prefix, which is unique, and the key
// name; Firebird allows 31 characters.
std::string indexName(const char* lead, const std::string& prefix, const std::string& name) {
  std::string text = std::string(lead) + prefix + "_" + name;
  if (text.size() <= 31) return text;
  std::size_t hash = std::hash<std::string>{}(text) % 100000;
  text.resize(25);
  return text + "_" + std::to_string(hash);
}

}  // namespace

bool isIntegerColumn(const db::ColumnType& type) {
  return type.kind == db::ColumnType::Kind::Int16 || type.kind == db::ColumnType::Kind::Int32 ||
         type.kind == db::ColumnType::Kind::Int64;
}

const TableLayout& TableLayout::of(const FileDecl& file) {
  static std::mutex mutex;
  static std::map<const FileDecl*, std::unique_ptr<TableLayout>> layouts;
  std::lock_guard lock(mutex);
  auto& slot = layouts[&file];
  if (!slot) slot = std::make_unique<TableLayout>(file);
  return *slot;
}

TableLayout::TableLayout(const FileDecl& file) : file_(&file), table_(file.table) {
  // The layout is worked out on a record of its own, so building it never
  // touches a thread's buffer.
  std::unique_ptr<Record> record = file.create(file);
  fieldColumn_.assign(record->fields().size(), -1);
  for (const Field* field : record->fields()) {
    if (field->kind() == FieldKind::Time && field->partner() != nullptr) {
      // The time half of a pair shares the column of its date.
      int column = fieldColumn_[static_cast<std::size_t>(field->partner()->index())];
      columns_[static_cast<std::size_t>(column)].timeField = field->index();
      fieldColumn_[static_cast<std::size_t>(field->index())] = column;
      continue;
    }
    fieldColumn_[static_cast<std::size_t>(field->index())] = static_cast<int>(columns_.size());
    columns_.push_back({field->columnName(), field->index(), -1, columnType(*field), true});
  }

  const Key* primary = record->primaryKey();
  for (const Key* key : record->keys()) {
    KeyLayout layout{key->name(), key->unique(), {}, {}, {}, {}};
    for (const KeyPart& part : key->parts()) {
      int column = fieldColumn_[static_cast<std::size_t>(part.field->index())];
      if (std::find(layout.columns.begin(), layout.columns.end(), column) != layout.columns.end()) continue;
      layout.columns.push_back(column);
      layout.descending.push_back(part.descending);
    }
    keys_.push_back(std::move(layout));
    if (key == primary) primaryKey_ = key->index();
  }
  for (KeyLayout& key : keys_) {
    key.order = key.columns;
    key.orderDescending = key.descending;
    if (key.unique || primaryKey_ < 0) continue;
    for (int column : keys_[static_cast<std::size_t>(primaryKey_)].columns) {
      if (std::find(key.order.begin(), key.order.end(), column) != key.order.end()) continue;
      key.order.push_back(column);
      key.orderDescending.push_back(false);
    }
  }
  if (primaryKey_ >= 0)
    for (int column : keys_[static_cast<std::size_t>(primaryKey_)].columns)
      columns_[static_cast<std::size_t>(column)].nullable = false;

  std::string marks;
  std::string sets;
  // The statements are sent as they are, so a column whose name Firebird
  // reserves is quoted here (the quoted upper-case name serves SQL Server as
  // well).
  for (const ColumnLayout& column : columns_) {
    const char* comma = selectList_.empty() ? "" : ", ";
    const std::string name = db::Dialect::firebirdColumn(column.name);
    selectList_ += comma + name;
    marks += std::string(comma) + "?";
    sets += comma + name + " = ?";
  }
  insertSql_ = "INSERT INTO " + table_ + " (" + selectList_ + ") VALUES (" + marks + ")";
  if (primaryKey_ < 0) return;
  std::string where;
  for (int column : keys_[static_cast<std::size_t>(primaryKey_)].columns)
    where += (where.empty() ? "" : " AND ") + db::Dialect::firebirdColumn(columns_[static_cast<std::size_t>(column)].name) +
             " = ?";
  updateSql_ = "UPDATE " + table_ + " SET " + sets + " WHERE " + where;
  deleteSql_ = "DELETE FROM " + table_ + " WHERE " + where;
}

db::TableSchema TableLayout::schema() const {
  db::TableSchema schema;
  schema.name = table_;
  for (const ColumnLayout& column : columns_) schema.columns.push_back({column.name, column.type, column.nullable});
  const std::string prefix = file_->mainDefinition().prefix;

  std::vector<std::vector<std::string>> indexed;
  auto names = [this](const std::vector<int>& columns) {
    std::vector<std::string> result;
    for (int column : columns) result.push_back(columns_[static_cast<std::size_t>(column)].name);
    return result;
  };
  if (primaryKey_ >= 0) {
    schema.primaryKey = names(keys_[static_cast<std::size_t>(primaryKey_)].columns);
    indexed.push_back(schema.primaryKey);
  }
  for (const KeyLayout& key : keys_) {
    std::vector<std::string> columns = names(key.order);
    if (std::find(indexed.begin(), indexed.end(), columns) != indexed.end()) continue;
    indexed.push_back(columns);
    // Firebird orders an index one way only: a key whose first part
    // descends gets a descending index.
    bool descending = !key.orderDescending.empty() && key.orderDescending.front();
    schema.indexes.push_back({indexName("IX_", prefix, key.name), std::move(columns), key.unique, descending});
  }
  // Lists page backwards (the previous page, the last page) with the order
  // reversed, and Firebird walks an index in one direction only: without a
  // twin in the other direction every step back sorts the table. The twin of
  // a single numeric primary key also makes MAX(key) for new numbers fast.
  std::vector<std::vector<std::string>> twinned;
  auto addTwin = [&](const std::string& name, const std::vector<int>& order, bool firstDescends) {
    std::vector<std::string> columns = names(order);
    if (std::find(twinned.begin(), twinned.end(), columns) != twinned.end()) return;
    twinned.push_back(columns);
    schema.indexes.push_back({indexName("RX_", prefix, name), std::move(columns), false, !firstDescends});
  };
  if (primaryKey_ >= 0) {
    const KeyLayout& key = keys_[static_cast<std::size_t>(primaryKey_)];
    const ColumnLayout& column = columns_[static_cast<std::size_t>(key.columns.front())];
    if (key.columns.size() == 1 && isIntegerColumn(column.type)) {
      schema.indexes.push_back({indexName("DX_", prefix, column.name), {column.name}, false, true});
      twinned.push_back({column.name});
    } else {
      addTwin(key.name, key.columns, false);
    }
  }
  for (const KeyLayout& key : keys_)
    addTwin(key.name, key.order, !key.orderDescending.empty() && key.orderDescending.front());
  return schema;
}

}  // namespace kantova::data
