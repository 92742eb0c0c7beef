#include "platform/data/dict/FileManager.h"

#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/data/dict/EngineText.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FieldCodec.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/ReadOnceScope.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/RowHold.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

std::mutex reporterMutex;

FileManager::Reporter& reporter() {
  static FileManager::Reporter instance = [](const FileError& error) {
    std::cerr << "KANTOVA: " << runtime::SecretMask::mask(error.message()) << '\n';
  };
  return instance;
}

using detail::engineTextHas;

// A column as the statements this file builds name it: a name Firebird
// reserves ("No" of the security users) quoted, as the table layout's
// select list, insert and update name it.
std::string columnInSql(const ColumnLayout& column) { return db::Dialect::firebirdColumn(column.name); }

// The runtime's code for an engine failure, from the engine's text: what the
// suite's code tests for (a duplicate key, a missing table) gets its own
// code, everything else is a file-system error with the engine's text.
ErrorCode codeOfEngineText(const std::string& text) {
  if (engineTextHas(text, "PRIMARY or UNIQUE KEY") || engineTextHas(text, "duplicate value") ||
      engineTextHas(text, "Cannot insert duplicate key") || engineTextHas(text, "Violation of PRIMARY KEY") ||
      engineTextHas(text, "Violation of UNIQUE KEY"))
    return ErrorCode::DuplicateKey;
  if (engineTextHas(text, "Table unknown") || engineTextHas(text, "Invalid object name"))
    return ErrorCode::FileNotFound;
  if (engineTextHas(text, "no permission") || engineTextHas(text, "permission was denied"))
    return ErrorCode::AccessDenied;
  // Another transaction holds the row past the lock timeout, or changed it
  // while this one waited: the row is not available to this save.
  if (engineTextHas(text, "lock conflict") || engineTextHas(text, "lock time-out") || engineTextHas(text, "deadlock") ||
      engineTextHas(text, "update conflicts with concurrent update") || engineTextHas(text, "Lock request time out"))
    return ErrorCode::RecordNotAvailable;
  return ErrorCode::FileSystemError;
}

// A failure that says another save met this one and went first (an update
// conflict, or a deadlock the engine broke by failing this one), as opposed
// to a lock still held when the lock timeout ran out, which Firebird 3 words
// "deadlock" too, followed by "read conflicts with concurrent update" (or
// "lock time-out").
bool isSaveConflict(const std::string& text) {
  if (engineTextHas(text, "lock time-out") || engineTextHas(text, "Lock request time out") ||
      engineTextHas(text, "read conflicts with concurrent update"))
    return false;
  return engineTextHas(text, "update conflicts with concurrent update") || engineTextHas(text, "deadlock");
}

// Whether a statement that started at `start` failed only once the thread's
// lock timeout had run out: whatever the engine's words, the wait the site
// allows is over and the save is not tried again.
bool waitedTheWholeTimeout(std::chrono::steady_clock::time_point start) {
  if (!db::ThreadConnection::isOpen()) return false;
  const std::optional<int> timeout = db::ThreadConnection::get().transactionOptions().lockTimeoutSeconds;
  return timeout && std::chrono::steady_clock::now() - start >= std::chrono::seconds(*timeout);
}

std::string selectHead(db::Engine engine, std::size_t rows, const std::string& list) {
  std::string n = std::to_string(rows);
  if (engine == db::Engine::Firebird) return "SELECT FIRST " + n + " " + list;
  return "SELECT TOP " + n + " " + list;
}

// The comparison of one order column that lets through the rows after a
// value in the walk's direction: ascending columns grow going forward,
// descending ones shrink.
const char* comparison(bool columnDescending, bool forward, bool orEqual) {
  bool greater = forward != columnDescending;
  if (greater) return orEqual ? " >= ?" : " > ?";
  return orEqual ? " <= ?" : " < ?";
}

