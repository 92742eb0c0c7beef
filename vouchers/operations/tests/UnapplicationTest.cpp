#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "vouchers/operations/Cbte_Desaplicar.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

constexpr const char* kCaption = "Desaplicación de Comprobantes";
constexpr const char* kUnapplyList = "?ListaDesaplicar";
constexpr const char* kVoidList = "?ListaEliminar";

// Everything a run may change, to compare before and after.
struct Snapshot {
  std::map<runtime::Long, VoucherState> vouchers;
  std::map<runtime::Long, int> applications;  ///< Rows settled by each voucher.
  std::map<runtime::Long, int> items;
  bool operator==(const Snapshot&) const = default;
};

class UnapplicationTest : public VoucherOperationTest {
 protected:
  Snapshot snapshot(const ReceiptCase& c) {
    Snapshot s;
    for (runtime::Long id : {c.first, c.second, c.receipt, c.difference}) {
      s.vouchers[id] = stateOf(id);
      s.applications[id] = count("CBTES_APLICA", id, "Id_Trans_D");
      s.items[id] = count("CBTES_ITEMS", id);
    }
    return s;
  }

  /// Opens the window and loads the voucher with the load button, or as the
  /// argument.
  void open(runtime::Long id, bool argument) {
    const std::string text = argument ? std::to_string(id) : std::string();
    callWith(0, [text] { Cbte_Desaplicar(text); });
    user_.waitWindow(kCaption);
    if (!argument) {
      user_.type("?LOC:ID_TRANS", std::to_string(id));
      user_.press("?Cargar");
    }
  }

  /// The transaction ids of a list, top to bottom.
  std::vector<runtime::Long> ids(const char* list) {
    std::vector<runtime::Long> result;
    for (int row = 1; row <= user_.rows(list); ++row) {
      std::string cell = user_.cell(row, 1, list);
      std::erase_if(cell, [](char ch) { return ch == ',' || ch == '.'; });
      result.push_back(std::stol(cell));
    }
    return result;
  }

  void runAndConfirm() {
    user_.press("?Desaplicar");
    const runtime::MessageRequest question = user_.message();
    EXPECT_EQ(question.text, "Esta seguro que desea Desaplicar de este comprobante?");
    EXPECT_EQ(question.title, "Confirmación de Operación");
    EXPECT_EQ(question.defaultButton, 2);
    user_.answer("&Si");
  }
};

