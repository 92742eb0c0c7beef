#include "contracts/client/ClientContractExports.h"
#include "contracts/pickers/ContractPickerExports.h"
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

namespace kantova::pickers::testing {

// The client's contracts window reads the contracts with their clients,
// cards, reasons, types and price lists, the products with their VAT rates
// and prices, and the vouchers of each contract; the type picker is the one
// "Elegir Tipo" opens.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto noRows = [](db::Connection&) {};
  auto contracts = [](runtime::ExportTable& table) {
    kantova::contracts::registerContractPickerExports(table);
    kantova::contracts::registerClientContractExports(table);
  };
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::company::registerCompanyFiles, noExports, kantova::company::loadCompanyDemoData},
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerDataLibDictionary, noExports, noRows},
      {kantova::dictionary::registerProductsDictionary, noExports, kantova::dictionary::loadProductsDictionaryDemoData},
      {kantova::dictionary::registerTreasuryDictionary, noExports, kantova::dictionary::loadTreasuryDictionaryDemoData},
      {kantova::dictionary::registerVouchersDictionary, noExports, kantova::dictionary::loadVouchersDictionaryDemoData},
      {kantova::dictionary::registerContractsDictionary, contracts, kantova::dictionary::loadContractsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