// The rows after a position in a key's order, in a form the engine walks
// along the order's index:
//   "c1 >= ? AND (c1 > ? OR c2 >= ? AND (c2 > ? OR c3 > ?))".
// The textbook "(c1 > ?) OR (c1 = ? AND c2 > ?)" makes Firebird build
// bitmaps over the whole table instead. Integer columns after the first are
// written "c + 0" so that the engine does not use their own indexes either.
std::string keysetCondition(const TableLayout& layout, const std::vector<int>& columns,
                            const std::vector<bool>& descending, bool forward, bool inclusive) {
  std::string condition;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const ColumnLayout& column = layout.columns()[static_cast<std::size_t>(columns[i])];
    std::string name = columnInSql(column);
    if (i > 0 && isIntegerColumn(column.type)) name += " + 0";
    if (i + 1 == columns.size()) {
      condition += name + comparison(descending[i], forward, inclusive);
      break;
    }
    condition += name + comparison(descending[i], forward, true) + " AND (" + name +
                 comparison(descending[i], forward, false) + " OR ";
  }
  condition.append(columns.size() - 1, ')');
  return condition;
}

std::string orderBy(const TableLayout& layout, const KeyLayout& key, bool forward) {
  std::string order;
  for (std::size_t i = 0; i < key.order.size(); ++i) {
    if (!order.empty()) order += ", ";
    order += columnInSql(layout.columns()[static_cast<std::size_t>(key.order[i])]);
    if (key.orderDescending[i] == forward) order += " DESC";
  }
  return order;
}

// A declared relation in which a file's table is the parent, with the child
// file that declares it.
struct Reference {
  const FileDecl* child = nullptr;
  const RelationDecl* relation = nullptr;
};

// Every declared relation whose parent is `file`'s table, whatever definition
// of the table the child names. Every declared relation restricts deletion
// and changes of the linked fields: a code that others use stays until they
// stop using it.
std::vector<Reference> referencesTo(const FileDecl& file) {
  const FileDecl& main = file.mainDefinition();
  std::vector<Reference> references;
  for (const FileDecl* child : FileRegistry::all()) {
    if (child->secondOf != nullptr || !child->hasTable) continue;
    for (const RelationDecl& relation : child->parents)
      if (&relation.parent->mainDefinition() == &main && !relation.links.empty())
        references.push_back({child, &relation});
  }
  return references;
}

// The parent's values of the relation's links in `record`, in link order.
db::SqlParams linkValues(const Reference& reference, const Record& record) {
  const TableLayout& layout = TableLayout::of(record.file().mainDefinition());
  db::SqlParams values;
  for (auto [childField, parentField] : reference.relation->links) {
    const Field* from = record.field(parentField);
    if (from == nullptr)
      throw std::logic_error(std::string("Relación mal declarada en ") + reference.child->name);
    values.push_back(
        FieldCodec::toSql(record, layout.columns()[static_cast<std::size_t>(layout.columnOfField(from->index()))]));
  }
  return values;
}

bool sameValues(const db::SqlParams& a, const db::SqlParams& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].kind() != b[i].kind() || a[i].toLogText() != b[i].toLogText()) return false;
  return true;
}

// A link whose values are all blank texts names no row: a zone without a
// parent zone keeps its parent code empty, and that must not tie it to a
// zone whose own code happens to be empty.
bool blank(const db::SqlParams& values) {
  for (const db::SqlValue& value : values)
    if (value.kind() != db::SqlValue::Kind::Text || value.asText().find_first_not_of(' ') != std::string::npos)
      return false;
  return true;
}

