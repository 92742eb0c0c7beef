/*
 * Runs the client list's two searches against the demo database and compares the rows left in its
 * queue, order included, with what each search must find. The suite prepares data and parameters
 * once; each test opens a list of its own, searches, and reads a whole column of the queue as
 * text. Both tests end on the filter text left in the global FILTRO, which must hold placeholders
 * and no values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clients/variants/ClientLookAlikes.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::clients {
namespace {

class ClientLookAlikesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::prepareClientVariantsDatabase();
    testing::setVariantParameters();
  }
  void SetUp() override {
    data::GLO.MotorDB = std::string("FIREBIRD");
    // A failed open ends the test here, before its body searches a closed list; TearDown still
    // runs.
    ASSERT_EQ(list_.open(), 0);
  }
  void TearDown() override {
    list_.close();
    db::ThreadConnection::close();
  }

  std::vector<std::string> column(const char* field) {
    std::vector<std::string> values;
    // The name must be one of the queue's fields: the index is dereferenced without a test.
    const std::size_t index = *list_.queue().fieldIndex(field);
    // Rows count from 1, so records() is itself the last row; an empty queue gives an empty
    // vector.
    for (std::size_t row = 1; row <= list_.queue().records(); ++row)
      values.push_back(list_.queue().cell(row, index).toText());
    return values;
  }

  ClientLookAlikes list_;
};

using Names = std::vector<std::string>;

// The name search: bound values, wildcards kept, sorted by name and address.
TEST_F(ClientLookAlikesTest, NameSearchListsTheClientsWhoseNamesBeginAlike) {
  // An empty first name does not narrow the search, while a first name without a surname finds
  // nobody.
  const struct {
    const char* surname;
    const char* name;
    Names expected;
  } cases[] = {
      {"", "Juan", {}},
      {"Peralta", "", {"Peralta Hugo"}},
      {"Pereyra", "Ma", {"Pereyra Marta"}},
      {"Pereyra", "Ju", {"Pereyra Juan", "Pereyra Juan Carlos", "Pereyra Julián"}},
      {"O'Connor", "", {"O'Connor Brenda"}},
      {"Pe_eyra", "Marta", {"Pereyra Marta"}},
      {"%alta", "", {"Peralta Hugo"}},
      {"Nadie", "", {}},
  };
  for (const auto& one : cases) {
    ASSERT_EQ(list_.searchByName(one.surname, one.name), 0) << one.surname;
    EXPECT_EQ(column("Ape_Nom"), one.expected) << one.surname << " " << one.name;
  }
  // The condition stays for the data library's query object, without values.
  EXPECT_EQ(data::GLO.FILTRO.get(), "Apellido LIKE(?)");
}

// The address search: the street's clients from the door number up, sorted
// by address, each address rebuilt from the street.
TEST_F(ClientLookAlikesTest, AddressSearchListsTheStreetFromTheDoorNumberUp) {
  ASSERT_EQ(list_.searchByStreet(1, 0), 0);
  EXPECT_EQ(column("Ape_Nom"), (Names{"Paz Elena", "Pereyra Marta", "Pereyra Juan"}));
  // The address sorts as text, so door 1020 comes before 845.
  EXPECT_EQ(column("Dir"), (Names{"Calle 7 0", "Calle 7 1020 B", "Calle 7 845"}));
  EXPECT_EQ(column("Nro"), (Names{"0", "1020", "845"}));
  ASSERT_EQ(list_.searchByStreet(1, 845), 0);
  // The door number compares as a number, bound included: from 845 on, 845 and 1020 stay and 0
  // drops out.
  EXPECT_EQ(column("Ape_Nom"), (Names{"Pereyra Marta", "Pereyra Juan"}));
  ASSERT_EQ(list_.searchByStreet(99, 0), 0);
  EXPECT_TRUE(column("Ape_Nom").empty());
  EXPECT_EQ(data::GLO.FILTRO.get(), "Id_Calle = ? AND Nro >= ?");
}

}  // namespace
}  // namespace kantova::clients
