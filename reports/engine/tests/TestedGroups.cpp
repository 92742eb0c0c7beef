#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/providers/ProvidersFiles.h"
#include "dictionary/reports/ReportsDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "reports/engine/ReportEngineExports.h"

namespace kantova::pickers::testing {

// The engine's window with the tables its demo report reads: the report
// definitions and filters, the price-list items and the providers.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {dictionary::registerDataLibDictionary, noExports, dictionary::loadDataLibDictionaryDemoData},
      {dictionary::registerProductsDictionary, noExports, dictionary::loadProductsDictionaryDemoData},
      {registerProvidersFiles, noExports, loadProvidersDemoData},
      {dictionary::registerReportsDictionary, reports::registerReportEngineExports,
       dictionary::loadReportsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
