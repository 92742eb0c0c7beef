#include "platform/db/StatementLog.h"

#include <algorithm>

#include "platform/runtime/base/SecretMask.h"

namespace kantova::db {

void StatementLog::add(StatementLogEntry entry) {
  // A statement may carry a secret in its text or its values (a settings
  // row, a token column): the log keeps them masked.
  // The text sent is most often the caller's own: it is masked once.
  const bool sameText = entry.sentSql == entry.callerSql;
  entry.callerSql = runtime::SecretMask::mask(entry.callerSql);
  entry.sentSql = sameText ? entry.callerSql : runtime::SecretMask::mask(entry.sentSql);
  addWithMaskedTexts(std::move(entry));
}

void StatementLog::addWithMaskedTexts(StatementLogEntry entry) {
  for (std::string& param : entry.params)
    param = runtime::SecretMask::mask(param);
  if (!entry.errorText.empty())
    entry.errorText = runtime::SecretMask::mask(entry.errorText);
  std::lock_guard lock(mutex_);
  if (capacity_ == 0)
    return;
  while (entries_.size() >= capacity_)
    entries_.pop_front();
  entries_.push_back(std::move(entry));
}

void StatementLog::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

std::vector<StatementLogEntry> StatementLog::entries() const {
  std::lock_guard lock(mutex_);
  return {entries_.begin(), entries_.end()};
}

std::size_t StatementLog::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

bool StatementLog::containsCallerSql(const std::string& sql) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const StatementLogEntry& e) { return e.callerSql == sql; });
}

bool StatementLog::lastCallerSqlIs(std::string_view sql) const {
  std::lock_guard lock(mutex_);
  return !entries_.empty() && entries_.back().callerSql == sql;
}

}  // namespace kantova::db