// The receipt settled two invoices; one of them was also settled by an
// exchange difference.
TEST_F(UnapplicationTest, AReceiptGivesBackTheBalancesAndVoidsTheExchangeDifference) {
  for (bool argument : {false, true}) {
    SCOPED_TRACE(argument ? "argument" : "load button");
    const ReceiptCase c = addReceiptCase();
    open(c.receipt, argument);
    EXPECT_EQ(user_.current().find("?LOC:ID_TRANS")->enabled, !argument);
    EXPECT_EQ(ids(kUnapplyList), (std::vector<runtime::Long>{c.first, c.second}));
    EXPECT_EQ(ids(kVoidList), (std::vector<runtime::Long>{c.difference}));
    EXPECT_EQ(user_.cell(1, 5, kUnapplyList), "2,500.00");
    EXPECT_EQ(user_.cell(1, 5, kVoidList), "500.00");
    const runtime::WindowSnapshot window = user_.current();
    for (const char* list : {kUnapplyList, kVoidList}) {
      const runtime::ControlSnapshot* shown = window.find(list);
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->headers,
                (std::vector<std::string>{"Trans.", "Fecha", "Descripción", "Importe", "Aplicado"}));
    }
    EXPECT_EQ(user_.cell(1, 2, kUnapplyList), "10/11/2026");
    EXPECT_EQ(user_.cell(1, 4, kUnapplyList), "3,000.00");
    runAndConfirm();
    user_.waitClosed();
    response();

    // Each voucher's statements, in the order they were sent: the voided
    // one's two, the receipt's own (its balance, that of each of its
    // instalments, the removal of its items), and those of each settled one: its
    // balance and state, then those of each instalment given something back
    // (the first invoice has one, in the clients' account), and last the
    // removal of its own application row.
    if (!argument) {
      const std::string receipt = std::to_string(c.receipt);
      const std::string first = std::to_string(c.first);
      const std::string difference = std::to_string(c.difference);
      EXPECT_EQ(
          statementsFor(c.difference),
          (std::vector<std::string>{
              "UPDATE Cbtes SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + difference,
              "UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + difference}));
      const std::vector<std::string> own = statementsFor(c.receipt);
      ASSERT_EQ(own.size(), 3u);
      EXPECT_TRUE(own[0].starts_with("UPDATE Cbtes SET Id_Estado_Cbte = ")) << own[0];
      EXPECT_TRUE(own[1].starts_with("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = ")) << own[1];
      EXPECT_EQ(
          own[2],
          "DELETE Cbtes_Items FROM Cbtes_Items I, Cbtes C, Cbtes_Tipos T WHERE I.Id_Trans = "
          "C.Id_Trans AND "
          "C.Id_Tipo_Cbte = T.Id_Tipo_Cbte AND T.Compromete_Recibos IN (1,-1) AND I.Id_Trans = " +
              receipt);
      std::vector<std::string> settled;
      for (const char* text :
           {"UPDATE Cbtes SET Saldo = Saldo + ? WHERE Id_Trans = ",
            "UPDATE Cbtes SET Id_Estado_Cbte = 4  WHERE saldo <> Imp_total and Id_Trans = ",
            "UPDATE Cbtes SET Id_Estado_Cbte = 1  WHERE saldo = Imp_total and Id_Trans = ",
            "UPDATE Clientes_CtaCte SET Saldo = Saldo + ? WHERE Nro_Cuota = ? AND Id_Trans = ",
            "UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 4  WHERE  saldo <> Importe and Nro_Cuota = ? and Id_Trans = ",
            "UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 1  WHERE  saldo = Importe and Nro_Cuota = ? and Id_Trans = "})
        settled.push_back(text + first);
      settled.push_back("DELETE Cbtes_Aplica WHERE Item = ? AND Item_D = ? AND Id_Trans_D = " + receipt +
                        " AND Id_Trans = " + first);
      EXPECT_EQ(statementsFor(c.first), settled);
    }

    EXPECT_EQ(stateOf(c.first), (VoucherState{"4", "2500.00", "4", "2500.00"}));
    EXPECT_EQ(stateOf(c.second), (VoucherState{"1", "2000.00", "1", "2000.00"}));
    EXPECT_EQ(stateOf(c.difference), (VoucherState{"3", "0.00", "3", "0.00"}));
    EXPECT_EQ(stateOf(c.receipt), (VoucherState{"1", "4500.00", "1", "-4500.00"}));
    EXPECT_EQ(count("CBTES_ITEMS", c.receipt), 0);
    EXPECT_EQ(count("CBTES_ITEMS", c.first), 1);
    EXPECT_EQ(count("CBTES_APLICA", c.receipt, "Id_Trans_D"), 0);
    EXPECT_EQ(count("CBTES_APLICA", c.difference, "Id_Trans_D"), 1);
    EXPECT_TRUE(user_.errors().empty());
  }
}

// A settled voucher of a special type is voided, not given its balance back,
// and its application to the settling voucher stays; a settling voucher that
// is no receipt keeps its items.
TEST_F(UnapplicationTest, ASettledSpecialVoucherIsVoidedAndACreditNoteKeepsItsItems) {
  const runtime::Long invoice = addVoucher({.type = "FA", .state = 4, .total = "1000", .balance = "200"});
  const runtime::Long difference = addVoucher({.type = "DCP", .state = 2, .total = "150", .balance = "0"});
  const runtime::Long credit = addVoucher({.type = "NC", .state = 2, .total = "950", .balance = "0"});
  addItem(credit);
  addApplication(invoice, credit, "800");
  addApplication(difference, credit, "150");

  open(credit, false);
  EXPECT_EQ(ids(kUnapplyList), std::vector<runtime::Long>{invoice});
  EXPECT_EQ(ids(kVoidList), std::vector<runtime::Long>{difference});
  runAndConfirm();
  user_.waitClosed();
  response();

  EXPECT_EQ(stateOf(invoice), (VoucherState{"1", "1000.00", "1", "1000.00"}));
  EXPECT_EQ(stateOf(difference).state, "3");
  EXPECT_EQ(stateOf(credit), (VoucherState{"1", "950.00", "1", "950.00"}));
  EXPECT_EQ(count("CBTES_ITEMS", credit), 1);
  EXPECT_EQ(count("CBTES_APLICA", difference), 1);
  EXPECT_EQ(count("CBTES_APLICA", invoice), 0);
}

// A run on lists that do not hold the voucher's applications would give the
// voucher its balance back while the vouchers it settled keep theirs.
TEST_F(UnapplicationTest, ARunIsRefusedOnListsNotLoadedForTheVoucher) {
  enum class Way { TypedNeverLoaded, LoadedForAnother, MissingArgument };
  const std::pair<const char*, Way> cases[] = {
      {"typed, never loaded", Way::TypedNeverLoaded},
      {"loaded for another voucher", Way::LoadedForAnother},
      {"argument naming no voucher", Way::MissingArgument},
  };
  for (const auto& [name, way] : cases) {
    SCOPED_TRACE(name);
    const ReceiptCase c = addReceiptCase();
    const ReceiptCase other = addReceiptCase();
    const Snapshot before = snapshot(c);
    const Snapshot otherBefore = snapshot(other);
    if (way == Way::MissingArgument) {
      callWith(0, [] { Cbte_Desaplicar("999997"); });
      EXPECT_EQ(user_.message().text, "Error al leer el cbte.");
      user_.answer("&Aceptar");
      user_.waitWindow(kCaption);
    } else {
      callWith(0, [] { Cbte_Desaplicar(); });
      user_.waitWindow(kCaption);
      if (way == Way::LoadedForAnother) {
        user_.type("?LOC:ID_TRANS", std::to_string(other.receipt));
        user_.press("?Cargar");
      }
      user_.type("?LOC:ID_TRANS", std::to_string(c.receipt));
      // Accepting the entry reads the voucher and leaves the lists alone.
      EXPECT_EQ(user_.rows(kUnapplyList), way == Way::LoadedForAnother ? 2 : 0);
    }
    user_.press("?Desaplicar");
    const runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.text, "Debe cargar las aplicaciones del comprobante antes de desaplicarlo.");
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_EQ(refusal.icon, runtime::MessageIcon::Exclamation);
    user_.answer("&Aceptar");
    EXPECT_FALSE(user_.closed());
    user_.press("&Salir");
    response();
    EXPECT_EQ(snapshot(c), before);
    EXPECT_EQ(snapshot(other), otherBefore);
  }
}

// Rows removed with "Borrar" stay applied: the settling voucher keeps them
// in its balance, stays partly settled and keeps its items.
TEST_F(UnapplicationTest, RowsRemovedFromTheListsStayApplied) {
  const ReceiptCase c = addReceiptCase();
  open(c.receipt, false);
  user_.row(2, kUnapplyList);
  user_.press("?BorrarDesaplicar");
  EXPECT_EQ(ids(kUnapplyList), std::vector<runtime::Long>{c.first});
  user_.row(1, kVoidList);
  user_.press("?BorrarEliminar");
  EXPECT_EQ(user_.rows(kVoidList), 0);
  runAndConfirm();
  user_.waitClosed();
  response();

  EXPECT_EQ(stateOf(c.first), (VoucherState{"4", "2500.00", "4", "2500.00"}));
  EXPECT_EQ(stateOf(c.second), (VoucherState{"2", "0.00", "2", "0.00"}));
  EXPECT_EQ(stateOf(c.difference), (VoucherState{"2", "0.00", "2", "0.00"}));
  EXPECT_EQ(stateOf(c.receipt), (VoucherState{"4", "2500.00", "4", "-2500.00"}));
  EXPECT_EQ(count("CBTES_APLICA", c.receipt, "Id_Trans_D"), 1);
  // The receipt still settles the first invoice: its items stay.
  EXPECT_EQ(count("CBTES_ITEMS", c.receipt), 1);
}

// The instalments of a voucher in one current account, first to last, as
// "number:balance:state".
std::string instalmentsOf(const char* table, runtime::Long idTrans) {
  const db::SqlCell value = db::ThreadConnection::get().queryValue(
      std::string("SELECT LIST(Nro_Cuota || ':' || CAST(Saldo AS NUMERIC(18,2)) || ':' || Id_Estado_Cbte, ' ') FROM "
                  "(SELECT Nro_Cuota, Saldo, Id_Estado_Cbte FROM ") +
          table + " WHERE Id_Trans = ? ORDER BY Nro_Cuota)",
      {db::SqlValue::integer(idTrans)});
  return value ? *value : std::string();
}

// Moves a voucher's account row to `table` as instalments of these amounts
// (with the account's sign), each with the balance given.
void putInstalments(runtime::Long idTrans, const char* table, const std::vector<const char*>& amounts,
                    const char* balance) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("DELETE FROM CLIENTES_CTACTE WHERE Id_Trans = ?", {db::SqlValue::integer(idTrans)});
  const bool clients = std::string(table) == "CLIENTES_CTACTE";
  for (std::size_t n = 0; n < amounts.size(); ++n)
    c.execute(std::string("INSERT INTO ") + table + " (Id_Trans, Nro_Cuota, " +
                  (clients ? "Id_Cliente" : "Id_Proveedor") +
                  ", Fecha, Descripcion, Importe, Saldo, Id_Estado_Cbte) VALUES (?, ?, ?, '2026-11-10', 'Prueba', ?, "
                  "?, ?)",
              {db::SqlValue::integer(idTrans), db::SqlValue::integer(static_cast<long long>(n + 1)),
               db::SqlValue::integer(clients ? 3 : 1), db::SqlValue::text(amounts[n]),
               db::SqlValue::text(balance ? balance : amounts[n]),
               db::SqlValue::integer(std::string(balance ? balance : amounts[n]) == "0" ? 2 : 1)});
}

