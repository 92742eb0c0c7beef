#include "devices/DevicesExports.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The capture window reads the products; the picker files come first, as
// the products' own tests load them.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::dictionary::registerProductsDictionary, kantova::devices::registerDevicesExports,
       kantova::dictionary::loadProductsDictionaryDemoData},
      // The fingerprint and photo windows read the company and the clients.
      {kantova::pickers::registerGeographyFiles, noExports, kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, noExports, kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, noExports, kantova::company::loadCompanyDemoData},
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
  };
}

}  // namespace kantova::pickers::testing
