#include "accounting/AccountingExports.h"
#include "pickers/PickerExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with those they call.
std::vector<PickerGroup> testedGroups() {
  return {
      {registerPickerFiles, registerPickerExports, loadPickerDemoData},
      {accounting::registerAccountingFiles, accounting::registerAccountingExports, accounting::loadAccountingDemoData},
  };
}

}  // namespace kantova::pickers::testing
