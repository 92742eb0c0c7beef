/*
 * Opens the window of Lotes_Tarjetas_Socios for one client at a time and checks its header, its
 * rows, the SQL it sends and the response it leaves. Both tests start it through callWith, wait
 * for the caption, read cells by row and column counted from 1, and leave with "Salir". They
 * insert nothing themselves, so the expected clients and batches must already be in the database.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/lib/RequestProtocol.h"
#include "treasury/Lotes_Tarjetas_Socios.h"
#include "treasury/tests/TreasuryFixture.h"

namespace kantova::treasury::testing {
namespace {

constexpr const char* kCardBatchTestCaption = "Detalles de Envío de  Lotes de Tarjetas de Crédito";

class CardBatchTest : public TreasuryTest {};

// Client 4 has client 3 as its referenced client, client 2 none, client 999
// does not exist. The header names the client given whatever the rows read
// into CLI; the client numbers are bound.
TEST_F(CardBatchTest, TheItemsOfTheClientAndItsReferencedClient) {
  const struct {
    runtime::Long client;
    const char* condition;
    std::vector<std::string> values;
    const char* name;
    std::vector<std::string> items;  // batch/item
  } cases[] = {
      {4, "A.Id_Cliente = ? OR A.Id_Cliente = ?", {"4", "3"}, "Gómez Laura", {"1/1", "1/3", "2/1"}},
      {2, "A.Id_Cliente = ?", {"2"}, "Distribuidora del Plata S.A.", {"1/2", "2/2"}},
      {999, "A.Id_Cliente = ?", {"999"}, "", {}},
  };
  for (const auto& c : cases) {
    // The condition for client 2 is also contained in the longer one for client 4, so statements
    // of an earlier case must not remain.
    clearStatements();
    callWith(data::RequestCompleted, [client = c.client] { Lotes_Tarjetas_Socios(client); });
    user_.waitWindow(kCardBatchTestCaption);
    EXPECT_EQ(user_.value("?Loc:Razon_Social"), c.name) << c.client;
    EXPECT_EQ(user_.value("?Loc:IdSocio"), std::to_string(c.client));
    Rows items;
    for (int row = 1; row <= user_.rows(); ++row) items.push_back(user_.cell(row, 1) + "/" + user_.cell(row, 4));
    // Sorted because the test fixes which items are shown, not their order.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, c.items) << c.client;
    bool bound = false;
    for (const std::string& sql : statements("VAL_TARJETAS_LOTES_ITEMS")) {
      if (sql.find(c.condition) == std::string::npos) continue;
      std::string values;
      for (const std::string& value : c.values) values += "|" + value;
      // Bound values follow the SQL text, each after a bar: client 4 needs a statement ending in
      // "|4|3". One match is enough.
      bound = bound || sql.ends_with(values);
    }
    EXPECT_TRUE(bound) << c.client;
    user_.press("Salir");
    response();
  }
}

TEST_F(CardBatchTest, EachRowShowsItsVoucherAndTheCompanysAnswer) {
  callWith(data::RequestCompleted, [] { Lotes_Tarjetas_Socios(2); });
  user_.waitWindow(kCardBatchTestCaption);
  // Stops here on a wrong count, since the cells of row 1 are read next.
  ASSERT_EQ(user_.rows(), 2);
  EXPECT_EQ(user_.cell(1, 2), "VISA-BCO");
  EXPECT_EQ(user_.cell(1, 3), "Visa Banco Nación");
  EXPECT_EQ(user_.cell(1, 7).size() <= 20u, true);
  EXPECT_FALSE(user_.cell(1, 7).empty());
  EXPECT_EQ(user_.cell(1, 11), "R");
  EXPECT_EQ(user_.cell(1, 12), "Rechazado: fondos insuficientes");
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
}

}  // namespace
}  // namespace kantova::treasury::testing
