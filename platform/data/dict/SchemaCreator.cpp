#include "platform/data/dict/SchemaCreator.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/TableLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/DdlGenerator.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SchemaRoutines.h"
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
  return createAll(connection, schemaCreatorTableNames(connection));
}

int SchemaCreator::createAll(db::Connection& connection, std::set<std::string> present) {
  // One look at the database's tables; only what is missing is created, so
  // a database that has them all is checked with that one query.
  int created = 0;
  for (const FileDecl* file : FileRegistry::all()) {
    if (file->secondOf != nullptr || !file->hasTable) continue;
    std::string table = runtime::upper(file->table);
    if (present.contains(table)) continue;
    create(connection, *file);
    present.insert(std::move(table));
    ++created;
  }
  // The connection keeps what the list showed, so the files opened on it
  // later do not ask for their tables one by one. Tables are only added
  // above, never dropped, so the look stays true past those creations.
  for (const std::string& table : present)
    if (!connection.tableKnown(table)) connection.rememberTable(table);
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

namespace {

// The build identity (the linker's GNU build-id note) of the loaded module
// whose memory holds `address`, read from the module's mapped notes; empty
// when no module holds it or the module has no such note.
struct SchemaCreatorBuildIdSearch {
  std::uintptr_t address = 0;
  std::string id;
};

int schemaCreatorBuildIdOfModule(dl_phdr_info* info, std::size_t, void* data) {
  auto* search = static_cast<SchemaCreatorBuildIdSearch*>(data);
  bool holds = false;
  for (int i = 0; i < info->dlpi_phnum && !holds; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
    holds = segment.p_type == PT_LOAD && search->address >= start && search->address - start < segment.p_memsz;
  }
  if (!holds) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_NOTE) continue;
    const std::size_t align = segment.p_align >= 8 ? 8 : 4;
    auto padded = [align](std::size_t size) { return (size + align - 1) / align * align; };
    const char* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
    const char* end = at + segment.p_memsz;
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof(ElfW(Nhdr)))) {
      const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
      const char* name = at + sizeof(ElfW(Nhdr));
      const char* desc = name + padded(note->n_namesz);
      if (desc + note->n_descsz > end) break;
      if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
        search->id.assign(desc, note->n_descsz);
        return 1;
      }
      at = desc + padded(note->n_descsz);
    }
  }
  return 1;
}

std::string schemaCreatorBuildIdOf(std::uintptr_t address) {
  SchemaCreatorBuildIdSearch search{address, {}};
  dl_iterate_phdr(schemaCreatorBuildIdOfModule, &search);
  return search.id;
}

// The mark of a width check is the value of a sequence: reading it is one
// small statement, and setting it is outside any transaction, so two desks
// opening the database at once never wait on each other's mark.
constexpr const char* kSchemaCreatorMarkRead = "SELECT GEN_ID(KANTOVA_ANCHOS_TEXTO, 0) FROM RDB$DATABASE";

// The mark, or nullopt when the database has none (a database made before
// marks, or one the check never finished on).
std::optional<std::int64_t> schemaCreatorReadMark(db::Connection& connection) {
  try {
    const db::SqlCell value = connection.queryValue(kSchemaCreatorMarkRead, {}, {.native = true});
    if (!value) return std::nullopt;
    return std::stoll(*value);
  } catch (const db::DbError&) {
    return std::nullopt;
  }
}

// Sets the mark by stepping the sequence from the value read; the engine's
// text when it cannot. Two desks marking at the same moment may leave a sum
// that matches neither: the next opening then checks once more and marks
// again, which costs time, never a column left narrow.
std::string schemaCreatorWriteMark(db::Connection& connection, std::int64_t fingerprint) {
  std::optional<std::int64_t> current = schemaCreatorReadMark(connection);
  if (!current) {
    try {
      connection.execute("CREATE SEQUENCE KANTOVA_ANCHOS_TEXTO", {}, {.native = true});
    } catch (const db::DbError& error) {
      // Another desk may have made it at the same moment.
      if (!schemaCreatorReadMark(connection)) return error.engineText();
    }
    current = schemaCreatorReadMark(connection);
    if (!current) return "la secuencia KANTOVA_ANCHOS_TEXTO no se puede leer";
  }
  std::int64_t step = 0;
  if (__builtin_sub_overflow(fingerprint, *current, &step))
    return "la secuencia KANTOVA_ANCHOS_TEXTO tiene un valor fuera de rango";
  try {
    connection.execute("SELECT GEN_ID(KANTOVA_ANCHOS_TEXTO, " + std::to_string(step) + ") FROM RDB$DATABASE", {},
                       {.native = true});
  } catch (const db::DbError& error) {
    return error.engineText();
  }
  return {};
}

}  // namespace

