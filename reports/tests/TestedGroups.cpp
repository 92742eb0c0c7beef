#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/providers/ProvidersFiles.h"
#include "dictionary/reports/ReportsDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "reports/ReportsExports.h"
#include "reports/engine/ReportEngineExports.h"

namespace kantova::pickers::testing {

// The report tree and the template editor with the tables they read: the
// report definitions, and the tables the engine's demo report and the
// editor's sources name.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto exports = [](runtime::ExportTable& table) {
    reports::registerReportEngineExports(table);
    reports::registerReportsExports(table);
  };
  return {
      {dictionary::registerDataLibDictionary, noExports, dictionary::loadDataLibDictionaryDemoData},
      {dictionary::registerProductsDictionary, noExports, dictionary::loadProductsDictionaryDemoData},
      {registerProvidersFiles, noExports, loadProvidersDemoData},
      {dictionary::registerReportsDictionary, exports, dictionary::loadReportsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
