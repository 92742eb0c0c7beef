#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "vouchers/operations/ApplicationExports.h"
#include "vouchers/operations/CorrectionExports.h"
#include "vouchers/operations/ItemExportExports.h"
#include "vouchers/operations/PendingVoucherExports.h"
#include "vouchers/operations/QuantityExports.h"
#include "vouchers/operations/SellerChangeExports.h"
#include "vouchers/operations/StateChangeExports.h"
#include "vouchers/operations/VoucherOperationExports.h"

namespace kantova::pickers::testing {

// The voucher operations work on the voucher files and their demo rows; the
// state change also looks up the reasons of the picker family's tables, and
// the item export reads the voucher's branch from the company's files; the
// seller change assigns the sellers of the people's files; the number change
// checks the fiscal years of the chart of accounts.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto operations = [](runtime::ExportTable& table) {
    vouchers::registerVoucherOperationExports(table);
    vouchers::registerStateChangeExports(table);
    vouchers::registerQuantityExports(table);
    vouchers::registerPendingVoucherExports(table);
    vouchers::registerItemExportExports(table);
    vouchers::registerApplicationExports(table);
    vouchers::registerCorrectionExports(table);
    vouchers::registerSellerChangeExports(table);
  };
  return {{registerPickerFiles, noExports, loadPickerDemoData},
          {company::registerCompanyFiles, noExports, company::loadCompanyDemoData},
          {registerPeopleFiles, noExports, loadPeopleDemoData},
          {dictionary::registerAccountingDictionary, noExports, dictionary::loadAccountingDictionaryDemoData},
          {dictionary::registerVouchersDictionary, operations, dictionary::loadVouchersDictionaryDemoData}};
}

}  // namespace kantova::pickers::testing
