#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Key.h"
#include "platform/data/lib/Formulas.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"

namespace kantova::pickers::testing {
namespace {

using namespace kantova::clients;

// Every list order over the clients is total: each key ends in the client
// number, whatever it sorts by first.
TEST_F(PickerTest, EveryClientKeyEndsInTheClientNumber) {
  ClientesRecord record(CLIENTES);
  ASSERT_GE(record.keys().size(), 22u);
  for (const data::Key* key : record.keys()) {
    SCOPED_TRACE(key->name());
    ASSERT_FALSE(key->parts().empty());
    EXPECT_EQ(key->parts().back().field, &record.Id_Cliente);
  }
}

// The orders the pickers page through have an index, the collection address
// and the creation date included, and the client number a descending one
// for the next number.
TEST_F(PickerTest, TheClientOrdersHaveIndexes) {
  db::Connection& connection = db::ThreadConnection::get();
  auto count = [&](const std::string& where, const std::string& first) {
    return connection
        .queryValue(
            "SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
            "I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = 'CLIENTES' AND S.RDB$FIELD_POSITION = 0 "
            "AND "
            "UPPER(S.RDB$FIELD_NAME) = ? " +
                where,
            {db::SqlValue::text(first)})
        .value_or("0");
  };
  EXPECT_NE(count("AND I.RDB$INDEX_TYPE = 1", "ID_CLIENTE"), "0") << "descending client number";
  for (const char* first :
       {"DIRECCION_COB", "FECHA_ALTA", "RAZON_SOCIAL", "CREDENCIAL_NRO", "DOC_NRO"}) {
    SCOPED_TRACE(first);
    EXPECT_EQ(count("AND COALESCE(I.RDB$INDEX_TYPE, 0) = 0", first), "1");
  }
}

// A client with rows in a child table is not deleted, whatever asks.
TEST_F(PickerTest, AClientWithChildRowsIsNotDeleted) {
  const struct {
    runtime::Long client;
    const char* child;
  } cases[] = {{6, "CLIENTES_HD"}, {2, "CLIENTES_MAILS"}, {4, "CLIENTES_TITULARES"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.child);
    data::ErrorCode result = data::ErrorCode::NoError;
    std::string reason;
    const runtime::Long client = c.client;
    callWith(0, [&result, &reason, client] {
      data::FileManager& clients = data::FileManager::of(CLIENTES);
      ASSERT_EQ(clients.open(), data::ErrorCode::NoError);
      CLI.Id_Cliente.set(client);
      ASSERT_EQ(clients.fetch(CLI.PORID), data::ErrorCode::NoError);
      result = clients.deleteRecord();
      reason = clients.engineText();
      clients.close();
    });
    user_.waitReturn();
    EXPECT_NE(result, data::ErrorCode::NoError);
    EXPECT_EQ(reason, std::string("Existen registros relacionados en ") + c.child + ".");
  }
}

// The age the pickers and forms show of a birth date.
TEST_F(PickerTest, TheAgeOfABirthDate) {
  const runtime::Long at = runtime::dateFromYmd(2025, 3, 14);
  const struct {
    runtime::Long birth;
    const char* age;
  } cases[] = {
      {runtime::dateFromYmd(2000, 3, 14), "25"},  // the birthday is today
      {runtime::dateFromYmd(2000, 3, 15), "24"},  // tomorrow
      {runtime::dateFromYmd(2004, 2, 29), "21"},  // 29 February, reached on 1 March
      {0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.birth);
    EXPECT_EQ(data::FORMULA_EDAD(std::to_string(c.birth), std::to_string(at)), c.age);
  }
  const runtime::Long leapAt = runtime::dateFromYmd(2025, 2, 28);
  EXPECT_EQ(
      data::FORMULA_EDAD(std::to_string(runtime::dateFromYmd(2004, 2, 29)), std::to_string(leapAt)),
      "20");
}

}  // namespace
}  // namespace kantova::pickers::testing
