#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "vouchers/operations/PendingVoucherExports.h"
#include "vouchers/operations/QuantityExports.h"
#include "vouchers/operations/StateChangeExports.h"
#include "vouchers/operations/VoucherOperationExports.h"

namespace kantova::pickers::testing {

// The voucher operations work on the voucher files and their demo rows; the
// state change also looks up the reasons of the picker family's tables.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto operations = [](runtime::ExportTable& table) {
    vouchers::registerVoucherOperationExports(table);
    vouchers::registerStateChangeExports(table);
    vouchers::registerQuantityExports(table);
    vouchers::registerPendingVoucherExports(table);
  };
  return {{registerPickerFiles, noExports, loadPickerDemoData},
          {dictionary::registerVouchersDictionary, operations, dictionary::loadVouchersDictionaryDemoData}};
}

}  // namespace kantova::pickers::testing
