#include "dictionary/reports/ReportsDictionary.h"
#include "pickers/tests/PickerFixture.h"
#include "reports/pickers/ReportPickerExports.h"

namespace kantova::pickers::testing {

// The report group pickers over the report definitions.
std::vector<PickerGroup> testedGroups() {
  return {
      {dictionary::registerReportsDictionary, reports::registerReportPickerExports,
       dictionary::loadReportsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
