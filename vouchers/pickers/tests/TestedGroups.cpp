#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "vouchers/pickers/ConditionLotExports.h"

namespace kantova::pickers::testing {

// The voucher pickers read the voucher files, which name the clients.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerVouchersDictionary, kantova::vouchers::registerConditionLotExports,
       kantova::dictionary::loadVouchersDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
