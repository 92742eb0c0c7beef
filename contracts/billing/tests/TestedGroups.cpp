#include "accounting/AccountingExports.h"
#include "contracts/billing/BillingExports.h"
#include "contracts/pickers/ContractPickerExports.h"
#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "vouchers/pickers/VoucherTypeExports.h"

namespace kantova::pickers::testing {

// Billing reads the contracts with their types, clients, payment conditions
// and VAT categories, the products with their rates and prices, the chart of
// accounts and the voucher types, and writes the voucher tables; the type
// picker is the one "Tipo Cbte.:" opens.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto noRows = [](db::Connection&) {};
  auto contracts = [](runtime::ExportTable& table) {
    kantova::contracts::registerContractPickerExports(table);
    kantova::contracts::registerContractBillingExports(table);
  };
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::company::registerCompanyFiles, noExports, kantova::company::loadCompanyDemoData},
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerDataLibDictionary, noExports, noRows},
      {kantova::dictionary::registerProductsDictionary, noExports, kantova::dictionary::loadProductsDictionaryDemoData},
      {kantova::dictionary::registerTreasuryDictionary, noExports, kantova::dictionary::loadTreasuryDictionaryDemoData},
      {kantova::dictionary::registerAccountingDictionary, kantova::accounting::registerAccountingExports,
       kantova::dictionary::loadAccountingDictionaryDemoData},
      {kantova::dictionary::registerVouchersDictionary, kantova::vouchers::registerVoucherTypeExports,
       kantova::dictionary::loadVouchersDictionaryDemoData},
      {kantova::dictionary::registerContractsDictionary, contracts, kantova::dictionary::loadContractsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