// Whether a row of the reference's child refers through its relation to the
// parent row whose linked values are `values`. `ownKey` (the primary key of
// that parent row) leaves the row itself out when a table refers to itself.
bool isReferred(const Reference& reference, const FileDecl& parent, const db::SqlParams& values,
                const db::SqlParams& ownKey, db::Connection& connection) {
  if (blank(values)) return false;
  const FileDecl& child = *reference.child;
  const TableLayout& childLayout = TableLayout::of(child);
  std::unique_ptr<Record> childRecord = child.create(child);
  std::string where;
  db::SqlParams params = values;
  for (auto [childField, parentField] : reference.relation->links) {
    const Field* to = childRecord->field(childField);
    if (to == nullptr) throw std::logic_error(std::string("Relación mal declarada en ") + child.name);
    if (!where.empty()) where += " AND ";
    where += columnInSql(childLayout.columns()[static_cast<std::size_t>(childLayout.columnOfField(to->index()))]) +
             " = ?";
  }
  const TableLayout& parentLayout = TableLayout::of(parent.mainDefinition());
  if (&child == &parent.mainDefinition() && parentLayout.primaryKey() >= 0 && !ownKey.empty()) {
    std::string own;
    for (int column : parentLayout.keys()[static_cast<std::size_t>(parentLayout.primaryKey())].columns) {
      if (!own.empty()) own += " AND ";
      own += columnInSql(parentLayout.columns()[static_cast<std::size_t>(column)]) + " = ?";
    }
    where += " AND NOT (" + own + ")";
    params.insert(params.end(), ownKey.begin(), ownKey.end());
  }
  db::Statement statement = connection.prepare(
      selectHead(connection.engine(), 1, "1") + " FROM " + childLayout.table() + " WHERE " + where, {.native = true});
  statement.execute(params);
  const bool found = !statement.fetch(1).empty();
  statement.close();
  return found;
}

// The primary key values of `record`, in key order.
db::SqlParams primaryKeyValues(const Record& record) {
  const TableLayout& layout = TableLayout::of(record.file().mainDefinition());
  db::SqlParams values;
  if (layout.primaryKey() < 0) return values;
  for (int column : layout.keys()[static_cast<std::size_t>(layout.primaryKey())].columns)
    values.push_back(FieldCodec::toSql(record, layout.columns()[static_cast<std::size_t>(column)]));
  return values;
}

// The stored row of `file` with the primary key `key`, or null when there is
// none or no declared relation has the file as its parent.
std::unique_ptr<Record> storedRow(const FileDecl& file, const db::SqlParams& key) {
  const TableLayout& layout = TableLayout::of(file.mainDefinition());
  if (key.empty() || layout.primaryKey() < 0 || referencesTo(file).empty()) return nullptr;
  std::string where;
  for (int column : layout.keys()[static_cast<std::size_t>(layout.primaryKey())].columns) {
    if (!where.empty()) where += " AND ";
    where += columnInSql(layout.columns()[static_cast<std::size_t>(column)]) + " = ?";
  }
  db::Connection& connection = db::ThreadConnection::get();
  db::Statement statement = connection.prepare(
      selectHead(connection.engine(), 1, layout.selectList()) + " FROM " + layout.table() + " WHERE " + where,
      {.native = true});
  statement.execute(key);
  std::vector<db::SqlRow> rows = statement.fetch(1);
  statement.close();
  if (rows.empty()) return nullptr;
  std::unique_ptr<Record> stored = file.create(file);
  for (std::size_t i = 0; i < layout.columns().size(); ++i)
    FieldCodec::fromSql(*stored, layout.columns()[i], rows[0][i]);
  return stored;
}

// The first file with a row that refers, through a declared relation, to the
// row of `file` whose values `stored` holds; when `changed` is given, only
// through the relations whose linked values differ in it. Null when none.
const FileDecl* referringFile(const FileDecl& file, const Record& stored, const Record* changed,
                              const db::SqlParams& ownKey) {
  std::vector<Reference> references = referencesTo(file);
  if (references.empty()) return nullptr;
  db::Connection& connection = db::ThreadConnection::get();
  for (const Reference& reference : references) {
    db::SqlParams values = linkValues(reference, stored);
    if (changed != nullptr && sameValues(values, linkValues(reference, *changed))) continue;
    if (isReferred(reference, file, values, ownKey, connection)) return reference.child;
  }
  return nullptr;
}

}  // namespace

