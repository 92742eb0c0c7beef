#include <string>

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/operations/Cbte_Regenerar_SA.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

class PreviousBalanceTest : public VoucherOperationTest {
 protected:
  /// A voucher whose stored previous balance is a value no computation
  /// gives, so that a change shows.
  runtime::Long addMarkedVoucher() {
    const runtime::Long id = addVoucher({});
    db::ThreadConnection::get().execute("UPDATE CBTES SET Saldo_Anterior = 12345 WHERE Id_Trans = ?",
                                        {SqlValue::integer(id)});
    return id;
  }

  std::string stored(runtime::Long id) {
    const db::SqlCell value = db::ThreadConnection::get().queryValue(
        "SELECT CAST(Saldo_Anterior AS NUMERIC(18,2)) FROM CBTES WHERE Id_Trans = ?", {SqlValue::integer(id)});
    return value ? *value : std::string();
  }

  void open(runtime::Long id) {
    callWith(0, [] { Cbte_Regenerar_SA(); });
    user_.waitWindow("Regenerar Saldo Anterior");
    if (id != 0)
      user_.type("?LOC:ID_TRANS", std::to_string(id));
  }

  void close() {
    user_.press("&Salir");
    user_.waitReturn();
  }

  /// The value as "Saldo Anterior:" shows it, without thousands separators.
  std::string shownBalance() {
    std::string text = user_.value("?CBT:SALDO_ANTERIOR");
    std::erase(text, ',');
    return text;
  }
};

TEST_F(PreviousBalanceTest, ACommitShowsTheNewValueThatWasKept) {
  const runtime::Long id = addMarkedVoucher();
  open(id);
  EXPECT_EQ(shownBalance(), "12345.00");
  user_.key("F10");
  runtime::MessageRequest question = user_.message();
  EXPECT_EQ(question.text, "¿Esta seguro que desea regenerar sl saldo anterior?");
  EXPECT_EQ(question.title, "Confirmación de Operación");
  user_.answer("&Si");
  runtime::MessageRequest end = user_.message();
  EXPECT_EQ(end.text, "Proceso terminado con éxito.");
  EXPECT_EQ(end.title, "Fin de proceso");
  EXPECT_EQ(end.iconName, "~Aceptar.ico");
  user_.answer("OK");
  EXPECT_NE(stored(id), "12345.00");
  EXPECT_EQ(shownBalance(), stored(id));
  close();
}

// The voucher is read again after the transaction has ended: after a
// rollback the window shows the value that was kept, not the one computed.
TEST_F(PreviousBalanceTest, AFlaggedFailureShowsTheOldValueAndSaysSo) {
  const runtime::Long id = addMarkedVoucher();
  failOn("CBTES", "UPDATE", id);
  open(id);
  user_.press("&Regenerar");
  user_.answer("&Si");
  runtime::MessageRequest end = user_.message();
  EXPECT_EQ(end.text, "Proceso terminado con errores.");
  EXPECT_EQ(end.title, "Fin de proceso");
  EXPECT_EQ(end.icon, runtime::MessageIcon::Error);
  user_.answer("OK");
  EXPECT_EQ(stored(id), "12345.00");
  EXPECT_EQ(shownBalance(), "12345.00");
  close();
}

// The voucher buffer is the thread's: what it holds without a voucher read
// in this window may be another window's voucher, which must not be
// recomputed. Regenerating is refused then, and "No" runs nothing either.
TEST_F(PreviousBalanceTest, NothingRunsWithoutAVoucherOnScreenOrAfterNo) {
  const runtime::Long id = addMarkedVoucher();
  struct Case {
    const char* what;
    runtime::Long firstLoad;  // 0: none.
    runtime::Long secondLoad;
  };
  const Case cases[] = {
      {"nothing loaded", 0, 0},
      {"the last load failed", id, id + 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.firstLoad);
    if (c.secondLoad != 0) {
      user_.type("?LOC:ID_TRANS", std::to_string(c.secondLoad));
      user_.expectMessage("Error al leer el cbte.");
      user_.answer("OK");
    }
    user_.press("&Regenerar");
    runtime::MessageRequest refusal = user_.message();
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_EQ(refusal.text, "Debe leer un comprobante antes de regenerar su saldo anterior.");
    user_.answer("OK");
    close();
    EXPECT_EQ(stored(id), "12345.00");
  }
  const std::size_t before = user_.messages().size();
  open(id);
  user_.press("&Regenerar");
  user_.answer("&No");
  close();
  EXPECT_EQ(user_.messages().size(), before + 1) << "after No nothing more is shown";
  EXPECT_EQ(stored(id), "12345.00");
}

}  // namespace
}  // namespace kantova::vouchers::testing
