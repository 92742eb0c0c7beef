#include "clients/selection/ClientSelectionExports.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The marking windows read the clients; the selectors' criteria also read
// the contracts, the sellers of a user and the billed vouchers.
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
  };
}

}  // namespace kantova::pickers::testing