std::string FileError::message() const {
  std::string text = "Error " + std::to_string(errorNumber(code)) + " (" + std::string(errorText(code)) + ") al " +
                     operation + " en el archivo " + (file != nullptr ? file->name : "?") + ".";
  if (!engineText.empty()) text += "|" + engineText;
  return text;
}

/// The walk in a key's order: the key, the position (the order columns of
/// the row given last, or the buffer's key values to start from) and the
/// rows read ahead in the walk's direction.
struct FileManager::Walk {
  int key = 0;
  enum class Start { Ends, AtValues, AfterRow } start = Start::Ends;
  db::SqlParams position;
  bool forward = true;
  std::vector<db::SqlRow> rows;
  std::size_t nextRow = 0;
  bool exhausted = false;  // the rows read ahead are the last ones in this direction
};

FileManager& FileManager::of(const FileDecl& file) {
  thread_local std::map<const FileDecl*, std::unique_ptr<FileManager>> managers;
  auto& slot = managers[&file];
  if (!slot) slot = std::make_unique<FileManager>(file);
  return *slot;
}

void FileManager::setReporter(Reporter newReporter) {
  std::lock_guard lock(reporterMutex);
  reporter() = std::move(newReporter);
}

FileManager::FileManager(const FileDecl& file) : file_(&file) {}

FileManager::~FileManager() = default;

Record& FileManager::buffer() const { return file_->buffer(); }

const TableLayout& FileManager::layout() {
  if (layout_ == nullptr) layout_ = &TableLayout::of(*file_);
  return *layout_;
}

ErrorCode FileManager::succeed() {
  lastError_ = ErrorCode::NoError;
  engineText_.clear();
  nativeCode_ = 0;
  return ErrorCode::NoError;
}

ErrorCode FileManager::fail(ErrorCode code, std::string_view operation, std::string engineText, bool report,
                            long nativeCode) {
  lastError_ = code;
  conflicted_ = code == ErrorCode::RecordNotAvailable && isSaveConflict(engineText) && !waitedTheWholeTimeout(started_);
  engineText_ = std::move(engineText);
  nativeCode_ = nativeCode;
  if (!report) return code;
  FileError error{file_, code, std::string(operation), engineText_, nativeCode};
  Reporter copy;
  {
    std::lock_guard lock(reporterMutex);
    copy = reporter();
  }
  if (copy) copy(error);
  return code;
}

std::string FileManager::lastErrorText() const {
  std::string text(errorText(lastError_));
  if (!engineText_.empty()) text += ": " + engineText_;
  return text;
}

ErrorCode FileManager::open() {
  if (openCount_ > 0) {
    ++openCount_;
    return succeed();
  }
  // The table is looked for once per thread and once per connection:
  // windows open and close their files all the time, a pooled connection
  // passes from window to window, and tables are not dropped while the
  // system runs (the connection forgets what it found when they may be).
  if (file_->hasTable && !tableFound_) {
    try {
      db::Connection& connection = db::ThreadConnection::get();
      const std::string table = runtime::upper(file_->table);
      if (!connection.tableKnown(table)) {
        if (!SchemaCreator::tableExists(connection, table))
          return fail(ErrorCode::FileNotFound, "abrir", std::string("No existe la tabla ") + file_->table, true);
        connection.rememberTable(table);
      }
    } catch (const db::DbError& error) {
      // The engine's own text, as every other failure keeps it: whoever
      // tells the failure finds there why (a server that went away).
      return fail(codeOfEngineText(error.engineText()), "abrir",
                  error.engineText().empty() ? std::string(error.what()) : error.engineText(), true,
                  error.nativeCode());
    }
    tableFound_ = true;
  }
  ++openCount_;
  return succeed();
}

ErrorCode FileManager::close() {
  if (openCount_ == 0) return fail(ErrorCode::FileNotOpen, "cerrar", {}, true);
  --openCount_;
  if (openCount_ == 0) {
    inUse_ = false;
    walk_.reset();
    lastRead_.clear();
    asRead_.clear();
  }
  return succeed();
}