// The voucher on screen keeps in its balance what other vouchers still
// settle of it: un-applying what it settled gives back only that, and what
// was paid to it stays paid, in the vouchers and in each instalment.
TEST_F(UnapplicationTest, WhatOthersStillSettleOfTheVoucherStaysInItsBalance) {
  struct Case {
    const char* name;
    const char* type;
    const char* total;
    std::vector<const char*> instalments;  ///< Its account's amounts, with the account's sign.
    std::vector<const char*> received;     ///< Amounts other vouchers settle of it.
    const char* settles;                   ///< Amount it settles of a credit note; null: nothing.
    const char* state;                     ///< Its state and balance after the run.
    const char* balance;
    const char* instalmentsAfter;
  };
  const Case cases[] = {
      // The demo's invoice 20, paid by a receipt and an exchange difference,
      // settles nothing: a run changes nothing of it.
      {"an invoice paid whole that settles nothing",
       "FB",
       "3000",
       {"3000"},
       {"2500", "500"},
       nullptr,
       "2",
       "0.00",
       "1:0.00:2"},
      // A credit note refunded by a payment owes the client nothing again.
      {"a credit note refunded by a payment",
       "NC",
       "1000",
       {"-1000"},
       {"1000"},
       nullptr,
       "2",
       "0.00",
       "1:0.00:2"},
      // An invoice paid 2000 by a receipt that also took a 1000 credit note:
      // giving the credit note back leaves the invoice owing 1000.
      {"an invoice that also took a credit note",
       "FB",
       "3000",
       {"3000"},
       {"2000"},
       "1000",
       "4",
       "1000.00",
       "1:1000.00:4"},
      // In two instalments, the 2000 still paid settles the first whole and
      // 500 of the second.
      {"an invoice in two instalments",
       "FB",
       "3000",
       {"1500", "1500"},
       {"2000"},
       "1000",
       "4",
       "1000.00",
       "1:0.00:2 2:1000.00:4"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const runtime::Long voucher =
        addVoucher({.type = t.type, .state = 2, .total = t.total, .balance = "0"});
    putInstalments(voucher, "CLIENTES_CTACTE", t.instalments, "0");
    std::vector<runtime::Long> payers;
    for (const char* amount : t.received) {
      payers.push_back(addVoucher({.type = "RC", .state = 2, .total = amount, .balance = "0"}));
      addApplication(voucher, payers.back(), amount);
    }
    runtime::Long credit = 0;
    if (t.settles != nullptr) {
      credit = addVoucher({.type = "NC", .state = 2, .total = t.settles, .balance = "0"});
      addApplication(credit, voucher, t.settles);
    }
    open(voucher, false);
    EXPECT_EQ(ids(kUnapplyList),
              credit != 0 ? std::vector<runtime::Long>{credit} : std::vector<runtime::Long>{});
    runAndConfirm();
    user_.waitClosed();
    response();

    EXPECT_EQ(stateOf(voucher).state, t.state);
    EXPECT_EQ(stateOf(voucher).balance, t.balance);
    EXPECT_EQ(instalmentsOf("CLIENTES_CTACTE", voucher), t.instalmentsAfter);
    EXPECT_EQ(count("CBTES_APLICA", voucher), static_cast<int>(t.received.size()));
    for (runtime::Long payer : payers) EXPECT_EQ(stateOf(payer).balance, "0.00");
    if (credit != 0) {
      EXPECT_EQ(stateOf(credit), (VoucherState{"1", std::string(t.settles) + ".00", "1",
                                               std::string(t.settles) + ".00"}));
      EXPECT_EQ(count("CBTES_APLICA", voucher, "Id_Trans_D"), 0);
    }
  }
}

// An invoice of 100 in one, two or three instalments, settled whole by one
// voucher, in the clients' or the suppliers' account (where what is owed to
// the supplier is negative): each instalment gets back what it was paid, so
// the balances add up to the invoice's again and every state is pending.
TEST_F(UnapplicationTest, EachInstalmentGetsBackWhatItWasPaid) {
  const struct {
    const char* table;
    std::vector<const char*> amounts;
    const char* restored;
  } cases[] = {
      {"CLIENTES_CTACTE", {"100"}, "1:100.00:1"},
      {"CLIENTES_CTACTE", {"50", "50"}, "1:50.00:1 2:50.00:1"},
      {"CLIENTES_CTACTE", {"30", "30", "40"}, "1:30.00:1 2:30.00:1 3:40.00:1"},
      {"PROVEEDORES_CTACTE", {"-100"}, "1:-100.00:1"},
      {"PROVEEDORES_CTACTE", {"-50", "-50"}, "1:-50.00:1 2:-50.00:1"},
      {"PROVEEDORES_CTACTE", {"-30", "-30", "-40"}, "1:-30.00:1 2:-30.00:1 3:-40.00:1"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.table) + " " + t.restored);
    const runtime::Long invoice = addVoucher({.type = "FA", .state = 2, .total = "100", .balance = "0"});
    const runtime::Long payment = addVoucher({.type = "RC", .state = 2, .total = "100", .balance = "0"});
    putInstalments(invoice, t.table, t.amounts, "0");
    addApplication(invoice, payment, "100");
    open(payment, false);
    EXPECT_EQ(ids(kUnapplyList), std::vector<runtime::Long>{invoice});
    runAndConfirm();
    user_.waitClosed();
    response();
    EXPECT_EQ(instalmentsOf(t.table, invoice), t.restored);
    EXPECT_EQ(stateOf(invoice).state, "1");
    EXPECT_EQ(stateOf(invoice).balance, "100.00");
    EXPECT_EQ(count("CBTES_APLICA", payment, "Id_Trans_D"), 0);
  }
}