std::optional<std::int64_t> SchemaCreator::declarationFingerprint() {
  // FNV-1a over each table name and the identities of the builds that
  // declare their records.
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](std::string_view bytes) {
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    hash = (hash ^ 0xffu) * 1099511628211ull;
  };
  std::set<std::string> builds;
  for (const FileDecl* file : FileRegistry::all()) {
    if (file->secondOf != nullptr || !file->hasTable) continue;
    std::string build = schemaCreatorBuildIdOf(reinterpret_cast<std::uintptr_t>(file->create));
    if (build.empty()) return std::nullopt;
    builds.insert(std::move(build));
    mix(file->table);
  }
  for (const std::string& build : builds) mix(build);
  // A sequence starts at 0; the mark stays positive and far from the ends of
  // its range.
  const auto mark = static_cast<std::int64_t>(hash & 0x3fffffffffffffffull);
  return mark != 0 ? mark : 1;
}

SchemaCreator::Widening SchemaCreator::widenUnlessMarked(db::Connection& connection,
                                                         std::optional<std::int64_t> fingerprint) {
  const bool markable = fingerprint.has_value() && connection.engine() == db::Engine::Firebird;
  return widenUnlessMarked(connection, fingerprint, markable ? schemaCreatorReadMark(connection) : std::nullopt);
}

SchemaCreator::Widening SchemaCreator::widenUnlessMarked(db::Connection& connection,
                                                         std::optional<std::int64_t> fingerprint,
                                                         std::optional<std::int64_t> mark) {
  Widening widening;
  const bool markable = fingerprint.has_value() && connection.engine() == db::Engine::Firebird;
  if (markable && mark == fingerprint) return widening;
  widening.checked = true;
  widening.widened = widenAll(connection);
  if (markable) widening.unmarked = schemaCreatorWriteMark(connection, *fingerprint);
  return widening;
}

SchemaCreator::Look SchemaCreator::look(db::Connection& connection) {
  Look look;
  if (connection.engine() != db::Engine::Firebird) {
    look.tables = schemaCreatorTableNames(connection);
    return look;
  }
  try {
    // Each row names what it is by its first letter: T a table, P or F a
    // routine, M the width mark, R the routines' mark.
    const db::QueryResult stored = connection.query(
        std::string("SELECT 'T' || TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                    "UNION ALL ") +
            db::SchemaRoutines::kPresentRead + " UNION ALL SELECT 'M' || GEN_ID(KANTOVA_ANCHOS_TEXTO, 0) FROM RDB$DATABASE"
            " UNION ALL SELECT 'R' || GEN_ID(KANTOVA_RUTINAS, 0) FROM RDB$DATABASE",
        {}, {.native = true});
    for (const db::SqlRow& row : stored.rows) {
      if (row.empty() || !row[0] || row[0]->empty()) continue;
      const std::string& cell = *row[0];
      if (cell[0] == 'T')
        look.tables.insert(runtime::upper(cell.substr(1)));
      else if (cell[0] == 'M')
        look.mark = std::stoll(cell.substr(1));
      else if (cell[0] == 'R')
        look.routinesMark = std::stoll(cell.substr(1));
      else
        look.routines.insert(cell);
    }
    return look;
  } catch (const db::DbError&) {
    // A database without a mark (made before marks, or never checked to the
    // end) fails the joined read: a read for each.
  }
  look.tables = schemaCreatorTableNames(connection);
  for (const db::SqlRow& row : connection.query(db::SchemaRoutines::kPresentRead, {}, {.native = true}).rows)
    if (!row.empty() && row[0]) look.routines.insert(*row[0]);
  look.mark = schemaCreatorReadMark(connection);
  look.routinesMark = db::SchemaRoutines::readMark(connection);
  return look;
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
