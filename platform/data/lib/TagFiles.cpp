#include "platform/data/lib/TagFiles.h"

#include <exception>
#include <map>
#include <utility>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

using runtime::Byte;
using runtime::Long;

constexpr std::size_t kKeyWidth = 100;
constexpr std::size_t kTextWidth = 255;

thread_local std::string lastError;

// The statements of one tag file. Values always travel as bound parameters.
struct TagTable {
  const char* table;
  const char* keyColumn;
};

constexpr TagTable kNumbers{"TAGFILE_", "PUNTERO"};
constexpr TagTable kTexts{"TAGFILEPOS_", "POSICION"};

std::string owner(const TagTable& t) {
  return std::string(" FROM ") + t.table + " WHERE TIPO = ? AND ID_USUARIO = ?";
}

db::SqlParams ownerParams(Long kind) {
  return {db::SqlValue::integer(kind), db::SqlValue::integer(Security.userId())};
}

db::SqlParams keyParams(Long kind, const db::SqlValue& key) {
  db::SqlParams params = ownerParams(kind);
  params.push_back(key);
  return params;
}

db::SqlValue numberKey(Long key) { return db::SqlValue::integer(key); }
db::SqlValue textKey(std::string_view key) {
  return db::SqlValue::text(std::string(runtime::clipTo(runtime::clip(key), kKeyWidth)));
}

// Runs one operation on the thread's connection; a refusal is kept for the
// caller and answered with `failed`.
template <class Result, class Operation>
Result guarded(Result failed, Operation operation) {
  try {
    Result result = operation(db::ThreadConnection::get());
    lastError.clear();
    return result;
  } catch (const std::exception& error) {
    lastError = engineTextOf(error);
    return failed;
  }
}

bool marked(db::Connection& connection, const TagTable& t, Long kind, const db::SqlValue& key) {
  const std::string sql = "SELECT COUNT(*)" + owner(t) + " AND " + t.keyColumn + " = ?";
  return connection.queryValue(sql, keyParams(kind, key)).value_or("0") != "0";
}

void insertMark(db::Connection& connection, const TagTable& t, Long kind, const db::SqlValue& key,
                std::string_view text) {
  const std::string sql = std::string("INSERT INTO ") + t.table + " (TIPO, ID_USUARIO, " + t.keyColumn +
                          ", TEXTO) VALUES (?, ?, ?, ?)";
  db::SqlParams params = keyParams(kind, key);
  params.push_back(db::SqlValue::text(std::string(runtime::clipTo(text, kTextWidth))));
  connection.execute(sql, params);
}

void deleteMark(db::Connection& connection, const TagTable& t, Long kind, const db::SqlValue& key) {
  connection.execute(std::string("DELETE FROM ") + t.table + " WHERE TIPO = ? AND ID_USUARIO = ? AND " + t.keyColumn +
                         " = ?",
                     keyParams(kind, key));
}

Byte clearSet(const TagTable& t, Long kind) {
  return guarded<Byte>(1, [&](db::Connection& c) -> Byte {
    c.execute(std::string("DELETE FROM ") + t.table + " WHERE TIPO = ? AND ID_USUARIO = ?", ownerParams(kind));
    return 0;
  });
}

Byte setMark(const TagTable& t, Long kind, const db::SqlValue& key, std::string_view text) {
  return guarded<Byte>(1, [&](db::Connection& c) -> Byte {
    if (marked(c, t, kind, key)) return 0;
    insertMark(c, t, kind, key, text);
    return 0;
  });
}

Byte clearMark(const TagTable& t, Long kind, const db::SqlValue& key) {
  return guarded<Byte>(1, [&](db::Connection& c) -> Byte {
    deleteMark(c, t, kind, key);
    return 0;
  });
}

Byte flipMark(const TagTable& t, Long kind, const db::SqlValue& key, std::string_view text) {
  return guarded<Byte>(1, [&](db::Connection& c) -> Byte {
    if (marked(c, t, kind, key)) {
      deleteMark(c, t, kind, key);
      return 0;
    }
    insertMark(c, t, kind, key, text);
    return 0;
  });
}

Byte isMarked(const TagTable& t, Long kind, const db::SqlValue& key) {
  return guarded<Byte>(0, [&](db::Connection& c) -> Byte { return marked(c, t, kind, key) ? 1 : 0; });
}

