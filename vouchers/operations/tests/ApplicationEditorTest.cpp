/*
 * Drives the voucher application window the way a person would, through user_, and checks both
 * what the window shows and what reaches CBTES, CBTES_APLICA and CLIENTES_CTACTE. A test builds
 * its vouchers with addReceiptCase, opens the window, types, drops or presses, and then reads the
 * tables back with SQL of its own rather than trusting the screen. Two panels are exercised,
 * origin (CBT, saved with F10) and destination (CBT2, saved with F11), along with three lists that
 * follow whichever filter was applied last. Much of the checking concerns what must not be
 * written: after a failed read, a refused id or a view-only opening, the rows have to stay as they
 * were.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "vouchers/operations/Cbtes_Aplica.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

/// A transaction id as the @n-14 and @n14 pictures show it: "5,001".
std::string shown(runtime::Long id) {
  // Commas go in from the right, so an insertion never shifts a position still to be visited:
  // "1234567" gets one at 4, giving "1234,567", then one at 1, giving "1,234,567". The loop stops
  // before position 0, so "500" gets no leading comma. It expects an id that is not negative,
  // because a minus sign would be counted as a digit.
  std::string digits = std::to_string(id);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Adds to the voucher fixture the opening and closing of the window, and direct reads of the
// tables that bypass it.
class ApplicationEditorTest : public VoucherOperationTest {
 protected:
  // Origin is the text argument of the procedure and request is the mode it is called in, 0 unless
  // a test says otherwise. The lambda holds its own copy of the text, so it does not depend on the
  // caller's string. This helper goes straight to waiting for the window, so a call that shows a
  // message first has to be made by hand.
  void open(const std::string& origin = {}, runtime::Byte request = 0) {
    callWith(request, [origin] { Cbtes_Aplica(origin); });
    user_.waitWindow("Aplicación");
  }

  // Waiting for the return matters: the loops below open the window again, and the tables are read
  // once the call has ended.
  void close() {
    user_.key("Esc");
    user_.waitReturn();
  }

  // The column is pasted into the SQL, so a test can pass an expression such as a CAST that fixes
  // the number of decimals; the id is bound as a parameter. An absent row reads as "", which is
  // how a test proves that no voucher was created.
  std::string stored(runtime::Long idTrans, const char* column) {
    const db::SqlCell value = db::ThreadConnection::get().queryValue(
        std::string("SELECT ") + column + " FROM CBTES WHERE Id_Trans = ?", {SqlValue::integer(idTrans)});
    return value ? *value : std::string();
  }

  // An application is found by its pair of ids: Id_Trans is the voucher being settled and
  // Id_Trans_D the one that settles it. The result is "" once the row is gone.
  std::string amount(runtime::Long settled, runtime::Long settling) {
    const db::SqlCell value = db::ThreadConnection::get().queryValue(
        "SELECT CAST(Importe AS NUMERIC(18,2)) FROM CBTES_APLICA WHERE Id_Trans = ? AND Id_Trans_D = ?",
        {SqlValue::integer(settled), SqlValue::integer(settling)});
    return value ? *value : std::string();
  }

  /// The first column of a list, top to bottom.
  std::vector<std::string> firstColumn(const char* list) {
    // List rows count from 1, so an empty list gives an empty vector.
    std::vector<std::string> cells;
    for (int row = 1; row <= user_.rows(list); ++row)
      cells.push_back(user_.cell(row, 1, list));
    return cells;
  }
};

TEST_F(ApplicationEditorTest, OpensWithTheOriginShownAndEveryListUnfiltered) {
  const ReceiptCase c = addReceiptCase();
  open(std::to_string(c.first));
  // Expected ids come in two forms: this entry and the second list group the digits, so they are
  // compared through shown(), while the first list prints them plain.
  EXPECT_EQ(user_.value("?LOC:ORIGEN"), shown(c.first));
  EXPECT_EQ(user_.value("?CBT:IMP_TOTAL"), "0.00") << "nothing is read until the user acts";
  // Older rows come first in key order: the lists show whole tables.
  EXPECT_LT(std::stol(user_.cell(1, 1, "?Browse:1")), c.first);
  EXPECT_LT(std::stol(user_.cell(1, 1, "?Browse:2")), c.first);
  EXPECT_TRUE(user_.messages().empty());
  // Each list is a framed list: the frame's colour and a page of rows read
  // from its view.
  const runtime::WindowSnapshot opened = user_.current();
  for (const char* list : {"?Browse:1", "?Browse:2", "?Browse:3"}) {
    ASSERT_NE(opened.find(list), nullptr) << list;
    EXPECT_TRUE(opened.find(list)->background.has_value()) << list;
    EXPECT_TRUE(opened.find(list)->paged) << list;
  }

  // Accepting the entry loads the voucher and filters to it.
  user_.type("?LOC:ORIGEN", std::to_string(c.first));
  EXPECT_EQ(user_.value("?CBT:IMP_TOTAL"), "3,000.00");
  // The same id appears twice because two vouchers settle this one, the receipt and the
  // difference; the third column tells the two rows apart.
  EXPECT_EQ(firstColumn("?Browse:1"), (std::vector<std::string>{std::to_string(c.first), std::to_string(c.first)}));
  EXPECT_EQ(user_.cell(1, 3, "?Browse:1"), std::to_string(c.receipt));
  EXPECT_EQ(user_.cell(2, 3, "?Browse:1"), std::to_string(c.difference));
  EXPECT_EQ(firstColumn("?Browse:2"), std::vector<std::string>{shown(c.first)});
  EXPECT_EQ(user_.rows("?Browse:3"), 0);
  close();
}

TEST_F(ApplicationEditorTest, DestinationFiltersTheApplicationsArrivingAtItAndOriginZeroFiltersToNothing) {
  const ReceiptCase c = addReceiptCase();
  open();
  user_.type("?LOC:ORIGEN", std::to_string(c.first));
  user_.type("?LOC:DESTINO", std::to_string(c.receipt));
  EXPECT_EQ(user_.value("?CBT2:IMP_TOTAL"), "4,500.00");
  EXPECT_EQ(user_.value("?CBT:IMP_TOTAL"), "3,000.00");
  // The destination was accepted last, so its filter replaces the origin's: the list now holds
  // both vouchers that the receipt settles, including one that is not the origin. The origin panel
  // keeps its 3,000.00 all the same.
  EXPECT_EQ(firstColumn("?Browse:1"), (std::vector<std::string>{std::to_string(c.first), std::to_string(c.second)}));
  EXPECT_EQ(firstColumn("?Browse:2"), std::vector<std::string>{shown(c.receipt)});

  // "Filtrar x Destino" takes what the entry shows.
  user_.type("?LOC:DESTINO", std::to_string(c.difference));
  // The difference settles just the first voucher, so one row is left of the two.
  EXPECT_EQ(firstColumn("?Browse:1"), std::vector<std::string>{std::to_string(c.first)});

  // An origin of 0 reads nothing: the panel stays, every list is empty.
  user_.type("?LOC:ORIGEN", "0");
  EXPECT_EQ(user_.value("?CBT:IMP_TOTAL"), "3,000.00");
  // The button applies the entry as it stands. With 0 in it the lists are emptied, not returned to
  // the whole tables they show on opening.
  user_.press("Filtrar x Origen");
  EXPECT_EQ(user_.rows("?Browse:1"), 0);
  EXPECT_EQ(user_.rows("?Browse:2"), 0);
  EXPECT_EQ(user_.rows("?Browse:3"), 0);
  EXPECT_TRUE(user_.messages().empty());
  close();
}

TEST_F(ApplicationEditorTest, EachSaveWritesWhatWasTypedOnItsOwnVoucher) {
  const ReceiptCase c = addReceiptCase();
  open();
  user_.type("?LOC:ORIGEN", std::to_string(c.first));
  user_.type("?LOC:DESTINO", std::to_string(c.receipt));
  user_.type("?CBT:SALDO", "123.45");
  user_.type("?CBT:ID_ESTADO_CBTE", "4");
  // Typed before the first save on purpose: this 10 is pending on the other panel while F10 runs,
  // so a save that wrote both panels would show up in the receipt's balance.
  user_.type("?CBT2:SALDO", "10");
  user_.press("[F10] - Grabar");
  EXPECT_EQ(stored(c.first, "CAST(Saldo AS NUMERIC(18,2))"), "123.45");
  EXPECT_EQ(stored(c.first, "Id_Estado_Cbte"), "4");
  EXPECT_EQ(stored(c.receipt, "CAST(Saldo AS NUMERIC(18,2))"), "0.00") << "only the origin is saved";

  // F11 saves the destination, as its button does.
  user_.key("F11");
  EXPECT_EQ(stored(c.receipt, "CAST(Saldo AS NUMERIC(18,2))"), "10.00");
  EXPECT_TRUE(user_.messages().empty()) << "a save that worked says nothing";
  close();
}

// A panel whose voucher could not be read shows a cleared voucher; saving
// it would blank a voucher row, so it writes nothing and says so.
TEST_F(ApplicationEditorTest, APanelWhoseVoucherWasNotReadNeverWrites) {
  const ReceiptCase c = addReceiptCase();
  // An id well past the last voucher of the case, expected to match no row; the check at the end
  // of the loop also proves that saving did not create one.
  const runtime::Long missing = c.difference + 1000;
  struct Case {
    const char* what;
    const char* entry;
    const char* field;
    const char* total;
    const char* saveKey;
    const char* readFailure;
  };
  // The two panels go through the same steps with their own entry, balance field, total, save key
  // and message. Both use the first voucher as the one read successfully.
  const Case cases[] = {
      {"origin after a failed read", "?LOC:ORIGEN", "?CBT:SALDO", "?CBT:IMP_TOTAL", "F10", "Error al leer el cbte."},
      {"destination after a failed read", "?LOC:DESTINO", "?CBT2:SALDO", "?CBT2:IMP_TOTAL", "F11",
       "Error al leer el cbte2."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    open();
    // A good voucher is loaded first, then the missing one. A save that still remembered the
    // earlier id would put 999 in its balance or blank its total, and the reads after closing look
    // for exactly that.
    user_.type(k.entry, std::to_string(c.first));
    user_.type(k.entry, std::to_string(missing));
    user_.expectMessage(k.readFailure);
    user_.answer("OK");
    EXPECT_EQ(user_.value(k.total), "0.00") << "the panel shows a cleared voucher";
    user_.type(k.field, "999");
    user_.key(k.saveKey);
    user_.expectMessage("Error al grabar el cbte.");
    user_.answer("OK");
    close();
    // The balance would show the typed 999 getting through, and the total would show the cleared
    // panel overwriting the row.
    EXPECT_EQ(stored(c.first, "CAST(Saldo AS NUMERIC(18,2))"), "0.00");
    EXPECT_EQ(stored(c.first, "CAST(Imp_Total AS NUMERIC(18,2))"), "3000.00");
    EXPECT_EQ(stored(missing, "Id_Trans"), "");
  }

  // Opened with an origin but nothing loaded yet.
  open(std::to_string(c.first));
  user_.type("?CBT:SALDO", "999");
  user_.press("[F10] - Grabar");
  user_.expectMessage("Error al grabar el cbte.");
  user_.answer("OK");
  close();
  EXPECT_EQ(stored(c.first, "CAST(Saldo AS NUMERIC(18,2))"), "0.00");
}

TEST_F(ApplicationEditorTest, ADroppedTransactionLoadsAndFilters) {
  const ReceiptCase c = addReceiptCase();
  open();
  // One drop does what typing and accepting does: it fills the entry, loads the panel and filters
  // the lists.
  user_.drop("?LOC:DESTINO", "Drag_Trans", std::to_string(c.receipt));
  EXPECT_EQ(user_.value("?LOC:DESTINO"), shown(c.receipt));
  EXPECT_EQ(user_.value("?CBT2:IMP_TOTAL"), "4,500.00");
  EXPECT_EQ(firstColumn("?Browse:1"), (std::vector<std::string>{std::to_string(c.first), std::to_string(c.second)}));

  user_.drop("?LOC:ORIGEN", "Drag_Trans", std::to_string(c.second));
  EXPECT_EQ(user_.value("?CBT:IMP_TOTAL"), "2,000.00");
  EXPECT_EQ(firstColumn("?Browse:1"), std::vector<std::string>{std::to_string(c.second)});
  EXPECT_EQ(firstColumn("?Browse:2"), std::vector<std::string>{shown(c.second)});

  // A text that is not a number gives 0; items of another kind are refused.
  user_.drop("?LOC:ORIGEN", "Drag_Trans", "FA-0001");
  EXPECT_EQ(user_.value("?LOC:ORIGEN"), "0");
  EXPECT_EQ(user_.rows("?Browse:1"), 0);
  // The entry takes one kind of item and the balance field takes no transaction. The script raises
  // an error for a drop that the target does not accept, so the window itself shows no message.
  EXPECT_THROW(user_.drop("?LOC:ORIGEN", "Drag_Cliente", "3"), runtime::ScriptError);
  EXPECT_THROW(user_.drop("?CBT:SALDO", "Drag_Trans", "3"), runtime::ScriptError);
  EXPECT_TRUE(user_.messages().empty());
  close();
}

// A transaction id beyond 32 bits, typed, given as the argument or dropped,
// is refused with the beep: never read as the voucher its low-order bits
// make (2^32 + n would be voucher n), and a save then writes nothing.
TEST_F(ApplicationEditorTest, AnIdBeyondATransactionIdIsRefusedNotWrapped) {
  const ReceiptCase c = addReceiptCase();
  // For voucher 5001 this is 4294967296 + 5001 = 4294972297, whose low 32 bits are 5001 again. The
  // LL suffix is needed because shifting a 32-bit 1 by 32 places is undefined.
  const std::string wrapped = std::to_string((1LL << 32) + c.first);
  enum class How { Typed, Argument, Dropped };
  struct Case {
    const char* what;
    How how;
    const char* entry;
    const char* total;
    const char* field;
    const char* saveKey;
  };
  const Case cases[] = {
      {"typed into Origen", How::Typed, "?LOC:ORIGEN", "?CBT:IMP_TOTAL", "?CBT:SALDO", "F10"},
      {"typed into Destino", How::Typed, "?LOC:DESTINO", "?CBT2:IMP_TOTAL", "?CBT2:SALDO", "F11"},
      {"the argument", How::Argument, "?LOC:ORIGEN", "?CBT:IMP_TOTAL", "?CBT:SALDO", "F10"},
      {"dropped on Origen", How::Dropped, "?LOC:ORIGEN", "?CBT:IMP_TOTAL", "?CBT:SALDO", "F10"},
      {"dropped on Destino", How::Dropped, "?LOC:DESTINO", "?CBT2:IMP_TOTAL", "?CBT2:SALDO", "F11"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Counted before the window opens, because in the argument case the beep sounds during
    // opening.
    const std::size_t beeps = user_.sounds().size();
    if (k.how == How::Argument) {
      // Called directly instead of through open(), since the read error has to be answered before
      // the window can appear.
      callWith(0, [wrapped] { Cbtes_Aplica(wrapped); });
      user_.expectMessage("Error al leer el cbte.");
      user_.answer("OK");
      user_.waitWindow("Aplicación");
    } else {
      open();
    }
    const int unfiltered = user_.rows("?Browse:1");
    if (k.how == How::Typed)
      user_.type(k.entry, wrapped);
    else if (k.how == How::Dropped)
      user_.drop(k.entry, "Drag_Trans", wrapped);
    EXPECT_EQ(user_.sounds().size(), beeps + 1);
    EXPECT_EQ(user_.value(k.total), "0.00") << "no voucher is read";
    EXPECT_EQ(user_.rows("?Browse:1"), unfiltered) << "nothing is filtered";
    // An argument or a dropped id that is refused leaves 0 in the entry. What a refused typed
    // entry goes on showing is not checked here.
    if (k.how != How::Typed) {
      EXPECT_EQ(user_.value(k.entry), "0");
    }
    // Loading the entry as it stands reads no voucher either.
    user_.press(k.entry == std::string("?LOC:ORIGEN") ? "Filtrar x Origen" : "Filtrar x Destino");
    EXPECT_EQ(user_.value(k.total), "0.00");
    // A value that differs from the stored 0.00, so that a write would be visible.
    user_.type(k.field, "1");
    user_.key(k.saveKey);
    user_.expectMessage("Error al grabar el cbte.");
    user_.answer("OK");
    close();
    EXPECT_EQ(stored(c.first, "CAST(Saldo AS NUMERIC(18,2))"), "0.00");
    EXPECT_EQ(stored(c.first, "CAST(Imp_Total AS NUMERIC(18,2))"), "3000.00");
  }
}

TEST_F(ApplicationEditorTest, RowsAreChangedInsertedAndDeletedInPlace) {
  const ReceiptCase c = addReceiptCase();
  open();
  user_.type("?LOC:DESTINO", std::to_string(c.receipt));
  // With the receipt as destination, row 1 is the application of the first voucher, as the filter
  // tests show.
  user_.row(1, "?Browse:1");
  user_.press("?Change");
  // In-place cells are named after their column: ?EIP_1 is the settled voucher, ?EIP_3 the
  // settling one and ?EIP_6 the amount. Enter stores the row.
  user_.type("?EIP_6", "2400");
  user_.key("Enter");
  EXPECT_EQ(amount(c.first, c.receipt), "2400.00");

  user_.press("?Insert");
  user_.type("?EIP_1", std::to_string(c.difference));
  user_.type("?EIP_2", "1");
  user_.type("?EIP_3", std::to_string(c.receipt));
  user_.type("?EIP_4", "1");
  user_.type("?EIP_6", "100");
  user_.key("Enter");
  EXPECT_EQ(amount(c.difference, c.receipt), "100.00");

  user_.type("?LOC:ORIGEN", std::to_string(c.second));
  // The second voucher has a single application. Stopping here if the count differs keeps the test
  // from deleting some other row.
  ASSERT_EQ(user_.rows("?Browse:1"), 1);
  user_.row(1, "?Browse:1");
  user_.press("?Delete");
  user_.answer("Yes");
  EXPECT_EQ(amount(c.second, c.receipt), "");
  close();
}

// A cell of the client account list takes what its column shows (a date as
// a date, a number as a number) and refuses what its field cannot hold: the
// beep, the cell kept open, and the row left as it was once abandoned.
TEST_F(ApplicationEditorTest, InPlaceCellsStoreWhatWasTypedOrRefuseIt) {
  const ReceiptCase c = addReceiptCase();
  // Accepted cases really change the row and later cases start from that: after the first one, the
  // refused dates must leave 2030-03-15 in place.
  const struct {
    int column;
    const char* typed;
    bool accepted;
    const char* sql;       // the stored value, read back
    const char* expected;  // "" : as it was before
  } cases[] = {
      {4, "15/03/2030", true, "CAST(Fecha AS DATE)", "2030-03-15"},
      {5, "15/03/2030", true, "CAST(Fecha_Vence AS DATE)", "2030-03-15"},
      {4, "31/02/2024", false, "CAST(Fecha AS DATE)", ""},
      {4, "abc", false, "CAST(Fecha AS DATE)", ""},
      {2, "abc", false, "Nro_Cuota", ""},
      {2, "12a34", false, "Nro_Cuota", ""},
      {2, "99999", false, "Nro_Cuota", ""},  // beyond the 16-bit instalment number
      {7, "12a34", false, "CAST(Importe AS NUMERIC(18,2))", ""},
      {7, "1234.5", true, "CAST(Importe AS NUMERIC(18,2))", "1234.50"},
  };
  open();
  user_.type("?LOC:ORIGEN", std::to_string(c.first));
  // One row means that row 1 and the SELECT by Id_Trans speak of the same record.
  ASSERT_EQ(user_.rows("?Browse:2"), 1);
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.column) + " " + k.typed);
    const std::string use = "?EIP_" + std::to_string(k.column);
    // Read anew for each case, because an earlier accepted case may have changed this very column.
    const db::SqlCell before = db::ThreadConnection::get().queryValue(
        std::string("SELECT ") + k.sql + " FROM CLIENTES_CTACTE WHERE Id_Trans = ?", {SqlValue::integer(c.first)});
    user_.row(1, "?Browse:2");
    user_.press("?Change:2");
    ASSERT_NE(user_.current().find(use), nullptr);
    // The cell opens showing the row's value through its column's picture.
    EXPECT_EQ(user_.value(use), user_.cell(1, k.column, "?Browse:2"));
    const std::size_t beeps = user_.sounds().size();
    user_.type(use, k.typed);
    // A refusal is exactly one beep, and an accepted value is silent.
    EXPECT_EQ(user_.sounds().size(), beeps + (k.accepted ? 0 : 1));
    // After a refusal the cell is still open, so Esc abandons the row; an accepted value is stored
    // with Enter. Either way the cell must be gone afterwards.
    user_.key(k.accepted ? "Enter" : "Esc");
    EXPECT_EQ(user_.current().find(use), nullptr);
    const db::SqlCell after = db::ThreadConnection::get().queryValue(
        std::string("SELECT ") + k.sql + " FROM CLIENTES_CTACTE WHERE Id_Trans = ?", {SqlValue::integer(c.first)});
    // An empty expected text means the value read before editing. NULL counts as "" on both sides.
    EXPECT_EQ(after.value_or(""), *k.expected ? std::string(k.expected) : before.value_or(""));
  }
  EXPECT_TRUE(user_.messages().empty());
  close();
}

TEST_F(ApplicationEditorTest, OpenedToViewTheListsHaveNoEditing) {
  const ReceiptCase c = addReceiptCase();
  open(std::to_string(c.first), data::ViewRecord);
  // This local hides the function shown() for the rest of the test.
  const runtime::WindowSnapshot shown = user_.current();
  for (const char* use : {"?Insert", "?Change", "?Delete", "?Insert:2", "?Change:2", "?Delete:2", "?Insert:3",
                          "?Change:3", "?Delete:3"}) {
    ASSERT_NE(shown.find(use), nullptr) << use;
    EXPECT_FALSE(shown.find(use)->enabled) << use;
  }
  // The script cannot press a disabled button, so the attempt throws instead of passing unnoticed.
  EXPECT_THROW(user_.press("?Change"), runtime::ScriptError);
  // The origin was passed but not accepted, so the list still shows the whole table and its first
  // row is older than the vouchers of this case.
  user_.row(1, "?Browse:1");
  user_.key("Delete");
  close();
  EXPECT_EQ(amount(20, 22), "2500.00") << "the Delete key deletes nothing either";
}

}  // namespace
}  // namespace kantova::vouchers::testing
