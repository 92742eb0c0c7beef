/*
 * Drives the voucher operation windows the way a person does and checks what they show, what they
 * answer to their caller and what they leave in the database. A test opens a window with
 * callWith(), waits for its caption, types and presses through user_, and takes response() after
 * leaving it. The cases share one concern: a number that cannot be read or does not fit must leave
 * the window holding an empty voucher, never a wrong or an earlier one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "vouchers/operations/Cbte_Borrar.h"
#include "vouchers/operations/Cbte_CambiarCli.h"
#include "vouchers/operations/Cbte_CambiarEstado.h"
#include "vouchers/operations/Cbte_CambiarNro.h"
#include "vouchers/operations/Cbte_Desaplicar.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

// Pads with zeros on the left: 5001 becomes "00005001". The number may have at most eight digits,
// since the count of zeros is an unsigned subtraction.
std::string eightDigits(runtime::Long n) {
  std::string s = std::to_string(n);
  return std::string(8 - s.size(), '0') + s;
}

class VoucherWindowTest : public VoucherOperationTest {
 protected:
  /// Answers the plain message the reading shows, checking that it is plain.
  void expectPlainMessage(const std::string& text) {
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.title, "");
    EXPECT_EQ(shown.icon, runtime::MessageIcon::None);
    EXPECT_EQ(shown.buttons, std::vector<std::string>{"&Aceptar"});
    // Reached even when an expectation above fails, as EXPECT does not leave the function, so the
    // message does not stay open and block the steps that follow.
    user_.answer("&Aceptar");
  }
};

// Tells which read fails: Missing has no voucher row at all, while TypeMissing has a voucher whose
// type code is not among the types.
enum class Voucher { Found, Missing, TypeMissing };

struct LoadCase {
  const char* name;
  bool argument;  ///< Given as the argument, or typed into "Transacción:".
  Voucher voucher;
};

TEST_F(VoucherWindowTest, LoadingAVoucher) {
  const LoadCase cases[] = {
      {"typed, found", false, Voucher::Found},
      {"typed, voucher missing", false, Voucher::Missing},
      {"typed, type missing", false, Voucher::TypeMissing},
      {"argument, found", true, Voucher::Found},
      {"argument, voucher missing", true, Voucher::Missing},
      {"argument, type missing", true, Voucher::TypeMissing},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Far beyond the fixture's counter, which starts at 5000, so no voucher has this id.
    runtime::Long id = 999999;
    std::string description;
    std::string message;
    if (c.voucher == Voucher::Found) {
      id = addVoucher({.type = "FA", .total = "1234.5", .balance = "1234.5"});
      // A found type contributes its letter, as in "FA A 0001-00005001"; without the type row the
      // letter is absent and the rest is still shown.
      description = "FA A 0001-" + eightDigits(id);
    } else if (c.voucher == Voucher::TypeMissing) {
      id = addVoucher({.type = "ZZ"});
      description = "ZZ 0001-" + eightDigits(id);
      message = "Error al leer el cbte. Tipo.";
    } else {
      message = "Error al leer el cbte.";
    }
    const std::string argument = c.argument ? std::to_string(id) : std::string();
    callWith(0, [argument] { Cbte_Borrar(argument); });
    // With an argument the voucher is read before the window appears, so the message has to be
    // answered before waiting for the window. With typing it comes only after the entry, further
    // down.
    if (c.argument && !message.empty())
      expectPlainMessage(message);
    user_.waitWindow("Borrado de Comprobantes");
    if (!c.argument) {
      user_.type("?LOC:ID_TRANS", std::to_string(id));
      if (!message.empty())
        expectPlainMessage(message);
    }
    const runtime::WindowSnapshot shown = user_.current();
    EXPECT_EQ(user_.value("?LOC:DESCRIP"), description);
    // An id given by the caller is fixed: its entry is disabled.
    EXPECT_EQ(shown.find("?LOC:ID_TRANS")->enabled, !c.argument);
    EXPECT_EQ(field("CBT:ID_TRANS"), c.voucher == Voucher::Missing ? "0" : std::to_string(id));
    // A missing type does not empty the voucher: its id and the default total of 1000 stay loaded.
    // Only a missing voucher resets both to 0.
    EXPECT_EQ(field("CBT:IMP_TOTAL"), c.voucher == Voucher::Found ? "1234.5" : c.voucher == Voucher::Missing ? "0" : "1000");
    user_.press("&Salir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_TRUE(user_.errors().empty());
  }
}

// A transaction, voucher or client number beyond 32 bits is refused with the
// beep, never read as the number its low-order bits make (4294967305 would be
// transaction 9).
TEST_F(VoucherWindowTest, NumbersBeyondTheirFieldAreRefusedNotWrapped) {
  // The voucher the wrapped number would fall on really exists, so a number cut to 32 bits would
  // load it and show a description. With low at 5001, the typed number is 4294972297.
  const runtime::Long low = addVoucher({.type = "FA", .state = 3});
  const long long wrapped = (1LL << 32) + low;
  // A state or a reason is a SHORT code: 65539 would be state 3, voided.
  const std::string shortWrapped = std::to_string(65536 + 3);
  // Entries for codes are tried with the 16-bit overflow and the others with the 32-bit one;
  // shortCode chooses between them.
  const struct {
    const char* caption;
    void (*open)();
    const char* use;
    bool shortCode = false;
  } cases[] = {
      {"Borrado de Comprobantes", [] { Cbte_Borrar(); }, "?LOC:ID_TRANS"},
      {"Cambiar la Numeración / Fechas de un Comprobante", [] { Cbte_CambiarNro(0, 0, 0); }, "?LOC:ID_TRANS"},
      {"Cambiar la Numeración / Fechas de un Comprobante", [] { Cbte_CambiarNro(0, 0, 0); }, "?LOC:NRO"},
      {"Cambiar el Cliente de un Comprobante", [] { Cbte_CambiarCli(); }, "?LOC:ID_TRANS"},
      {"Cambiar el Cliente de un Comprobante", [] { Cbte_CambiarCli(); }, "?LOC:NRO"},
      {"Cambio de Estado de Comprobantes", [] { Cbte_CambiarEstado(); }, "?LOC:ID_ESTADO_CBTE", true},
      {"Cambio de Estado de Comprobantes", [] { Cbte_CambiarEstado(); }, "?LOC:ID_MOTIVO_ESTADO", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.use);
    callWith(0, c.open);
    user_.waitWindow(c.caption);
    // The sounds add up over the cases, so each one compares with the count taken just before
    // typing and expects exactly one more.
    const std::size_t beeps = user_.sounds().size();
    user_.type(c.use, c.shortCode ? shortWrapped : std::to_string(wrapped));
    EXPECT_EQ(user_.sounds().size(), beeps + 1);
    if (c.shortCode) {
      user_.press("?Salir");
      response();
      EXPECT_TRUE(user_.messages().empty()) << "no code is looked up";
      continue;
    }
    EXPECT_EQ(user_.value("?LOC:DESCRIP"), "");
    EXPECT_EQ(field("CBT:ID_TRANS"), "0");
    EXPECT_TRUE(user_.messages().empty());
    user_.press("?Salir");
    response();
  }

  // Given as the argument, such a number reads no voucher at all.
  callWith(0, [wrapped] { Cbte_Borrar(std::to_string(wrapped)); });
  expectPlainMessage("Error al leer el cbte.");
  user_.waitWindow("Borrado de Comprobantes");
  EXPECT_EQ(user_.value("?LOC:DESCRIP"), "");
  EXPECT_EQ(field("CBT:ID_TRANS"), "0");
  user_.press("&Salir");
  response();
  // The existing voucher with the low-order number must have survived all of this.
  EXPECT_EQ(count("CBTES", low), 1);
}

// The same button answers RequestCompleted when the window was called with request 0; only the
// caller's request differs here.
TEST_F(VoucherWindowTest, TheCloseButtonAnswersCancelledToASelectingCaller) {
  callWith(data::SelectRecord, [] { Cbte_Borrar(); });
  user_.waitWindow("Borrado de Comprobantes");
  user_.press("&Salir");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// A voucher that could not be read leaves nothing of the one read before:
// the operations act on an empty voucher and refuse.
TEST_F(VoucherWindowTest, AFailedLoadAfterAGoodOneNeverActsOnTheEarlierVoucher) {
  // State 3 is the one the deletion accepts. Were anything of this voucher still loaded after the
  // failed read, the deletion would go through and the counts below would show it.
  const runtime::Long voided = addVoucher({.state = 3});
  const runtime::Long missing = 999998;

  callWith(0, [] { Cbte_Borrar(); });
  user_.waitWindow("Borrado de Comprobantes");
  user_.type("?LOC:ID_TRANS", std::to_string(voided));
  // Proves that the first load worked; otherwise there would be nothing to clear and the test
  // would pass for no reason.
  EXPECT_NE(user_.value("?LOC:DESCRIP"), "");
  user_.type("?LOC:ID_TRANS", std::to_string(missing));
  expectPlainMessage("Error al leer el cbte.");
  EXPECT_EQ(user_.value("?LOC:DESCRIP"), "");
  EXPECT_EQ(field("CBT:ID_ESTADO_CBTE"), "0");
  user_.press("?Borrar");
  // The confirmation comes before the state check, so the refusal is seen only after answering
  // yes.
  user_.answer("&Si");
  EXPECT_EQ(user_.message().text, "Error: solo esta permitido borrar los comprobantes en estado anulado.");
  user_.answer("&Aceptar");
  user_.press("&Salir");
  response();
  EXPECT_EQ(count("CBTES", voided), 1);
  EXPECT_EQ(count("CLIENTES_CTACTE", voided), 1);
  EXPECT_EQ(transactionText(voided), "Prueba");

  // The un-application likewise refuses: its lists belong to no voucher.
  const ReceiptCase receipt = addReceiptCase();
  callWith(0, [] { Cbte_Desaplicar(); });
  user_.waitWindow("Desaplicación de Comprobantes");
  user_.type("?LOC:ID_TRANS", std::to_string(receipt.receipt));
  user_.press("?Cargar");
  // One row for each invoice the receipt settles. Filling the list first matters, because those
  // rows are what must not be acted on later.
  EXPECT_EQ(user_.rows("?ListaDesaplicar"), 2);
  user_.type("?LOC:ID_TRANS", std::to_string(missing));
  expectPlainMessage("Error al leer el cbte.");
  user_.press("?Desaplicar");
  EXPECT_EQ(user_.message().title, "Error");
  user_.answer("&Aceptar");
  user_.press("&Salir");
  response();
  // An un-application would have removed the links and given balances back; the receipt still has
  // balance 0 and both of its applications.
  EXPECT_EQ(stateOf(receipt.receipt), (VoucherState{"2", "0.00", "2", "0.00"}));
  EXPECT_EQ(count("CBTES_APLICA", receipt.receipt, "Id_Trans_D"), 2);
}

}  // namespace
}  // namespace kantova::vouchers::testing
