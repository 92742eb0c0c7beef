/*
 * Checks which items are listed for a voucher that was paid together with others, first through
 * PaymentItemRows alone and then through the Detalle_Items_Pago window. Each test builds its own
 * vouchers, products and applications in the database: invoices are tied to a receipt, and the
 * rows expected are the items of the other invoices tied to that same receipt. The row tests fill
 * the queue on the host thread and compare a sorted copy. The window tests drive the dialog
 * through user_ and take its response() before looking at what it left behind. The last test
 * renames a column to make the read fail, so it has to put the name back before it ends.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/operations/Detalle_Items_Pago.h"
#include "vouchers/operations/PaymentItemRows.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

// One listed row as the tests compare it: the item's voucher, its product
// and the state text.
struct Listed {
  runtime::Long idTrans;
  std::string product;
  std::string state;
  bool operator==(const Listed&) const = default;
  // The state takes no part in the order, though equality does compare it. Sorting therefore only
  // lines the rows up by voucher and product, and a wrong state still makes the comparison fail.
  bool operator<(const Listed& o) const { return std::tie(idTrans, product) < std::tie(o.idTrans, o.product); }
};

class PaymentItemsTest : public VoucherOperationTest {
 protected:
  // Gives the voucher one item line, always numbered 1, with quantity 1 and a final amount of 100.
  // Only the voucher and the product code vary, which is enough to tell whose line was listed.
  void addProduct(runtime::Long idTrans, const std::string& product) {
    db::ThreadConnection::get().execute(
        "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Descripcion_Producto, Cantidad, Imp_Final) "
        "VALUES (?, 1, ?, 'Producto', 1, 100)",
        {SqlValue::integer(idTrans), SqlValue::text(product)});
  }

  // The rows read for `idTrans` on thread 1, sorted (the statement gives no order).
  std::vector<Listed> rowsFor(runtime::Long idTrans) {
    std::vector<Listed> listed;
    // The lambda fills the local vector by reference, so the sort below relies on runOnHost having
    // finished the work when it returns.
    user_.runOnHost([&] {
      // Both files are open before fill() runs and are closed in the reverse order once the queue
      // has been copied.
      data::FileManager::of(dictionary::CBTES).open();
      data::FileManager::of(dictionary::CBTES_TIPOS).open();
      PaymentItemRows rows;
      // A failed fill is recorded but does not stop the lambda, so the two files are still closed.
      EXPECT_TRUE(rows.fill(idTrans));
      const runtime::Queue& q = rows.queue();
      // Queue records count from 1, so the loop includes records() itself. Column 14 holds the
      // voucher id, 2 the product and 8 the state text. Only the product is clipped; the state is
      // compared with its trailing blanks.
      for (std::size_t i = 1; i <= q.records(); ++i)
        listed.push_back({static_cast<runtime::Long>(q.cell(i, 14).toLong()),
                          std::string(runtime::clip(q.cell(i, 2).toText())),
                          q.cell(i, 8).toText()});
      data::FileManager::of(dictionary::CBTES_TIPOS).close();
      data::FileManager::of(dictionary::CBTES).close();
    });
    std::sort(listed.begin(), listed.end());
    return listed;
  }
};

// One arrangement of a given invoice, two sibling invoices and a receipt, with the rows it should
// produce. The siblings are created alike in every case, so stateText follows the state of the
// given invoice, not theirs.
struct ItemsCase {
  const char* name;
  bool settledTwice;
  runtime::Short state;  ///< The given invoice's state.
  bool fromReceipt;      ///< Opened for the settling receipt rather than the invoice.
  bool applied;          ///< Whether the receipt settles anything at all.
  int copies;            ///< How many times each sibling item is listed.
  const char* stateText;
};

TEST_F(PaymentItemsTest, TheItemsOfTheVouchersPaidTogetherAreListedOncePerApplicationPath) {
  // With two siblings, copies 1 means two rows and copies 2 means four. The voided case expects
  // "Anulado" with two trailing blanks, because the state text is not clipped. Opening for the
  // receipt gives nothing, since the receipt stands on the settling side of the applications and
  // is itself settled by nobody.
  const ItemsCase cases[] = {
      {"settled by a receipt that settled two more", false, 1, false, true, 1, "Facturado"},
      {"settled twice by the same receipt", true, 1, false, true, 2, "Facturado"},
      {"voided invoice", false, 3, false, true, 1, "Anulado  "},
      {"opened for the receipt", false, 1, true, true, 0, ""},
      {"settled by nobody", false, 1, false, false, 0, ""},
  };
  for (const ItemsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long given = addVoucher({.state = c.state});
    const runtime::Long first = addVoucher({});
    const runtime::Long second = addVoucher({});
    const runtime::Long receipt = addVoucher({.type = "RC"});
    // The given invoice and the receipt get a product too. If the statement listed either of them,
    // an extra row would appear and the comparison would fail.
    for (runtime::Long id : {given, first, second, receipt})
      addProduct(id, "P" + std::to_string(id));
    if (c.applied) {
      for (runtime::Long id : {given, first, second})
        addApplication(id, receipt, "100");
    }
    // A second application line, item 2, joins the same invoice to the same receipt. Each sibling
    // is then reached by two paths, so its item is expected twice.
    if (c.settledTwice)
      db::ThreadConnection::get().execute(
          "INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) VALUES (?, 2, ?, 1, 0, 50)",
          {SqlValue::integer(given), SqlValue::integer(receipt)});
    std::vector<Listed> expected;
    for (int n = 0; n < c.copies; ++n) {
      for (runtime::Long id : {first, second})
        expected.push_back({id, "P" + std::to_string(id), c.stateText});
    }
    // Sorted as rowsFor() sorts, because the vectors are compared position by position.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rowsFor(c.fromReceipt ? receipt : given), expected);
  }
}

// Only the sibling gets a product, so the single row must come from it and not from the voucher
// the window was opened for.
TEST_F(PaymentItemsTest, TheWindowShowsTheVoucherAndItsSiblingsAndKeepsTheStatementWithItsId) {
  const runtime::Long given = addVoucher({});
  const runtime::Long sibling = addVoucher({});
  const runtime::Long receipt = addVoucher({.type = "RC"});
  addProduct(sibling, "CUOTA");
  addApplication(given, receipt, "100");
  addApplication(sibling, receipt, "100");
  callWith(0, [given] { Detalle_Items_Pago(given); });
  user_.waitWindow("Detalle del Pago");
  // The entry shows the id through a picture, so the expected text is formatted the same way and
  // trimmed.
  EXPECT_EQ(user_.value("?CBT2:COMPROBANTE_NRO"),
            runtime::trim(runtime::Picture("@n-14").format(runtime::Value(static_cast<long long>(given)))));
  EXPECT_EQ(user_.value("?CBT2:ID_TIPO_CBTE"), "FA");
  // A fatal check, because the cells of row 1 are read next.
  ASSERT_EQ(user_.rows("?VENTAS"), 1);
  EXPECT_EQ(user_.cell(1, 3, "?VENTAS"), "CUOTA");
  EXPECT_EQ(user_.cell(1, 7, "?VENTAS"), std::to_string(sibling));
  user_.press("Ver Comprobante");
  EXPECT_FALSE(user_.closed());
  user_.press("&Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
  // The statement left in the global must carry the id as a number in its text. The search for '?'
  // makes sure no parameter mark remained.
  const std::string statement = data::GLO.FILTRO.get();
  EXPECT_NE(statement.find("a.id_trans = " + std::to_string(given) + " and r.id_trans = a.id_trans_d"),
            std::string::npos)
      << statement;
  EXPECT_EQ(statement.find('?'), std::string::npos) << statement;
}

TEST_F(PaymentItemsTest, ARefusedStatementIsToldNotShownAsAnEmptyList) {
  const runtime::Long given = addVoucher({});
  // With the column renamed, the statement that reads the items fails, which is the only fault
  // this test introduces.
  db::ThreadConnection::get().executeDefinition("ALTER TABLE CBTES_ITEMS ALTER COLUMN Porc_Iva TO Porc_Iva_Prueba");
  callWith(0, [given] { Detalle_Items_Pago(given); });
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_TRUE(failure.text.starts_with("Error al leer el detalle del pago.")) << failure.text;
  user_.answer("&Aceptar");
  // The window still opens after the error is answered, so it has to be closed before the call can
  // end.
  user_.waitWindow("Detalle del Pago");
  user_.press("&Salir");
  // Takes the end of the call before the table is altered again; its value does not matter here.
  response();
  // Later tests need the original column name. The EXPECT checks above do not leave the test body
  // when they fail, so a mismatch still reaches this line.
  db::ThreadConnection::get().executeDefinition("ALTER TABLE CBTES_ITEMS ALTER COLUMN Porc_Iva_Prueba TO Porc_Iva");
}

}  // namespace
}  // namespace kantova::vouchers::testing
