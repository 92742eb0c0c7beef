#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/Key.h"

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

}  // namespace
}  // namespace kantova::pickers::testing
