#include "dictionary/company/CompanyFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "vouchers/operations/ApplicationExports.h"
#include "vouchers/operations/ItemExportExports.h"
#include "vouchers/operations/VoucherOperationExports.h"

namespace kantova::pickers::testing {

// The voucher operations work on the voucher files and their demo rows; the
// item export reads the voucher's branch from the company's files.
std::vector<PickerGroup> testedGroups() {
  return {{company::registerCompanyFiles, [](runtime::ExportTable&) {}, company::loadCompanyDemoData},
          {dictionary::registerVouchersDictionary,
           [](runtime::ExportTable& table) {
             vouchers::registerVoucherOperationExports(table);
             vouchers::registerItemExportExports(table);
             vouchers::registerApplicationExports(table);
           },
           dictionary::loadVouchersDictionaryDemoData}};
}

}  // namespace kantova::pickers::testing
