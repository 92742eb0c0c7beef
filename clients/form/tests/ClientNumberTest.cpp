#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "clients/form/ClientNumber.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::clients {
namespace {

TEST(ClientNumberTest, TheTypedNumberOldCodeOrDocumentGiveTheNumberOnlyWhenItIsPossible) {
  const struct {
    runtime::Long automatic;
    runtime::Long typed;
    const char* oldCode;
    const char* document;
    runtime::Long expected;  // 0: drawn as the highest plus one
  } cases[] = {
      {1, 0, "", "0", 0},                    // automatic numbering
      {1, 500, "77", "20123456", 0},         // automatic wins over everything typed
      {0, 500, "77", "20123456", 500},       // a typed number stands
      {0, 0, "77", "20123456", 77},          // else the old code
      {0, 0, "  88 ", "0", 88},              // blanks around the code are no letters
      {0, 0, "", "20123456", 20123456},      // else the document
      {0, 0, "", "0", 0},                    // no document: drawn, never 0
      {0, 0, "A-102", "20123456", 0},        // a code with letters: drawn, never 0
      {0, 0, "1", "0", 0},                   // 1 is the final consumer's
      {0, 0, "", "20301112225", 0},          // an 11-digit document overflows
      {0, 0, "2147483647", "0", 2147483647}, // the largest number that fits
      {0, 0, "2147483648", "0", 0},
      {0, -5, "", "0", 0},                   // a negative typed number
  };
  for (const auto& c : cases) {
    ClientNumberSource source{c.automatic, c.typed, c.oldCode, runtime::Decimal::fromText(c.document)};
    EXPECT_EQ(derivedClientNumber(source), c.expected)
        << c.automatic << " " << c.typed << " '" << c.oldCode << "' " << c.document;
  }
}

class ClientNumberDrawTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { testing::prepareClientFormDatabase(); }
  void TearDown() override {
    db::ThreadConnection::close();
    outside_.execute("DELETE FROM CLIENTES WHERE Razon_Social = 'Concurrente'");
  }
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

TEST_F(ClientNumberDrawTest, TheHighestNumberPlusOne) {
  const auto highest = outside_.queryValue("SELECT MAX(Id_Cliente) FROM CLIENTES");
  ASSERT_TRUE(highest);
  EXPECT_EQ(drawClientNumber(db::ThreadConnection::get()), std::stol(*highest) + 1);
}

// Two forms saving at once: each draws inside its transaction and writes; the
// second writer of one number fails on the key, draws again and gets the next.
TEST_F(ClientNumberDrawTest, TwoThreadsInsertingAtOnceGetTwoNumbers) {
  std::atomic<int> written{0};
  std::set<runtime::Long> numbers;
  std::mutex mutex;
  auto save = [&] {
    db::Connection& connection = db::ThreadConnection::get();
    ASSERT_EQ(data::TRANS_ABRIR(), 0);
    try {
      const runtime::Long number = writeWithDrawnNumber(connection, [&](runtime::Long drawn) -> bool {
        // Both threads have drawn the same number before either writes.
        written++;
        while (written < 2) std::this_thread::yield();
        try {
          connection.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social) VALUES (?, 'Concurrente')",
                             {db::SqlValue::integer(drawn)});
          return true;
        } catch (const std::exception&) {
          return false;
        }
      });
      EXPECT_NE(number, 0);
      if (data::TRANS_CERRAR(0) == 0) {
        std::lock_guard lock(mutex);
        numbers.insert(number);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      data::rollbackThreadTransaction();
    }
    db::ThreadConnection::close();
  };
  std::thread first(save), second(save);
  first.join();
  second.join();
  EXPECT_EQ(numbers.size(), 2u);
}

}  // namespace
}  // namespace kantova::clients
