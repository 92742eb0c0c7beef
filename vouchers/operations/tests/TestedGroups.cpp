#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "vouchers/operations/VoucherOperationExports.h"

namespace kantova::pickers::testing {

// The voucher operations work on the voucher files and their demo rows.
std::vector<PickerGroup> testedGroups() {
  return {{dictionary::registerVouchersDictionary, vouchers::registerVoucherOperationExports,
           dictionary::loadVouchersDictionaryDemoData}};
}

}  // namespace kantova::pickers::testing
