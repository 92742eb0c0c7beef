#include "dictionary/accounting/AccountingDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/providers/ProvidersFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "products/PriceFormulaExports.h"
#include "products/ProductsExports.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with the domains whose
// tables they read: the company file the family pickers open, the suppliers
// and the chart of accounts the product pickers read, the clients and the
// vouchers whose fields price formulas name.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, noExports, kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, noExports, kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, noExports, kantova::company::loadCompanyDemoData},
      {kantova::pickers::registerProvidersFiles, noExports, kantova::pickers::loadProvidersDemoData},
      {kantova::dictionary::registerAccountingDictionary, noExports,
       kantova::dictionary::loadAccountingDictionaryDemoData},
      {kantova::dictionary::registerProductsDictionary, kantova::products::registerProductsExports,
       kantova::dictionary::loadProductsDictionaryDemoData},
      // The price formula editor reads the clients and the vouchers.
      {kantova::clients::registerClientsFiles, noExports, kantova::clients::loadClientsDemoData},
      {kantova::dictionary::registerVouchersDictionary, kantova::products::registerPriceFormulaExports,
       kantova::dictionary::loadVouchersDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