Long countMarks(const TagTable& t, Long kind) {
  return guarded<Long>(0, [&](db::Connection& c) -> Long {
    return static_cast<Long>(runtime::integerFromText(c.queryValue("SELECT COUNT(*)" + owner(t), ownerParams(kind)).value_or("0")));
  });
}

// The first key of the set, or the first after `after` when given.
std::optional<std::string> firstKey(const TagTable& t, Long kind, const std::optional<db::SqlValue>& after) {
  return guarded<std::optional<std::string>>(std::nullopt, [&](db::Connection& c) -> std::optional<std::string> {
    std::string sql = std::string("SELECT TOP 1 ") + t.keyColumn + owner(t);
    db::SqlParams params = ownerParams(kind);
    if (after) {
      sql += std::string(" AND ") + t.keyColumn + " > ?";
      params.push_back(*after);
    }
    sql += std::string(" ORDER BY ") + t.keyColumn;
    return c.queryValue(sql, params);
  });
}

// Where this thread's walk of a kind stands in one tag file: the last key
// returned, or past the end.
struct Walk {
  bool ended = false;
  db::SqlValue last;
};

std::map<Long, Walk>& walks(const TagTable& t) {
  thread_local std::map<Long, Walk> numbers;
  thread_local std::map<Long, Walk> texts;
  return &t == &kNumbers ? numbers : texts;
}

std::optional<std::string> walkFirst(const TagTable& t, Long kind, db::SqlValue (*asKey)(const std::string&)) {
  std::optional<std::string> key = firstKey(t, kind, std::nullopt);
  Walk& walk = walks(t)[kind];
  walk.ended = !key.has_value();
  if (key) walk.last = asKey(*key);
  return key;
}

std::optional<std::string> walkNext(const TagTable& t, Long kind, db::SqlValue (*asKey)(const std::string&)) {
  auto& perKind = walks(t);
  auto walk = perKind.find(kind);
  if (walk == perKind.end()) return walkFirst(t, kind, asKey);
  if (walk->second.ended) return std::nullopt;
  std::optional<std::string> key = firstKey(t, kind, walk->second.last);
  walk->second.ended = !key.has_value();
  if (key) walk->second.last = asKey(*key);
  return key;
}

db::SqlValue numberFromText(const std::string& text) { return db::SqlValue::integer(runtime::integerFromText(text)); }
db::SqlValue textFromText(const std::string& text) { return db::SqlValue::text(text); }

Long asNumber(const std::optional<std::string>& key) {
  return key ? static_cast<Long>(runtime::integerFromText(*key)) : 0;
}

}  // namespace

Byte NEWTAG_(Long kind, std::optional<Byte>) { return clearSet(kNumbers, kind); }
Byte SETTAG_(Long kind, Long key, std::string_view text) { return setMark(kNumbers, kind, numberKey(key), text); }
Byte CLRTAG_(Long kind, Long key) { return clearMark(kNumbers, kind, numberKey(key)); }
Byte RVSTAG_(Long kind, Long key, std::string_view text) { return flipMark(kNumbers, kind, numberKey(key), text); }
Byte GETTAG_(Long kind, Long key) { return isMarked(kNumbers, kind, numberKey(key)); }
Long FSTTAG_(Long kind) { return asNumber(walkFirst(kNumbers, kind, numberFromText)); }
Long NXTTAG_(Long kind) { return asNumber(walkNext(kNumbers, kind, numberFromText)); }
Long CNTTAG_(Long kind) { return countMarks(kNumbers, kind); }

Byte NEWTAGPOS_(Long kind, std::optional<Byte>) { return clearSet(kTexts, kind); }
Byte SETTAGPOS_(Long kind, std::string_view key, std::string_view text) { return setMark(kTexts, kind, textKey(key), text); }
Byte CLRTAGPOS_(Long kind, std::string_view key) { return clearMark(kTexts, kind, textKey(key)); }
Byte RVSTAGPOS_(Long kind, std::string_view key, std::string_view text) {
  return flipMark(kTexts, kind, textKey(key), text);
}
Byte GETTAGPOS_(Long kind, std::string_view key) { return isMarked(kTexts, kind, textKey(key)); }
std::string FSTTAGPOS_(Long kind) { return walkFirst(kTexts, kind, textFromText).value_or(std::string()); }
std::string NXTTAGPOS_(Long kind) { return walkNext(kTexts, kind, textFromText).value_or(std::string()); }
Long CNTTAGPOS_(Long kind) { return countMarks(kTexts, kind); }

std::string lastTagFileError() { return lastError; }

}  // namespace kantova::data
