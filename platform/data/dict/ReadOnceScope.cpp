#include "platform/data/dict/ReadOnceScope.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/db/Connection.h"

namespace kantova::data {

namespace {

struct Remembered {
  db::SqlParams params;
  std::vector<db::SqlRow> rows;
};

// What the thread's open scopes remember, by statement text.
struct Memory {
  int depth = 0;
  /// The connection's change stamp the reads were made under.
  std::uint64_t stamp = 0;
  std::unordered_map<std::string, std::vector<Remembered>> reads;
  std::size_t count = 0;
  std::size_t answered = 0;

  void clear() {
    reads.clear();
    count = 0;
  }
  // Forgets everything read before the connection's last change.
  void follow(const db::Connection& connection) {
    const std::uint64_t now = connection.changeStamp();
    if (now == stamp) return;
    clear();
    stamp = now;
  }
};

// A long list's rows may each look up a few codes: past this many reads the
// memory starts again rather than grow without end.
constexpr std::size_t kMostRemembered = 4096;

thread_local Memory memory;

}  // namespace

ReadOnceScope::ReadOnceScope() { ++memory.depth; }

ReadOnceScope::~ReadOnceScope() {
  if (--memory.depth == 0) memory.clear();
}

bool ReadOnceScope::active() { return memory.depth > 0; }

std::optional<std::vector<db::SqlRow>> ReadOnceScope::recall(const db::Connection& connection, const std::string& sql,
                                                             const db::SqlParams& params) {
  if (memory.depth == 0) return std::nullopt;
  memory.follow(connection);
  const auto found = memory.reads.find(sql);
  if (found == memory.reads.end()) return std::nullopt;
  for (const Remembered& read : found->second)
    if (read.params == params) {
      ++memory.answered;
      return read.rows;
    }
  return std::nullopt;
}

void ReadOnceScope::remember(const db::Connection& connection, const std::string& sql, const db::SqlParams& params,
                             const std::vector<db::SqlRow>& rows) {
  if (memory.depth == 0) return;
  memory.follow(connection);
  if (memory.count >= kMostRemembered) memory.clear();
  std::vector<Remembered>& same = memory.reads[sql];
  for (Remembered& read : same)
    if (read.params == params) {
      read.rows = rows;
      return;
    }
  same.push_back({params, rows});
  ++memory.count;
}

std::size_t ReadOnceScope::answeredOnThread() { return memory.answered; }

}  // namespace kantova::data
