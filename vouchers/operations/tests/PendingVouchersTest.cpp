/*
 * Checks what Usuarios_Cbtes_Pendientes returns and shows for the current user's old unsettled
 * invoices. Each case inserts a user and a voucher, ties them together, dates the voucher against
 * the server's clock and makes that user the current one before the call. A nonzero result comes
 * with a window that must be closed first; a zero result comes without one. The failure test
 * renames a column and restores it after the call has ended.
 */
#include <atomic>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/operations/Usuarios_Cbtes_Pendientes.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

// One user with one voucher. Starting from the first case, which is listed, the others vary the
// block flag, the state, the type or the age.
struct PendingCase {
  const char* name;
  // Stored as the user's Bloquear_Cbtes_Pendientes flag; with 0, even an old pending invoice is
  // not counted.
  int blocked;
  runtime::Short state;
  const char* type;
  int hoursOld;  ///< The voucher's age against the server's clock.
  runtime::Short days;
  // The count the call returns. Zero also means that no window is waited for.
  runtime::Long expected;
};

// Each case is a user of its own with one voucher; the server's clock
// decides the age, so the vouchers are dated against it.
TEST_F(VoucherOperationTest, ThePendingInvoicesOfABlockedUserAreListedAndCounted) {
  // 31 * 24 is 744 hours, one day past the limit of 30. A voucher one hour old is left out with 30
  // days but listed with 0, so a limit of 0 takes in even fresh vouchers.
  const PendingCase cases[] = {
      {"blocked, pending, 31 days old", 1, 1, "FA", 31 * 24, 30, 1},
      {"not blocked", 0, 1, "FA", 31 * 24, 30, 0},
      {"partly settled", 1, 4, "FB", 31 * 24, 30, 1},
      {"voided", 1, 3, "FA", 31 * 24, 30, 0},
      {"not an invoice", 1, 1, "RC", 31 * 24, 30, 0},
      {"of today with 30 days", 1, 1, "FA", 1, 30, 0},
      {"of today with 0 days", 1, 1, "FA", 1, 0, 1},
  };
  db::Connection& c = db::ThreadConnection::get();
  // Raised before each use, so the seven cases get users 501 to 507 and no case sees the voucher
  // of another.
  runtime::Long user = 500;
  for (const PendingCase& pc : cases) {
    SCOPED_TRACE(pc.name);
    ++user;
    c.execute("INSERT INTO SEG_USER (No, Nombre, Bloquear_Cbtes_Pendientes) VALUES (?, 'Prueba', ?)",
              {SqlValue::integer(user), SqlValue::integer(pc.blocked)});
    const runtime::Long id = addVoucher({.type = pc.type, .state = pc.state});
    c.execute("UPDATE TRANSACCIONES SET Id_Usuario = ? WHERE Id_Trans = ?",
              {SqlValue::integer(user), SqlValue::integer(id)});
    // The server works out the date itself: 744 hours give DATEADD(-744 HOUR TO
    // CURRENT_TIMESTAMP). The test machine's clock plays no part.
    c.executeDefinition("UPDATE CBTES SET Fecha = DATEADD(-" + std::to_string(pc.hoursOld) +
                        " HOUR TO CURRENT_TIMESTAMP) WHERE Id_Trans = " + std::to_string(id));
    // The call receives only the days; the user it asks about is the one set here.
    data::Security.setUser(user, "Prueba");
    // Starts at -1, which no case expects, so a call that never stored its result cannot pass for
    // a count of 0.
    std::atomic<runtime::Long> listed{-1};
    const runtime::Short days = pc.days;
    callWith(0, [&listed, days] { listed = Usuarios_Cbtes_Pendientes(days); });
    if (pc.expected != 0) {
      user_.waitWindow("Usuarios:Cbtes_Pendientes");
      EXPECT_EQ(user_.current().caption, "Comprobantes Pendientes ");
      EXPECT_EQ(user_.rows("?LIST1"), 1);
      // The picture pads on the left, while the list cell is compared without padding, so the
      // leading blanks are removed.
      std::string shownId = runtime::Picture("@n-8").format(runtime::Value(static_cast<long long>(id)));
      shownId.erase(0, shownId.find_first_not_of(' '));
      EXPECT_EQ(user_.cell(1, 1, "?LIST1"), shownId);
      user_.press("&Salir");
    }
    // Waits for the call to end; only then does listed hold its result.
    response();
    EXPECT_EQ(listed.load(), pc.expected);
  }
}

TEST_F(VoucherOperationTest, AFailedPendingQueryIsShownNotTakenForNothingPending) {
  // The flag's column renamed away makes the statement fail.
  db::ThreadConnection::get().executeDefinition(
      "ALTER TABLE SEG_USER ALTER COLUMN Bloquear_Cbtes_Pendientes TO Bloq_Prueba");
  std::atomic<runtime::Long> listed{-1};
  callWith(0, [&listed] { listed = Usuarios_Cbtes_Pendientes(30); });
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_TRUE(failure.text.starts_with("Error al leer los comprobantes pendientes."));
  user_.answer("&Aceptar");
  response();
  db::ThreadConnection::get().executeDefinition(
      "ALTER TABLE SEG_USER ALTER COLUMN Bloq_Prueba TO Bloquear_Cbtes_Pendientes");
  // A failure returns 0, the same as nothing pending. The error message is what tells the two
  // apart.
  EXPECT_EQ(listed.load(), 0);
}

}  // namespace
}  // namespace kantova::vouchers::testing