// The same invoice un-applied from its own side (the invoice on screen, the
// receipt in the list): its instalments are given back once, not once as
// the voucher on screen and again as the voucher settled.
TEST_F(UnapplicationTest, AVoucherUnappliedFromItsOwnSideGetsItsInstalmentsBackOnce) {
  const struct {
    const char* table;
    std::vector<const char*> amounts;
    const char* restored;
  } cases[] = {
      {"CLIENTES_CTACTE", {"50", "50"}, "1:50.00:1 2:50.00:1"},
      {"CLIENTES_CTACTE", {"30", "30", "40"}, "1:30.00:1 2:30.00:1 3:40.00:1"},
      {"PROVEEDORES_CTACTE", {"-50", "-50"}, "1:-50.00:1 2:-50.00:1"},
      {"PROVEEDORES_CTACTE", {"-30", "-30", "-40"}, "1:-30.00:1 2:-30.00:1 3:-40.00:1"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.table) + " " + t.restored);
    const runtime::Long invoice = addVoucher({.type = "FA", .state = 2, .total = "100", .balance = "0"});
    const runtime::Long payment = addVoucher({.type = "RC", .state = 2, .total = "100", .balance = "0"});
    putInstalments(invoice, t.table, t.amounts, "0");
    // The invoice is the voucher that applied itself: the one on screen.
    addApplication(payment, invoice, "100");
    open(invoice, false);
    EXPECT_EQ(ids(kUnapplyList), std::vector<runtime::Long>{payment});
    runAndConfirm();
    user_.waitClosed();
    response();
    EXPECT_EQ(instalmentsOf(t.table, invoice), t.restored);
    EXPECT_EQ(stateOf(invoice).state, "1");
    EXPECT_EQ(stateOf(invoice).balance, "100.00");
    EXPECT_EQ(stateOf(payment).balance, "100.00");
    EXPECT_EQ(count("CBTES_APLICA", invoice) + count("CBTES_APLICA", invoice, "Id_Trans_D"), 0);
  }
}

