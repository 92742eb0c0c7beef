#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

TEST_F(ClientNumberDrawTest, TheHighestNumberPlusOneInsideTheSavingTransaction) {
  const auto highest = outside_.queryValue("SELECT MAX(Id_Cliente) FROM CLIENTES");
  ASSERT_TRUE(highest);
  // Outside a transaction nothing would hold the number: none is drawn.
  EXPECT_EQ(drawClientNumber(db::ThreadConnection::get()), 0);
  ASSERT_EQ(data::TRANS_ABRIR(), 0);
  EXPECT_EQ(drawClientNumber(db::ThreadConnection::get()), std::stol(*highest) + 1);
  data::TRANS_CERRAR(1);
}

// Two desks saving at once: the second draws while the first's save is still
// open. It waits for that save and takes the next number at its first write,
// never the same one; a client typed with the drawn number meanwhile sends
// the draw past it.
TEST_F(ClientNumberDrawTest, OverlappingSavesTakeDistinctNumbersWithoutARefusedWrite) {
  const long long highest = std::stoll(outside_.queryValue("SELECT MAX(Id_Cliente) FROM CLIENTES").value());
  struct Desk {
    runtime::Long number = 0;
    int writes = 0;
  };
  const struct {
    const char* name;
    bool typedMeanwhile;  // a third desk stores the first drawn number as typed, uncommitted, before the first writes
  } cases[] = {{"two drawing desks", false}, {"a typed number in the way", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    outside_.execute("DELETE FROM CLIENTES WHERE Razon_Social = 'Concurrente'");
    Desk desks[2];
    std::atomic<bool> firstWritten{false};
    std::atomic<bool> typedIn{!c.typedMeanwhile};
    std::atomic<bool> firstTrying{false};
    std::thread typist;
    if (c.typedMeanwhile) {
      typist = std::thread([&] {
        db::Connection& connection = db::ThreadConnection::get();
        connection.begin();
        connection.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social) VALUES (?, 'Concurrente')",
                           {db::SqlValue::integer(highest + 1)});
        typedIn = true;
        // Committed only once the first desk has drawn the typed number, so
        // that a slow start of that desk cannot let it see the row first.
        while (!firstTrying) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        connection.commit();
        db::ThreadConnection::close();
      });
    }
    auto save = [&](int desk) {
      while (!typedIn || (desk == 1 && !firstWritten)) std::this_thread::yield();
      db::Connection& connection = db::ThreadConnection::get();
      ASSERT_EQ(data::TRANS_ABRIR(), 0);
      desks[desk].number = writeWithDrawnNumber(connection, [&](runtime::Long drawn) -> bool {
        ++desks[desk].writes;
        if (desk == 0) firstTrying = true;
        try {
          connection.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social) VALUES (?, 'Concurrente')",
                             {db::SqlValue::integer(drawn)});
        } catch (const std::exception&) {
          return false;
        }
        if (desk == 0) {
          // The second desk draws now, while this save is still open.
          firstWritten = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        return true;
      });
      EXPECT_EQ(data::TRANS_CERRAR(0), 0);
      db::ThreadConnection::close();
    };
    std::thread first(save, 0), second(save, 1);
    first.join();
    second.join();
    if (typist.joinable()) typist.join();
    const long long base = c.typedMeanwhile ? highest + 1 : highest;
    EXPECT_EQ(desks[0].number, base + 1);
    EXPECT_EQ(desks[1].number, base + 2);
    EXPECT_EQ(desks[1].writes, 1);
    EXPECT_EQ(desks[0].writes, c.typedMeanwhile ? 2 : 1);
    EXPECT_EQ(outside_.queryValue("SELECT COUNT(DISTINCT Id_Cliente) FROM CLIENTES WHERE Razon_Social = 'Concurrente'"),
              c.typedMeanwhile ? "3" : "2");
  }
}

}  // namespace
}  // namespace kantova::clients
