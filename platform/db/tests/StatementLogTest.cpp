#include "platform/db/StatementLog.h"

#include <gtest/gtest.h>

namespace kantova::db {
namespace {

TEST(StatementLogTest, KeepsTheNewestEntriesUpToItsCapacity) {
  StatementLog log(3);
  for (int i = 1; i <= 5; ++i)
    log.add({Engine::Firebird, "S" + std::to_string(i), "S" + std::to_string(i), {}, true, {}, -1});
  std::vector<StatementLogEntry> entries = log.entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries.front().callerSql, "S3");
  EXPECT_EQ(entries.back().callerSql, "S5");
  EXPECT_FALSE(log.containsCallerSql("S1"));
  log.clear();
  EXPECT_EQ(log.size(), 0u);
}

TEST(StatementLogTest, TellsWhetherTheNewestEntryIsAStatement) {
  StatementLog log(2);
  EXPECT_FALSE(log.lastCallerSqlIs(""));
  log.add({Engine::Firebird, "S1", "S1", {}, true, {}, -1});
  log.add({Engine::Firebird, "S2", "S2", {}, true, {}, -1});
  EXPECT_TRUE(log.lastCallerSqlIs("S2"));
  EXPECT_FALSE(log.lastCallerSqlIs("S1"));
  EXPECT_FALSE(log.lastCallerSqlIs("S"));
  log.add({Engine::Firebird, "S3", "S3", {}, true, {}, -1});
  EXPECT_TRUE(log.lastCallerSqlIs("S3"));
}

}  // namespace
}  // namespace kantova::db