// Of an invoice in two instalments paid by two receipts, un-applying the
// later receipt gives back only the instalment it paid: the other stays
// paid, with its state.
TEST_F(UnapplicationTest, AnInstalmentPaidByAnotherVoucherStaysPaid) {
  const runtime::Long invoice = addVoucher({.type = "FA", .state = 2, .total = "100", .balance = "0"});
  const runtime::Long earlier = addVoucher({.type = "RC", .state = 2, .total = "50", .balance = "0"});
  const runtime::Long later = addVoucher({.type = "RC", .state = 2, .total = "50", .balance = "0"});
  putInstalments(invoice, "CLIENTES_CTACTE", {"50", "50"}, "0");
  addApplication(invoice, earlier, "50");
  addApplication(invoice, later, "50");
  open(later, false);
  runAndConfirm();
  user_.waitClosed();
  response();
  EXPECT_EQ(instalmentsOf("CLIENTES_CTACTE", invoice), "1:0.00:2 2:50.00:1");
  EXPECT_EQ(stateOf(invoice).state, "4");
  EXPECT_EQ(stateOf(invoice).balance, "50.00");
  EXPECT_EQ(count("CBTES_APLICA", invoice), 1);
}

// Two application rows between the same receipt and invoice: the row taken
// off the list with "Borrar" stays applied, with its amount, and only the
// row left in the list is given back and removed.
TEST_F(UnapplicationTest, ARowRemovedOfTwoBetweenTheSameVouchersStaysApplied) {
  const runtime::Long invoice = addVoucher({.type = "FA", .state = 2, .total = "100", .balance = "0"});
  const runtime::Long receipt = addVoucher({.type = "RC", .state = 2, .total = "100", .balance = "0"});
  for (const char* row : {"1, ?, 1, 0, 60", "2, ?, 1, 0, 40"})
    db::ThreadConnection::get().execute(
        std::string("INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) VALUES (?, ") +
            row + ")",
        {db::SqlValue::integer(invoice), db::SqlValue::integer(receipt)});
  open(receipt, false);
  ASSERT_EQ(user_.rows(kUnapplyList), 2);
  const int kept = user_.cell(1, 5, kUnapplyList) == "40.00" ? 1 : 2;
  user_.row(kept, kUnapplyList);
  user_.press("?BorrarDesaplicar");
  EXPECT_EQ(user_.cell(1, 5, kUnapplyList), "60.00");
  runAndConfirm();
  user_.waitClosed();
  response();

  EXPECT_EQ(stateOf(invoice), (VoucherState{"4", "60.00", "4", "60.00"}));
  // The receipt's balance is what it no longer settles: 100 less the 40
  // that stay applied.
  EXPECT_EQ(stateOf(receipt), (VoucherState{"4", "60.00", "4", "-60.00"}));
  EXPECT_EQ(db::ThreadConnection::get().queryValue(
                "SELECT LIST(Item || ':' || CAST(Importe AS NUMERIC(18,2))) FROM CBTES_APLICA WHERE Id_Trans_D = ?",
                {db::SqlValue::integer(receipt)}),
            db::SqlCell("2:40.00"));
}