ErrorCode FileManager::useFile() {
  // The open made here is never closed: the file stays in use until the
  // thread ends, whatever the opens and closes around it.
  if (inUse_) return succeed();
  ErrorCode code = open();
  inUse_ = code == ErrorCode::NoError;
  return code;
}

void FileManager::clearBuffer() {
  buffer().clear();
  // After a clear the buffer no longer holds the row read last: an update
  // or deletion then finds its row by the buffer's own key.
  lastRead_.clear();
  asRead_.clear();
}

void FileManager::setPageSize(std::size_t rows) { pageSize_ = rows == 0 ? 1 : rows; }

ErrorCode FileManager::checkKey(const Key& key, std::string_view operation, bool report) {
  // A key of another definition of the same table names the same columns.
  if (&key.record().file().mainDefinition() != &file_->mainDefinition())
    return fail(ErrorCode::InvalidKey, operation, "La clave " + key.label() + " no es del archivo " + file_->name,
                report);
  if (openCount_ == 0) return fail(ErrorCode::FileNotOpen, operation, {}, report);
  return ErrorCode::NoError;
}

void FileManager::rememberPosition() {
  lastRead_ = primaryKeyValues(buffer());
  asRead_.clear();
  if (lastRead_.empty()) return;
  // The row as stored, in the fields' own kinds: what a later update checks
  // the stored row against before writing over it.
  const TableLayout& layout = this->layout();
  const Record& record = buffer();
  asRead_.reserve(layout.columns().size());
  for (const ColumnLayout& column : layout.columns()) asRead_.push_back(FieldCodec::toSql(record, column));
}

ErrorCode FileManager::insert() { return doInsert(true); }
ErrorCode FileManager::tryInsert() { return doInsert(false); }
ErrorCode FileManager::update() { return doUpdate(true); }
ErrorCode FileManager::tryUpdate() { return doUpdate(false); }
ErrorCode FileManager::fetch(const Key& key) { return doFetch(key, true); }
ErrorCode FileManager::tryFetch(const Key& key) { return doFetch(key, false); }

ErrorCode FileManager::doInsert(bool report) {
  started_ = std::chrono::steady_clock::now();
  if (openCount_ == 0) return fail(ErrorCode::FileNotOpen, "agregar un registro", {}, report);
  const TableLayout& layout = this->layout();
  const Record& record = buffer();
  db::SqlParams params;
  params.reserve(layout.columns().size());
  for (const ColumnLayout& column : layout.columns()) params.push_back(FieldCodec::toSql(record, column));
  try {
    db::Connection& connection = db::ThreadConnection::get();
    db::Statement statement = connection.prepare(layout.insertSql(), {.native = true});
    statement.execute(params);
  } catch (const db::DbError& error) {
    return fail(codeOfEngineText(error.engineText()), "agregar un registro", error.engineText(), report,
                error.nativeCode());
  }
  rememberPosition();
  return succeed();
}

