#include "platform/db/SchemaRoutines.h"

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlTokenizer.h"

namespace kantova::db {

namespace {

std::string upperName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The text without the blanks at either end.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// The body of a routine's text: what follows the AS that ends its heading
// (the first AS outside parentheses), from its first word to the end.
std::string_view routineBody(std::string_view text) {
  int depth = 0;
  bool afterAs = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const SqlToken token = SqlTokenizer::at(text, pos);
    if (afterAs && token.kind != SqlToken::Kind::Space && token.kind != SqlToken::Kind::Comment)
      return trimmed(text.substr(pos));
    pos += token.text.size();
    if (token.isSymbol("("))
      ++depth;
    else if (token.isSymbol(")"))
      --depth;
    else if (depth == 0 && token.isWord("AS"))
      afterAs = true;
  }
  return {};
}

// Sets the mark by stepping the sequence from the value read; the engine's
// text when it cannot. Two desks marking at once may leave a sum that matches
// neither: the next opening then reads the texts once more.
std::string writeRoutinesMark(Connection& connection, std::int64_t fingerprint) {
  std::optional<std::int64_t> current = SchemaRoutines::readMark(connection);
  if (!current) {
    try {
      connection.execute("CREATE SEQUENCE KANTOVA_RUTINAS", {}, {.native = true});
    } catch (const DbError& error) {
      // Another desk may have made it at the same moment.
      if (!SchemaRoutines::readMark(connection))
        return error.engineText();
    }
    current = SchemaRoutines::readMark(connection);
    if (!current)
      return "la secuencia KANTOVA_RUTINAS no se puede leer";
  }
  std::int64_t step = 0;
  if (__builtin_sub_overflow(fingerprint, *current, &step))
    return "la secuencia KANTOVA_RUTINAS tiene un valor fuera de rango";
  try {
    connection.execute("SELECT GEN_ID(KANTOVA_RUTINAS, " + std::to_string(step) + ") FROM RDB$DATABASE", {},
                       {.native = true});
  } catch (const DbError& error) {
    return error.engineText();
  }
  return {};
}

}  // namespace

// The routines' mark is the value of a sequence, as the width check's is:
// reading it is one small statement, and setting it is outside any
// transaction.
std::optional<std::int64_t> SchemaRoutines::readMark(Connection& connection) {
  try {
    const SqlCell value = connection.queryValue(kMarkRead, {}, {.native = true});
    if (!value)
      return std::nullopt;
    return std::stoll(*value);
  } catch (const DbError&) {
    return std::nullopt;
  }
}

std::int64_t SchemaRoutines::fingerprint() {
  // FNV-1a over each routine's name and text, each closed by a byte no text
  // holds.
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](std::string_view bytes) {
    for (unsigned char byte : bytes)
      hash = (hash ^ byte) * 1099511628211ull;
    hash = (hash ^ 0xffu) * 1099511628211ull;
  };
  for (const SchemaRoutine& routine : all()) {
    mix(routine.name);
    mix(routine.text);
  }
  // A sequence starts at 0; the mark stays positive and far from the ends of
  // its range.
  const auto mark = static_cast<std::int64_t>(hash & 0x3fffffffffffffffull);
  return mark != 0 ? mark : 1;
}

std::string SchemaRoutines::createOrAlterText(const SchemaRoutine& routine) {
  // The first word past the file's leading comments is CREATE; OR ALTER goes
  // after it unless the text says it already.
  for (std::size_t pos = 0; pos < routine.text.size();) {
    const SqlToken token = SqlTokenizer::at(routine.text, pos);
    pos += token.text.size();
    if (token.kind != SqlToken::Kind::Word)
      continue;
    if (!token.isWord("CREATE"))
      break;
    std::size_t next = pos;
    while (next < routine.text.size()) {
      const SqlToken following = SqlTokenizer::at(routine.text, next);
      if (following.kind == SqlToken::Kind::Word) {
        if (following.isWord("OR"))
          return std::string(routine.text);
        break;
      }
      next += following.text.size();
    }
    return std::string(routine.text.substr(0, pos)) + " OR ALTER" + std::string(routine.text.substr(pos));
  }
  return std::string(routine.text);
}

bool SchemaRoutines::sameBody(const SchemaRoutine& routine, std::string_view storedSource) {
  return routineBody(routine.text) == trimmed(storedSource);
}

SchemaRoutines::Replacing SchemaRoutines::replaceChanged(Connection& connection) {
  if (connection.engine() != Engine::Firebird)
    return {};
  return replaceChanged(connection, readMark(connection));
}

SchemaRoutines::Replacing SchemaRoutines::replaceChanged(Connection& connection, std::optional<std::int64_t> mark) {
  Replacing replacing;
  const std::int64_t wanted = fingerprint();
  if (connection.engine() != Engine::Firebird || mark == wanted)
    return replacing;
  replacing.checked = true;
  // Every routine's stored body, read in one query, by its kind and name.
  std::map<std::string, std::string> stored;
  for (const SqlRow& row : connection
                               .query("SELECT 'P' || TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
                                      "WHERE RDB$PACKAGE_NAME IS NULL UNION ALL "
                                      "SELECT 'F' || TRIM(RDB$FUNCTION_NAME), RDB$FUNCTION_SOURCE FROM RDB$FUNCTIONS "
                                      "WHERE RDB$PACKAGE_NAME IS NULL",
                                      {}, {.native = true})
                               .rows)
    if (row.size() >= 2 && row[0])
      stored[*row[0]] = row[1].value_or("");
  for (const SchemaRoutine& routine : all()) {
    auto found = stored.find((isProcedure(routine) ? "P" : "F") + upperName(routine.name));
    // A routine the database lacks is createMissing's.
    if (found == stored.end() || sameBody(routine, found->second))
      continue;
    try {
      connection.executeDefinition(createOrAlterText(routine));
      replacing.replaced.emplace_back(routine.name);
    } catch (const DbError& error) {
      replacing.refused += std::string(routine.name) + ": " + error.engineText() + "\n";
    }
  }
  if (replacing.refused.empty())
    replacing.unmarked = writeRoutinesMark(connection, wanted);
  return replacing;
}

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