struct FailureCase {
  const char* name;
  const char* table;
  /// Which voucher's rows refuse: 0 the exchange difference, 1 the first
  /// invoice, 2 the receipt.
  int voucher;
  const char* when;
  const char* message;
};

// Any statement refused rolls the whole run back, the window stays open with
// its lists and the person sees why.
TEST_F(UnapplicationTest, AFailureAnywhereChangesNothing) {
  const FailureCase cases[] = {
      {"voiding in the vouchers", "CBTES", 0, "", "Error al anular el cbte. de la transaccion: "},
      {"voiding in the account", "CLIENTES_CTACTE", 0, "", "Error al anular la cta.cte. de la transaccion: "},
      {"giving the receipt its balance back", "CBTES", 2, "", "Error al actualizar el cbte de la transaccion: "},
      {"giving the receipt's account its balance back", "CLIENTES_CTACTE", 2, "",
       "Error al actualizar la cta.cte de clientes de la transaccion: "},
      {"raising a voucher's balance", "CBTES", 1, "NEW.Saldo <> OLD.Saldo",
       "Error al actualizar el cbte de la transaccion: "},
      {"setting a voucher's state", "CBTES", 1, "NEW.Id_Estado_Cbte <> OLD.Id_Estado_Cbte",
       "Error al actualizar el cbte de la transaccion: "},
      {"raising an account's balance", "CLIENTES_CTACTE", 1, "NEW.Saldo <> OLD.Saldo",
       "Error al actualizar la cta.cte de clientes de la transaccion: "},
      {"removing an application", "CBTES_APLICA", 1, "1 = 1", "Error al borrar la aplicacion de la trans.: "},
  };
  for (const FailureCase& f : cases) {
    SCOPED_TRACE(f.name);
    const ReceiptCase c = addReceiptCase();
    const runtime::Long failing = f.voucher == 0 ? c.difference : f.voucher == 1 ? c.first : c.receipt;
    const bool deleting = std::string(f.table) == "CBTES_APLICA";
    failOn(f.table, deleting ? "DELETE" : "UPDATE", failing, f.when);
    const Snapshot before = snapshot(c);
    open(c.receipt, false);
    runAndConfirm();
    const runtime::MessageRequest failure = user_.message();
    EXPECT_EQ(failure.title, "Error");
    EXPECT_EQ(failure.text, f.message + std::to_string(failing));
    user_.answer("&Aceptar");
    EXPECT_FALSE(user_.closed());
    EXPECT_EQ(user_.rows(kUnapplyList), 2);
    EXPECT_EQ(user_.rows(kVoidList), 1);
    user_.press("&Salir");
    response();
    EXPECT_EQ(snapshot(c), before);
  }
}

