/*
 * Runs the quantity dialog over one global value: the test sets GLO.CANTIDAD, opens the dialog,
 * checks the text shown, optionally types, then confirms or cancels and reads the global again.
 * Confirming writes back the value in the entry, already rounded to two places even if nothing was
 * typed. Cancelling leaves the original with all its decimals.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Decimal.h"
#include "vouchers/operations/Seleccion_Items_Cantidad_Cambiar.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

// One run of the dialog; before and after are the global's value as text, parsed to Decimal for
// use.
struct QuantityCase {
  const char* before;
  // The entry's text on opening, before anything is typed.
  const char* shown;
  std::optional<const char*> typed;  ///< Nothing typed when empty.
  bool confirm;
  const char* after;
  runtime::Byte response;
};

TEST_F(VoucherOperationTest, TheQuantityDialogShowsTwoPlacesAndWritesBackOnlyWhenConfirmed) {
  // Halves round away from zero: 1.235 becomes 1.24 and -2.345 becomes -2.35. Two of the 11 digits
  // are decimals, so 123456789 fits with 9 + 2, while 1234567890 would need 10 + 2 and leaves the
  // 5 in place. Text that is not a number, such as 12a34, leaves it too.
  const QuantityCase cases[] = {
      {"3.25", "3.25", std::nullopt, true, "3.25", data::RequestCompleted},
      {"1.23456", "1.23", std::nullopt, true, "1.23", data::RequestCompleted},
      {"1.235", "1.24", std::nullopt, true, "1.24", data::RequestCompleted},
      {"-2.345", "-2.35", std::nullopt, true, "-2.35", data::RequestCompleted},
      {"5", "5.00", "-1", true, "-1", data::RequestCompleted},
      {"5", "5.00", "0", true, "0", data::RequestCompleted},
      {"1.23456", "1.23", "7", false, "1.23456", data::RequestCancelled},
      // Beyond the 11 digits the quantity holds: refused with the beep, the
      // value shown kept and written back as it was.
      {"5", "5.00", "123456789012345678", true, "5", data::RequestCompleted},
      {"5", "5.00", "1234567890", true, "5", data::RequestCompleted},
      {"5", "5.00", "123456789", true, "123456789", data::RequestCompleted},
      {"5", "5.00", "12a34", true, "5", data::RequestCompleted},
  };
  for (const QuantityCase& c : cases) {
    // Several cases start from 5, so the typed text is added to tell them apart in a failure.
    SCOPED_TRACE(std::string(c.before) + (c.typed ? std::string(" typed ") + *c.typed : std::string()));
    data::GLO.CANTIDAD.set(runtime::Decimal::fromText(c.before));
    callWith(0, [] { Seleccion_Items_Cantidad_Cambiar(); });
    user_.waitWindow("Ingreso de Cantidad");
    EXPECT_EQ(user_.value("?LOC:CANTIDAD"), c.shown);
    if (c.typed)
      user_.type("?LOC:CANTIDAD", *c.typed);
    user_.press(c.confirm ? "Confirmar" : "Cancelar");
    EXPECT_EQ(response(), c.response);
    // Read after response(), when the dialog has finished with the global.
    EXPECT_EQ(data::GLO.CANTIDAD.get(), runtime::Decimal::fromText(c.after));
  }
}

}  // namespace
}  // namespace kantova::vouchers::testing
