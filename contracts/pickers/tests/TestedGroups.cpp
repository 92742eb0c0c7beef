#include "contracts/pickers/ContractPickerExports.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The contract tables with their demo rows, the users allowed per type
// (data library domain) and the products with their families, price lists
// and timetable slots (products domain), which the contracts' demo rows
// name and the price query and timetable windows list. The company's
// sites, the currencies and the voucher items are declared without their
// demo rows: the price query's tests put in the few they need.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto noRows = [](db::Connection&) {};
  return {
      {kantova::dictionary::registerDataLibDictionary, noExports, noRows},
      {kantova::company::registerCompanyFiles, noExports, noRows},
      {kantova::dictionary::registerTreasuryDictionary, noExports, noRows},
      {kantova::dictionary::registerVouchersDictionary, noExports, noRows},
      {kantova::dictionary::registerProductsDictionary, noExports,
       kantova::dictionary::loadProductsDictionaryDemoData},
      {kantova::dictionary::registerContractsDictionary, kantova::contracts::registerContractPickerExports,
       kantova::dictionary::loadContractsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
