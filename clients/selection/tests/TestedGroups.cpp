#include "clients/selection/ClientSelectionExports.h"
#include "clients/selection/ClientTagPickerExports.h"
#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientTagPickerDemo.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/products/PriceListFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The marking windows read the clients; the selectors' criteria also read
// the contracts, the sellers of a user, the cards and the billed vouchers; the client
// tag pickers range on cost centres, payment conditions, towns, zones,
// provinces and price lists, and mark by the vouchers of their demo.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto noRows = [](db::Connection&) {};
  return {
      {kantova::clients::registerClientsFiles, kantova::clients::registerClientSelectionExports,
       kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerDataLibDictionary, noExports, noRows},
      {kantova::pickers::registerPeopleFiles, noExports, noRows},
      {kantova::dictionary::registerVouchersDictionary, noExports, noRows},
      {kantova::dictionary::registerContractsDictionary, noExports, kantova::dictionary::loadContractsDictionaryDemoData},
      {kantova::dictionary::registerAccountingDictionary, noExports, noRows},
      {kantova::pickers::registerGeographyFiles, noExports, noRows},
      {kantova::pickers::registerTownsFiles, noExports, noRows},
      {kantova::dictionary::registerPriceListFiles, noExports, noRows},
      {kantova::dictionary::registerTreasuryDictionary, noExports, noRows},
      {[] {}, kantova::clients::registerClientTagPickerExports, kantova::clients::loadClientTagPickerDemoData},
  };
}

}  // namespace kantova::pickers::testing