// Another desk commits between this desk's "Cargar" and its "Desaplicar".
// What the lists were loaded from (the voucher, its applications, the
// vouchers listed) is taken and compared in the run's transaction: one that
// changed is refused in the words of a record changed elsewhere, nothing of
// the run is written, and the window stays open showing the voucher as it is
// now; pressed again, the run goes through only when the lists still match
// the stored applications. Work on rows the run does not judge on goes
// through.
TEST_F(UnapplicationTest, WhatAnotherDeskCommittedAfterTheLoadingIsNotUndoneTwice) {
  using Statements = std::vector<std::string>;
  const struct {
    const char* name;
    Statements (*otherDesk)(const ReceiptCase&);
    bool refused;
    bool loadAgain;  ///< Whether the lists must be loaded again before a run.
    const char* firstBalance = "2500.00";  ///< The first invoice's, after a run that went through.
  } cases[] = {
      {"the receipt un-applied there",
       [](const ReceiptCase& c) {
         const std::string first = std::to_string(c.first), second = std::to_string(c.second);
         const std::string receipt = std::to_string(c.receipt);
         return Statements{
             "UPDATE CBTES SET Saldo = Saldo + 2500, Id_Estado_Cbte = 4 WHERE Id_Trans = " + first,
             "UPDATE CBTES SET Saldo = Saldo + 2000, Id_Estado_Cbte = 1 WHERE Id_Trans = " + second,
             "UPDATE CBTES SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + std::to_string(c.difference),
             "DELETE FROM CBTES_APLICA WHERE Id_Trans_D = " + receipt,
             "UPDATE CBTES SET Id_Estado_Cbte = 1, Saldo = Imp_Total WHERE Id_Trans = " + receipt};
       },
       true, true},
      {"an applied amount changed there",
       [](const ReceiptCase& c) {
         return Statements{"UPDATE CBTES_APLICA SET Importe = 1500 WHERE Id_Trans_D = " + std::to_string(c.receipt) +
                           " AND Id_Trans = " + std::to_string(c.second)};
       },
       true, true},
      {"the receipt's observation changed there",
       [](const ReceiptCase& c) {
         return Statements{"UPDATE CBTES SET Observacion = 'Revisar' WHERE Id_Trans = " + std::to_string(c.receipt)};
       },
       true, false},
      {"the exchange difference removed there",
       [](const ReceiptCase& c) {
         return Statements{"DELETE FROM CBTES WHERE Id_Trans = " + std::to_string(c.difference)};
       },
       true, true},
      {"an invoice voided there",
       [](const ReceiptCase& c) {
         return Statements{"UPDATE CBTES SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + std::to_string(c.first)};
       },
       true, true},
      {"the exchange difference voided there",
       [](const ReceiptCase& c) {
         return Statements{"UPDATE CBTES SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + std::to_string(c.difference)};
       },
       true, true},
      // Another application may move a balance: the state it leaves decides.
      {"an invoice's balance moved there, its state kept",
       [](const ReceiptCase& c) {
         return Statements{"UPDATE CBTES SET Saldo = 100 WHERE Id_Trans = " + std::to_string(c.first)};
       },
       false, false, "2600.00"},
      {"an invoice's observation changed there",
       [](const ReceiptCase& c) {
         return Statements{"UPDATE CBTES SET Observacion = 'Revisar' WHERE Id_Trans = " + std::to_string(c.first)};
       },
       false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const ReceiptCase c = addReceiptCase();
    open(c.receipt, false);
    ASSERT_EQ(ids(kUnapplyList), (std::vector<runtime::Long>{c.first, c.second}));
    for (const std::string& statement : k.otherDesk(c))
      otherDesk(statement);
    const Snapshot afterOtherDesk = snapshot(c);
    runAndConfirm();
    if (k.refused) {
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.title, "Error");
      EXPECT_EQ(refusal.text, "Error al desaplicar la transacción " + std::to_string(c.receipt) +
                                  ".|Registro modificado por otra estación");
      user_.answer("&Aceptar");
      EXPECT_FALSE(user_.closed());
      // Nothing was given back a second time: every row is as the other
      // desk left it.
      EXPECT_EQ(snapshot(c), afterOtherDesk);
      runAndConfirm();
    }
    if (k.loadAgain) {
      EXPECT_EQ(user_.message().text,
                "Error al desaplicar la transacción " + std::to_string(c.receipt) + ".|Registro modificado por otra estación");
      user_.answer("&Aceptar");
      user_.press("&Salir");
      response();
      EXPECT_EQ(snapshot(c), afterOtherDesk);
      continue;
    }
    user_.waitClosed();
    response();
    EXPECT_EQ(stateOf(c.first), (VoucherState{"4", k.firstBalance, "4", "2500.00"}));
    EXPECT_EQ(stateOf(c.second), (VoucherState{"1", "2000.00", "1", "2000.00"}));
    EXPECT_EQ(stateOf(c.receipt), (VoucherState{"1", "4500.00", "1", "-4500.00"}));
    EXPECT_EQ(count("CBTES_APLICA", c.receipt, "Id_Trans_D"), 0);
  }
}

// The applications cannot be read (the table lacks a column the file
// declares): the person is told in the system's words, the engine's go to
// the trace, and the lists do not count as loaded, so a run asks to load
// them first and nothing is written.
TEST_F(UnapplicationTest, ListsThatCouldNotBeReadAreNotRunOn) {
  const ReceiptCase c = addReceiptCase();
  const Snapshot before = snapshot(c);
  struct ColumnBack {
    ~ColumnBack() {
      db::ThreadConnection::get().executeDefinition("ALTER TABLE CBTES_APLICA ALTER COLUMN Cantidad_Fuera TO Cantidad");
    }
  };
  db::ThreadConnection::get().executeDefinition("ALTER TABLE CBTES_APLICA ALTER COLUMN Cantidad TO Cantidad_Fuera");
  const ColumnBack back;
  std::vector<std::string> traced;
  auto previous = data::setEngineTrace([&traced](std::string_view line) { traced.emplace_back(line); });
  open(c.receipt, false);
  const runtime::MessageRequest failure = user_.message();
  user_.answer("&Aceptar");
  EXPECT_EQ(failure.text,
            "ERROR EN EL Query. |Error: 90 - File System Error|La consulta nombra una tabla o una columna que la base "
            "de datos no tiene.");
  EXPECT_EQ(failure.title, "");
  EXPECT_EQ(user_.rows(kUnapplyList), 0);
  user_.press("?Desaplicar");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "Debe cargar las aplicaciones del comprobante antes de desaplicarlo.");
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.closed());
  user_.press("&Salir");
  response();
  data::setEngineTrace(std::move(previous));
  EXPECT_EQ(snapshot(c), before);
  ASSERT_FALSE(traced.empty());
  EXPECT_NE(traced[0].find("CANTIDAD"), std::string::npos) << traced[0];
}

