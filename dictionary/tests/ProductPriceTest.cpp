/*
 * Checks PRODUC_PRECIO, the lookup of a product's price in a price list on a given day, against a
 * real database. The fixture registers the product tables, creates them and loads their rows once;
 * the first test runs a table of lookups over those rows, and the second makes the query itself
 * fail. Both tests share the one table, so whatever a test alters there it has to put back.
 */
#include <gtest/gtest.h>

#include "dictionary/products/ProductsDictionary.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/ProductPrice.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"

namespace kantova::data {
namespace {

using runtime::Decimal;

class ProductPriceTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    dictionary::registerProductsDictionary();
    db::Connection connection = db::TestDatabase::shared().connect();
    SchemaCreator::createAll(connection);
    dictionary::loadProductsDictionaryDemoData(connection);
    // A price that ended, and one in dollars.
    connection.execute("INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, Precio, "
                       "Fecha_Desde_D, Fecha_Hasta_D) VALUES (3, 'CUOTA_SOCIAL', 'PES', 9000, NULL, '2025-12-31')");
    // With neither date set, the period cannot rule this row out: the lookup in PES below must
    // answer 2 because of the currency alone.
    connection.execute("INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Producto, Id_Moneda, Precio, "
                       "Fecha_Desde_D, Fecha_Hasta_D) VALUES (3, 'PILETA', 'USD', 12.5, NULL, NULL)");
  }
  void TearDown() override { db::ThreadConnection::close(); }
};

TEST_F(ProductPriceTest, PriceOfAProductInAListOnADay) {
  const runtime::Long march = runtime::dateFromYmd(2026, 3, 15);
  const runtime::Long february = runtime::dateFromYmd(2026, 2, 15);
  const runtime::Long january2026 = runtime::dateFromYmd(2026, 1, 10);
  const struct {
    const char* what;
    const char* product;
    runtime::Long list;
    runtime::Long date;
    const char* currency;
    int answer;
    const char* price;
  } cases[] = {
      {"found", "CUOTA_SOCIAL", 1, march, "PES", 0, "15000"},
      {"found, decimals kept", "PILETA", 1, march, "PES", 0, "6500.5"},
      {"found, trailing blanks in the code and currency", "GIMNASIO  ", 1, march, "PES ", 0, "8000"},
      {"a row at 0: free, not a failure", "GIMNASIO", 2, march, "PES", 0, "0"},
      {"no row in the list: no price", "PILETA", 2, march, "PES", 0, "0"},
      {"unknown product: no price", "NO_EXISTE", 1, march, "PES", 0, "0"},
      {"before the price took effect: no price", "CUOTA_SOCIAL", 2, february, "PES", 0, "0"},
      {"after the price ended: no price", "CUOTA_SOCIAL", 3, january2026, "PES", 0, "0"},
      {"a quote in the code is a value, never part of the statement", "X' OR ''='", 1, march, "PES", 0, "0"},
      {"in another currency: not converted, a failure", "PILETA", 3, march, "PES", 2, "0"},
  };
  for (const auto& c : cases) {
    // The 99 shows whether the call wrote the price: a case that expects 0 would fail if it were
    // left alone. The percentage must come back as the 10 it went in with. Answer 0 with price 0
    // stands for a free product and for a missing price alike.
    Decimal price = Decimal::fromText("99");
    Decimal percentage = Decimal::fromText("10");
    EXPECT_EQ(PRODUC_PRECIO(c.product, 501, c.list, 0, c.date, c.currency, price, percentage, 1), c.answer) << c.what;
    EXPECT_EQ(price, Decimal::fromText(c.price)) << c.what << ": " << price.toText();
    EXPECT_EQ(percentage, Decimal::fromText("10")) << c.what;
  }
}

TEST_F(ProductPriceTest, AFailedQueryIsNotAFreeProduct) {
  db::Connection connection = db::TestDatabase::shared().connect();
  // Without its Precio column the price query cannot run, though the table and its rows stay.
  connection.execute("ALTER TABLE PROD_LISTAS_PRECIOS_ITEMS ALTER COLUMN Precio TO Precio_Movido");
  Decimal price = Decimal::fromText("99");
  Decimal percentage;
  EXPECT_NE(PRODUC_PRECIO("CUOTA_SOCIAL", 501, 1, 0, runtime::dateFromYmd(2026, 3, 15), "PES", price, percentage), 0);
  EXPECT_EQ(price, Decimal());
  // The thread's connection goes first, so nothing it holds open on the table can block the rename
  // back. The checks above are EXPECT, not ASSERT, so a failed one still reaches this point.
  db::ThreadConnection::close();
  connection.execute("ALTER TABLE PROD_LISTAS_PRECIOS_ITEMS ALTER COLUMN Precio_Movido TO Precio");
}

}  // namespace
}  // namespace kantova::data
