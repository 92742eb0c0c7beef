/*
 * Checks the window that lists a voucher's applications by inserting vouchers and their links,
 * opening the window on one of them and reading its list back. The first test compares the pairs
 * with a simple recursive walk over the same rows, without regard to order; the second fixes the
 * order and the dates shown, and the third a link to a voucher that does not exist. The tests
 * share the fixture's user, so each window is closed before another is opened.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "vouchers/operations/Cbte_Aplicaciones.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

/// An application between two vouchers named by their place in the case's
/// voucher list (from 0): `settled` settled by `settling` for `amount`.
struct Link {
  // Both are places in ChainCase's list and become transaction ids only once the vouchers have
  // been added.
  int settled;
  int settling;
  const char* amount;
};

/// One listed pair: settled, settling and the amount as the list shows it
/// without its thousands separators.
using Entry = std::tuple<runtime::Long, runtime::Long, std::string>;

/// The chain as the walk was first written: recursive, walking again every
/// settled voucher listed so far each time a walk adds entries, rows of one
/// query in (settled, settling, item) order. The result is what the window
/// must list, whatever order it walks in.
std::vector<Entry> referenceChain(const std::vector<std::tuple<runtime::Long, runtime::Long, int, std::string>>& rows,
                                  runtime::Long start) {
  std::vector<Entry> list;
  std::function<void(runtime::Long)> walk = [&](runtime::Long n) {
    bool added = false;
    // Two passes over the rows: first the links in which n is settled, then those in which n
    // settles another.
    for (bool settlingSide : {false, true}) {
      for (const auto& [settled, settling, item, amount] : rows) {
        if ((settlingSide ? settling : settled) != n)
          continue;
        // A pair is listed once, whatever its items. Of two rows for one pair, with 150000.50 as
        // item 1 and 10 as item 2, the first gives the amount and the second is dropped.
        const bool listed = std::any_of(
            list.begin(), list.end(), [settled = settled, settling = settling](const Entry& e) {
              return std::get<0>(e) == settled && std::get<1>(e) == settling;
            });
        if (listed)
          continue;
        list.emplace_back(settled, settling, amount);
        added = true;
      }
    }
    // This ends the recursion, cycles included: the list only grows and the pairs are finite. With
    // links 0-1 and 1-0, walking 0 lists both, and walking 1 then adds nothing.
    if (!added)
      return;
    // The size is fixed beforehand because the walks below append to the list. Only settled
    // vouchers are walked again, from the last entry back to the first.
    const std::size_t present = list.size();
    for (std::size_t i = present; i-- > 0;)
      if (std::get<0>(list[i]) != n)
        walk(std::get<0>(list[i]));
  };
  walk(start);
  return list;
}

// Turns "150,000.50" into "150000.50"; the ids pass through it as well, since std::stol would stop
// at the first comma.
std::string plainAmount(std::string shown) {
  shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
  return shown;
}

struct ChainCase {
  const char* what;
  int vouchers;
  std::vector<Link> links;
  int openedFrom;
  // Stated apart from the reference walk, so that a mistake shared by the walk and the window does
  // not go unnoticed.
  std::size_t expectedEntries;
};

class ApplicationChainTest : public VoucherOperationTest {
 protected:
  // Rows and columns count from 1; column 4 holds the settled voucher, 5 the settling one and 3
  // the amount.
  std::vector<Entry> shown() {
    std::vector<Entry> entries;
    for (int row = 1; row <= user_.rows("?LIST1"); ++row)
      entries.emplace_back(std::stol(plainAmount(user_.cell(row, 4, "?LIST1"))),
                           std::stol(plainAmount(user_.cell(row, 5, "?LIST1"))),
                           plainAmount(user_.cell(row, 3, "?LIST1")));
    return entries;
  }

  void setDate(runtime::Long id, const char* date) {
    db::ThreadConnection::get().execute("UPDATE CBTES SET Fecha = ? WHERE Id_Trans = ?",
                                        {SqlValue::text(std::string(date) + " 10:00:00"), SqlValue::integer(id)});
  }

  // The item tells apart several rows for the same pair; the amount is bound as text, so it does
  // not pass through floating point.
  void addLink(runtime::Long settled, runtime::Long settling, int item, const char* amount) {
    db::ThreadConnection::get().execute(
        "INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) VALUES (?, ?, ?, 1, 0, ?)",
        {SqlValue::integer(settled), SqlValue::integer(item), SqlValue::integer(settling), SqlValue::text(amount)});
  }

  void open(runtime::Long id) {
    callWith(0, [id] { Cbte_Aplicaciones(id); });
    user_.waitWindow("Aplicaciones");
  }

  void close() {
    user_.press("&Salir");
    user_.waitReturn();
  }
};

TEST_F(ApplicationChainTest, ListsWhatTheRecursiveWalkListsEachPairOnce) {
  std::vector<Link> longChain;
  for (int i = 0; i + 1 < 12; ++i)
    longChain.push_back({i, i + 1, "10"});
  // The same links give different lists from different starts. From receipt 2, the walk finds 0-2
  // and 1-2, then 0-3 through invoice 0: three entries. From invoice 0, it finds 0-2 and 0-3, both
  // settled by others, and never walks the receipt, so 1-2 stays out.
  const std::vector<ChainCase> cases = {
      {"a voucher in no application", 1, {}, 0, 0},
      // 0 and 1 invoices, 2 the receipt, 3 an exchange difference on 0.
      {"a receipt opened from itself", 4, {{0, 2, "2500"}, {1, 2, "2000"}, {0, 3, "500"}}, 2, 3},
      {"the same opened from an invoice", 4, {{0, 2, "2500"}, {1, 2, "2000"}, {0, 3, "500"}}, 0, 2},
      {"two rows for one pair give one entry, with the first amount", 2, {{0, 1, "150000.50"}, {0, 1, "10"}}, 1, 1},
      {"a cycle ends with two entries", 2, {{0, 1, "5"}, {1, 0, "7"}}, 0, 2},
      {"a long chain opened from its last voucher", 12, longChain, 11, 11},
  };
  for (const ChainCase& c : cases) {
    std::vector<runtime::Long> ids;
    // Each case gets vouchers of its own, so links inserted for an earlier case are not reached
    // from them.
    for (int i = 0; i < c.vouchers; ++i)
      ids.push_back(addVoucher({}));
    std::vector<std::tuple<runtime::Long, runtime::Long, int, std::string>> rows;
    std::map<std::pair<runtime::Long, runtime::Long>, int> items;
    for (const Link& link : c.links) {
      const runtime::Long settled = ids[static_cast<std::size_t>(link.settled)];
      const runtime::Long settling = ids[static_cast<std::size_t>(link.settling)];
      // The count starts at 1 for each pair, so the case with two rows for one pair gets items 1
      // and 2.
      const int item = ++items[{settled, settling}];
      addLink(settled, settling, item, link.amount);
      rows.emplace_back(settled, settling, item, link.amount);
    }
    // Puts the rows in the (settled, settling, item) order the reference walk expects, which
    // decides whose amount a repeated pair shows.
    std::sort(rows.begin(), rows.end());
    std::vector<Entry> expected = referenceChain(rows, ids[static_cast<std::size_t>(c.openedFrom)]);
    // The list shows two decimals, so "2500" must become "2500.00" before the comparison.
    for (Entry& e : expected)
      std::get<2>(e) = runtime::Decimal::fromText(std::get<2>(e)).toText(2);
    open(ids[static_cast<std::size_t>(c.openedFrom)]);
    std::vector<Entry> listed = shown();
    close();
    EXPECT_EQ(listed.size(), c.expectedEntries) << c.what;
    // Both sides are sorted because this test is about which pairs are listed, not about their
    // order.
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected) << c.what;
  }
}

TEST_F(ApplicationChainTest, EntriesGoByTheOtherVoucherDate) {
  const runtime::Long first = addVoucher({});
  const runtime::Long second = addVoucher({});
  const runtime::Long receipt = addVoucher({.type = "RC"});
  const runtime::Long difference = addVoucher({.type = "DCP"});
  setDate(first, "2026-11-01");
  setDate(second, "2026-11-05");
  setDate(receipt, "2026-11-20");
  setDate(difference, "2026-11-25");
  // The later invoice is linked first, so that the order of insertion cannot pass for the order by
  // date.
  addLink(second, receipt, 1, "2000");
  addLink(first, receipt, 1, "2500");
  addLink(first, difference, 1, "500");
  open(receipt);
  // The first two entries go by the date of the invoice, not of the receipt they were reached
  // from; had the receipt's date counted, both would show the 20th. The last was reached through
  // the first invoice and goes by the exchange difference, the 25th.
  EXPECT_EQ(shown(), (std::vector<Entry>{{first, receipt, "2500.00"},
                                         {second, receipt, "2000.00"},
                                         {first, difference, "500.00"}}));
  EXPECT_EQ(user_.cell(1, 1, "?LIST1"), "1/11/2026");
  EXPECT_EQ(user_.cell(3, 1, "?LIST1"), "25/11/2026");
  close();
}

TEST_F(ApplicationChainTest, AVoucherThatCannotBeReadIsToldAndTheWalkGoesOn) {
  const runtime::Long invoice = addVoucher({});
  const runtime::Long receipt = addVoucher({.type = "RC"});
  addLink(invoice, receipt, 1, "100");
  // None of the vouchers added here has the id 999999, so this link leads to a row that cannot be
  // read.
  addLink(invoice, 999999, 2, "50");
  callWith(0, [invoice] { Cbte_Aplicaciones(invoice); });
  // The message comes up before the list's window, so it has to be answered before waiting for
  // that window.
  user_.expectMessage("Error al leer el cbte.");
  user_.answer("OK");
  user_.waitWindow("Aplicaciones");
  std::vector<Entry> listed = shown();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<Entry>{{invoice, receipt, "100.00"}, {invoice, 999999, "50.00"}}));
  close();
}

}  // namespace
}  // namespace kantova::vouchers::testing
