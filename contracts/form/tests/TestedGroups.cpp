#include "company/CompanyExports.h"
#include "contracts/client/ClientContractExports.h"
#include "contracts/form/ContractFormExports.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/people/PeopleExports.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The programme form reads the contracts' products, the month segments
// (company) and the technicians (people), whose pickers its lookups open.
// The example scenario also runs the period change and the means picker of
// the client's contracts, over the clients and their bank accounts.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto noRows = [](db::Connection&) {};
  auto contracts = [](runtime::ExportTable& table) {
    kantova::contracts::registerContractFormExports(table);
    kantova::contracts::registerClientContractExports(table);
  };
  return {
      {kantova::dictionary::registerDataLibDictionary, noExports, noRows},
      {kantova::company::registerCompanyFiles, kantova::company::registerCompanyExports,
       kantova::company::loadCompanyDemoData},
      {kantova::pickers::registerPeopleFiles, kantova::pickers::registerPeopleExports,
       kantova::pickers::loadPeopleDemoData},
      {kantova::pickers::registerPickerFiles, noExports, kantova::pickers::loadPickerDemoData},
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerTreasuryDictionary, noExports,
       kantova::dictionary::loadTreasuryDictionaryDemoData},
      {kantova::dictionary::registerVouchersDictionary, noExports,
       kantova::dictionary::loadVouchersDictionaryDemoData},
      {kantova::dictionary::registerProductsDictionary, noExports,
       kantova::dictionary::loadProductsDictionaryDemoData},
      {kantova::dictionary::registerContractsDictionary, contracts,
       kantova::dictionary::loadContractsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
