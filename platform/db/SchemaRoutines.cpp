#include "platform/db/SchemaRoutines.h"

#include <cctype>
#include <set>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlTokenizer.h"

namespace kantova::db {

namespace {

std::string upperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

bool SchemaRoutines::isProcedure(const SchemaRoutine& routine) {
  // The word after CREATE [OR ALTER], past the file's leading comments; the
  // routine's body is never read.
  bool afterCreate = false;
  for (std::size_t pos = 0; pos < routine.text.size();) {
    const SqlToken token = SqlTokenizer::at(routine.text, pos);
    pos += token.text.size();
    if (token.kind != SqlToken::Kind::Word)
      continue;
    if (token.isWord("CREATE") || token.isWord("OR") || token.isWord("ALTER") || token.isWord("RECREATE")) {
      afterCreate = true;
      continue;
    }
    return afterCreate && token.isWord("PROCEDURE");
  }
  return false;
}

bool SchemaRoutines::exists(Connection& connection, const SchemaRoutine& routine) {
  const char* sql = isProcedure(routine)
                        ? "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ? AND RDB$PACKAGE_NAME IS NULL"
                        : "SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = ? AND RDB$PACKAGE_NAME IS NULL";
  return connection.queryValue(sql, {SqlValue::text(upperName(routine.name))}, {.native = true}).value_or("0") != "0";
}

int SchemaRoutines::createMissing(Connection& connection) {
  if (connection.engine() != Engine::Firebird)
    return 0;
  // The procedures and functions the database has, read in one query, each
  // name marked with its kind.
  std::set<std::string> present;
  for (const SqlRow& row : connection.query(kPresentRead, {}, {.native = true}).rows)
    if (!row.empty() && row[0])
      present.insert(*row[0]);
  return createMissing(connection, present);
}

int SchemaRoutines::createMissing(Connection& connection, const std::set<std::string>& present) {
  if (connection.engine() != Engine::Firebird)
    return 0;
  int created = 0;
  for (const SchemaRoutine& routine : all()) {
    if (present.contains((isProcedure(routine) ? "P" : "F") + upperName(routine.name)))
      continue;
    connection.executeDefinition(routine.text);
    ++created;
  }
  return created;
}

}  // namespace kantova::db