ErrorCode FileManager::doUpdate(bool report) {
  const char* operation = "actualizar un registro";
  if (openCount_ == 0) return fail(ErrorCode::FileNotOpen, operation, {}, report);
  const TableLayout& layout = this->layout();
  if (layout.primaryKey() < 0)
    return fail(ErrorCode::InvalidKey, operation, std::string("El archivo no tiene clave primaria"), report);
  const Record& record = buffer();
  bool readBefore = !lastRead_.empty();
  db::SqlParams params;
  for (const ColumnLayout& column : layout.columns()) params.push_back(FieldCodec::toSql(record, column));
  if (readBefore) {
    params.insert(params.end(), lastRead_.begin(), lastRead_.end());
  } else {
    for (int column : layout.keys()[static_cast<std::size_t>(layout.primaryKey())].columns)
      params.push_back(FieldCodec::toSql(record, layout.columns()[static_cast<std::size_t>(column)]));
  }
  // A change of the fields that rows of another file refer to would leave
  // those rows pointing at nothing: it is refused as a deletion is.
  try {
    const db::SqlParams storedKey = readBefore ? lastRead_ : primaryKeyValues(record);
    if (std::unique_ptr<Record> stored = storedRow(*file_, storedKey)) {
      if (const FileDecl* child = referringFile(*file_, *stored, &record, storedKey))
        return fail(ErrorCode::FileSystemError, operation,
                    std::string("Existen registros relacionados en ") + child->name + ".", report);
    }
  } catch (const db::DbError& error) {
    return fail(codeOfEngineText(error.engineText()), operation, error.engineText(), report);
  }
  ErrorCode code = ErrorCode::NoError;
  for (int attempt = 1; attempt <= kSaveAttempts; ++attempt) {
    bool ownTransaction = false;
    code = writeUpdate(params, readBefore, ownTransaction);
    if (code == ErrorCode::NoError) return code;
    // Only a save in a transaction of the manager's own can be begun again:
    // a caller's transaction holds work of its own.
    if (!conflicted_ || !ownTransaction) break;
  }
  // The tries report nothing themselves: the failure that ends the save is
  // reported once.
  return report ? fail(lastError_, operation, engineText_, true, nativeCode_) : code;
}

ErrorCode FileManager::writeUpdate(const db::SqlParams& params, bool readBefore, bool& ownTransaction) {
  started_ = std::chrono::steady_clock::now();
  const char* operation = "actualizar un registro";
  const bool report = false;
  const TableLayout& layout = this->layout();
  long long changed = 0;
  bool begun = false;
  db::Connection* connection = nullptr;
  try {
    connection = &db::ThreadConnection::get();
    // Outside a caller's transaction the write runs in one of the manager's
    // own (or the statement's own), which a new try may begin again.
    ownTransaction = !connection->inTransaction();
    // The check and the write must see the same row: both run in one
    // transaction.
    if (ownTransaction && readBefore && !asRead_.empty()) {
      connection->begin();
      begun = true;
    }
    if (readBefore && !asRead_.empty() && !storedRowIsAsRead(*connection)) {
      if (begun) connection->rollback();
      return fail(ErrorCode::RecordChanged, operation, {}, report);
    }
    db::Statement statement = connection->prepare(layout.updateSql(), {.native = true});
    statement.execute(params);
    changed = statement.rowsAffected();
    statement.close();
    if (begun) {
      if (changed == 0) connection->rollback();
      else connection->commit();
    }
  } catch (const db::DbError& error) {
    if (begun) {
      try {
        connection->rollback();
      } catch (const db::DbError&) {
        // The failure reported is the save's; a rollback that fails too
        // leaves the engine to undo the transaction when the attachment ends.
      }
    }
    return fail(codeOfEngineText(error.engineText()), operation, error.engineText(), report,
                error.nativeCode());
  }
  if (changed == 0)
    return fail(readBefore ? ErrorCode::RecordChanged : ErrorCode::RecordNotFound, operation, {}, report);
  rememberPosition();
  return succeed();
}

bool FileManager::storedRowIsAsRead(db::Connection& connection) {
  // The row is locked as it is read, so that no other station writes it
  // between this check and the update that follows in the same transaction.
  return RowHold::storedAsRead(connection, layout(), lastRead_, asRead_);
}

ErrorCode FileManager::deleteRecord() { return doDelete(true); }
ErrorCode FileManager::tryDelete() { return doDelete(false); }

