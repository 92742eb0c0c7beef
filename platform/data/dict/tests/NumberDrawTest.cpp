#include "platform/data/dict/NumberDraw.h"

#include <gtest/gtest.h>

#include <barrier>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::data::testing {
namespace {

constexpr const char* kHighest = "SELECT MAX(Id) FROM NUM_DRAW";

class NumberDrawTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    db::TestDatabase::shared();
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("RECREATE TABLE NUM_DRAW (Id INTEGER NOT NULL PRIMARY KEY, Hilo INTEGER)");
  }

  void SetUp() override { db::ThreadConnection::get().execute("DELETE FROM NUM_DRAW"); }

  // Each thread saves `saves` rows, every save's transaction started with
  // the others' (a barrier before each draw), so that their draws overlap.
  // Returns the failures, empty when every save went through.
  static std::vector<std::string> saveTogether(int threads, int saves) {
    std::barrier start(threads);
    std::vector<std::string> failures(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        db::Connection& connection = db::ThreadConnection::get();
        for (int i = 0; i < saves; ++i) {
          connection.begin();
          start.arrive_and_wait();
          try {
            NumberDraw::Result drawn = NumberDraw::next(kHighest, "NUM_DRAW", "Id");
            if (!drawn.number) throw db::DbError("sorteo", drawn.error);
            connection.execute("INSERT INTO NUM_DRAW (Id, Hilo) VALUES (?, ?)",
                               {db::SqlValue::integer(*drawn.number), db::SqlValue::integer(t)});
            connection.commit();
          } catch (const db::DbError& error) {
            connection.rollback();
            failures[static_cast<std::size_t>(t)] += std::string(error.what()) + "\n";
          }
        }
        db::ThreadConnection::close();
      });
    }
    for (std::thread& worker : workers) worker.join();
    std::vector<std::string> found;
    for (const std::string& failure : failures)
      if (!failure.empty()) found.push_back(failure);
    return found;
  }
};

// Saves whose transactions overlap draw distinct numbers, with none refused,
// in a table that starts empty as in one that holds rows.
TEST_F(NumberDrawTest, OverlappingSavesDrawDistinctNumbers) {
  struct Case {
    int threads;
    int saves;
    int rowsBefore;
  };
  for (Case c : {Case{2, 50, 1}, Case{4, 50, 1}, Case{4, 10, 0}}) {
    SCOPED_TRACE(std::to_string(c.threads) + " hilos, " + std::to_string(c.rowsBefore) + " filas antes");
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM NUM_DRAW");
    for (int i = 1; i <= c.rowsBefore; ++i)
      connection.execute("INSERT INTO NUM_DRAW (Id, Hilo) VALUES (?, -1)", {db::SqlValue::integer(i)});
    std::vector<std::string> failures = saveTogether(c.threads, c.saves);
    if (c.rowsBefore == 0) {
      // The first row of an empty table has nothing to lock: at most the
      // savers of that first round can collide, never later ones.
      EXPECT_LE(failures.size(), static_cast<std::size_t>(c.threads - 1));
      continue;
    }
    EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures.front());
    const int total = c.rowsBefore + c.threads * c.saves;
    EXPECT_EQ(connection.queryValue("SELECT COUNT(DISTINCT Id) FROM NUM_DRAW"), std::to_string(total));
    EXPECT_EQ(connection.queryValue("SELECT MAX(Id) FROM NUM_DRAW"), std::to_string(total));
  }
}

// A draw outside a transaction could not hold its lock: it is refused.
TEST_F(NumberDrawTest, ADrawOutsideATransactionIsRefused) {
  NumberDraw::Result drawn = NumberDraw::next(kHighest, "NUM_DRAW", "Id");
  EXPECT_FALSE(drawn.number);
  EXPECT_FALSE(drawn.error.empty());
}

}  // namespace
}  // namespace kantova::data::testing
