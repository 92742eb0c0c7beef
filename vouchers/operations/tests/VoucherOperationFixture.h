#pragma once

#include <string>
#include <vector>

#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::vouchers::testing {

/// A voucher as a test writes it; the dates are "YYYY-MM-DD" texts.
struct VoucherRow {
  const char* type = "FA";
  runtime::Short state = 1;
  const char* total = "1000";
  const char* balance = "1000";
  const char* vatPeriod = "2026-11-01";
  const char* period = "2026-11-01";
  runtime::Long journalEntry = 0;
};

/// What one voucher and its mirrors hold, as the tests compare them.
struct VoucherState {
  std::string state;
  std::string balance;
  std::string accountState;    ///< Clientes_CtaCte, empty without a row.
  std::string accountBalance;
  bool operator==(const VoucherState&) const = default;
};

/// The receipt of the un-application's main road: it settles invoice
/// `first` (3000) for 2500 and invoice `second` (2000) whole; the exchange
/// difference `difference` (500) settles the rest of `first`.
struct ReceiptCase {
  runtime::Long first = 0;
  runtime::Long second = 0;
  runtime::Long receipt = 0;
  runtime::Long difference = 0;
};

/// The voucher operations' tests: the picker tests' database with the
/// voucher files and their demo rows, the parameters the operations read
/// (closing dates at 0, "DCP" the positive sale exchange difference), the
/// operator "Administrador" and a fixed clock. Every test writes vouchers of
/// its own under new transaction ids.
class VoucherOperationTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A new voucher with its transaction and its client account row.
  runtime::Long addVoucher(const VoucherRow& row);
  void addApplication(runtime::Long settled, runtime::Long settling, const char* amount);
  void addItem(runtime::Long idTrans);
  ReceiptCase addReceiptCase();

  VoucherState stateOf(runtime::Long idTrans);
  /// How many rows of `table` name the transaction in `column`.
  int count(const std::string& table, runtime::Long idTrans, const std::string& column = "Id_Trans");
  std::string transactionText(runtime::Long idTrans);
  /// The statements thread 1 sent that end with the transaction id, in
  /// their order, as the caller wrote them.
  std::vector<std::string> statementsFor(runtime::Long idTrans);
  /// What another desk does and commits: a statement run on the test's own
  /// connection, apart from the windows' thread and its transactions.
  void otherDesk(const std::string& statement);
  /// Sets a date parameter ("2026-11-01"; empty for 0).
  void setDateParameter(const char* name, const char* date);

  /// Makes the database refuse, with an error, any change of `table`'s rows
  /// of transaction `idTrans` (`when` an extra PSQL condition on NEW/OLD);
  /// removed at the end of the test.
  void failOn(const std::string& table, const char* event, runtime::Long idTrans, const std::string& when = "");

 private:
  std::vector<std::string> triggers_;
};

/// What a person reads, after what failed, when the database refuses as
/// failOn() makes it: never the trigger's own words.
inline const std::string kEngineRefused =
    "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.";

}  // namespace kantova::vouchers::testing