ErrorCode FileManager::doDelete(bool report) {
  started_ = std::chrono::steady_clock::now();
  const char* operation = "borrar un registro";
  if (openCount_ == 0) return fail(ErrorCode::FileNotOpen, operation, {}, report);
  const TableLayout& layout = this->layout();
  if (layout.primaryKey() < 0)
    return fail(ErrorCode::InvalidKey, operation, std::string("El archivo no tiene clave primaria"), report);
  bool readBefore = !lastRead_.empty();
  try {
    const db::SqlParams ownKey = readBefore ? lastRead_ : primaryKeyValues(buffer());
    if (const FileDecl* child = referringFile(*file_, buffer(), nullptr, ownKey))
      return fail(ErrorCode::FileSystemError, operation,
                  std::string("Existen registros relacionados en ") + child->name + ".", report);
  } catch (const db::DbError& error) {
    return fail(codeOfEngineText(error.engineText()), operation, error.engineText(), report,
                error.nativeCode());
  }
  if (!readBefore) rememberPosition();
  long long changed = 0;
  try {
    db::Statement statement = db::ThreadConnection::get().prepare(layout.deleteSql(), {.native = true});
    statement.execute(lastRead_);
    changed = statement.rowsAffected();
  } catch (const db::DbError& error) {
    lastRead_.clear();
    return fail(codeOfEngineText(error.engineText()), operation, error.engineText(), report,
                error.nativeCode());
  }
  lastRead_.clear();
  if (changed == 0)
    return fail(readBefore ? ErrorCode::RecordChanged : ErrorCode::RecordNotFound, operation, {}, report);
  return succeed();
}

ErrorCode FileManager::doFetch(const Key& key, bool report) {
  const char* operation = "leer un registro";
  if (ErrorCode code = checkKey(key, operation, report); code != ErrorCode::NoError) return code;
  const TableLayout& layout = this->layout();
  const KeyLayout& keyLayout = layout.keys()[static_cast<std::size_t>(key.index())];
  db::Connection* connection = nullptr;
  std::string where;
  db::SqlParams params;
  Record& record = buffer();
  for (int column : keyLayout.columns) {
    const ColumnLayout& c = layout.columns()[static_cast<std::size_t>(column)];
    if (!where.empty()) where += " AND ";
    where += columnInSql(c) + " = ?";
    params.push_back(FieldCodec::toSql(record, c));
  }
  std::vector<db::SqlRow> rows;
  try {
    connection = &db::ThreadConnection::get();
    std::string sql = selectHead(connection->engine(), 1, layout.selectList()) + " FROM " + layout.table() +
                      " WHERE " + where + " ORDER BY " + orderBy(layout, keyLayout, true);
    if (std::optional<std::vector<db::SqlRow>> read = ReadOnceScope::recall(*connection, sql, params)) {
      rows = std::move(*read);
    } else {
      db::Statement statement = connection->prepare(sql, {.native = true});
      statement.execute(params);
      rows = statement.fetch(1);
      statement.close();
      ReadOnceScope::remember(*connection, sql, params, rows);
    }
  } catch (const db::DbError& error) {
    return fail(codeOfEngineText(error.engineText()), operation, error.engineText(), report,
                error.nativeCode());
  }
  if (rows.empty()) return fail(ErrorCode::RecordNotFound, operation, {}, report);
  for (std::size_t i = 0; i < layout.columns().size(); ++i)
    FieldCodec::fromSql(record, layout.columns()[i], rows[0][i]);
  rememberPosition();
  return succeed();
}

ErrorCode FileManager::setOrder(const Key& key) { return startWalk(key, false); }
ErrorCode FileManager::setPosition(const Key& key) { return startWalk(key, true); }

ErrorCode FileManager::startWalk(const Key& key, bool fromBuffer) {
  if (ErrorCode code = checkKey(key, "recorrer el archivo", true); code != ErrorCode::NoError) return code;
  walk_ = std::make_unique<Walk>();
  walk_->key = key.index();
  if (!fromBuffer) return succeed();
  const TableLayout& layout = this->layout();
  walk_->start = Walk::Start::AtValues;
  for (int column : layout.keys()[static_cast<std::size_t>(key.index())].columns)
    walk_->position.push_back(FieldCodec::toSql(buffer(), layout.columns()[static_cast<std::size_t>(column)]));
  return succeed();
}