// A receipt whose type row is missing is told so once for each reading the
// person asks for: once when it is given at opening (which loads its lists
// too), once on "Cargar". Its lists load all the same.
TEST_F(UnapplicationTest, AMissingTypeIsToldOncePerReading) {
  for (bool argument : {true, false}) {
    SCOPED_TRACE(argument ? "argument" : "load button");
    const ReceiptCase c = addReceiptCase();
    otherDesk("UPDATE CBTES SET Id_Tipo_Cbte = 'ZZ' WHERE Id_Trans = " + std::to_string(c.receipt));
    const auto told = [this] {
      return std::ranges::count_if(user_.messages(), [](const runtime::MessageRequest& m) {
        return m.text == "Error al leer el cbte. Tipo.";
      });
    };
    auto before = told();
    if (argument) {
      const std::string given = std::to_string(c.receipt);
      callWith(0, [given] { Cbte_Desaplicar(given); });
    } else {
      callWith(0, [] { Cbte_Desaplicar(); });
      user_.waitWindow(kCaption);
      user_.type("?LOC:ID_TRANS", std::to_string(c.receipt));
      user_.expectMessage("Error al leer el cbte. Tipo.");
      user_.answer("&Aceptar");
      user_.waitWindow(kCaption);
      before = told();
      user_.press("?Cargar");
    }
    user_.expectMessage("Error al leer el cbte. Tipo.");
    user_.answer("&Aceptar");
    user_.waitWindow(kCaption);
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(told(), before + 1);
    EXPECT_EQ(ids(kUnapplyList), (std::vector<runtime::Long>{c.first, c.second}));
    EXPECT_EQ(ids(kVoidList), (std::vector<runtime::Long>{c.difference}));
    EXPECT_EQ(user_.value("?LOC:DESCRIP").empty(), false);
    user_.press("&Salir");
    response();
  }
}

}  // namespace
}  // namespace kantova::vouchers::testing