ErrorCode FileManager::next() { return step(true); }
ErrorCode FileManager::previous() { return step(false); }

ErrorCode FileManager::step(bool forward) {
  const char* operation = forward ? "leer el registro siguiente" : "leer el registro anterior";
  if (openCount_ == 0) return fail(ErrorCode::FileNotOpen, operation, {}, true);
  if (!walk_) return fail(ErrorCode::RecordNotAvailable, operation, {}, false);
  Walk& walk = *walk_;
  const TableLayout& layout = this->layout();
  const KeyLayout& key = layout.keys()[static_cast<std::size_t>(walk.key)];
  Record& record = buffer();

  if (walk.forward != forward) {
    // Turning round: the rows read ahead lie the other way; the next read
    // starts from the row given last.
    keepPosition(walk, layout, key);
    walk.rows.clear();
    walk.nextRow = 0;
    walk.exhausted = false;
    walk.forward = forward;
  }
  if (walk.nextRow >= walk.rows.size()) {
    if (walk.exhausted) return fail(ErrorCode::RecordNotAvailable, operation, {}, false);
    keepPosition(walk, layout, key);
    std::string sql = " FROM " + layout.table();
    db::SqlParams params;
    auto bindTwice = [&params](const db::SqlParams& values, std::size_t count) {
      // Each column but the last appears twice in the condition.
      for (std::size_t i = 0; i < count; ++i) {
        params.push_back(values[i]);
        if (i + 1 < count) params.push_back(values[i]);
      }
    };
    switch (walk.start) {
      case Walk::Start::Ends: break;
      case Walk::Start::AtValues:
        sql += " WHERE " + keysetCondition(layout, key.columns, key.descending, forward, true);
        bindTwice(walk.position, key.columns.size());
        break;
      case Walk::Start::AfterRow:
        sql += " WHERE " + keysetCondition(layout, key.order, key.orderDescending, forward, false);
        bindTwice(walk.position, key.order.size());
        break;
    }
    sql += " ORDER BY " + orderBy(layout, key, forward);
    try {
      db::Connection& connection = db::ThreadConnection::get();
      sql = selectHead(connection.engine(), pageSize_, layout.selectList()) + sql;
      if (std::optional<std::vector<db::SqlRow>> read = ReadOnceScope::recall(connection, sql, params)) {
        walk.rows = std::move(*read);
      } else {
        db::Statement statement = connection.prepare(sql, {.native = true});
        statement.execute(params);
        walk.rows = statement.fetch(pageSize_);
        statement.close();
        ReadOnceScope::remember(connection, sql, params, walk.rows);
      }
    } catch (const db::DbError& error) {
      return fail(codeOfEngineText(error.engineText()), operation, error.engineText(), true,
                error.nativeCode());
    }
    walk.nextRow = 0;
    walk.exhausted = walk.rows.size() < pageSize_;
    if (walk.rows.empty()) return fail(ErrorCode::RecordNotAvailable, operation, {}, false);
  }

  const db::SqlRow& row = walk.rows[walk.nextRow++];
  for (std::size_t i = 0; i < layout.columns().size(); ++i) FieldCodec::fromSql(record, layout.columns()[i], row[i]);
  walk.start = Walk::Start::AfterRow;
  rememberPosition();
  return succeed();
}

void FileManager::keepPosition(Walk& walk, const TableLayout& layout, const KeyLayout& key) {
  // The position is taken from the row given last, as read, only when a
  // new page needs it: the buffer may have been changed since.
  if (walk.start != Walk::Start::AfterRow || walk.nextRow == 0) return;
  const db::SqlRow& row = walk.rows[walk.nextRow - 1];
  walk.position.clear();
  for (int column : key.order)
    walk.position.push_back(FieldCodec::cellToSql(layout.columns()[static_cast<std::size_t>(column)],
                                                  row[static_cast<std::size_t>(column)]));
}

}  // namespace kantova::data
