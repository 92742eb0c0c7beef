#include "pickers/PickerExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

std::vector<PickerGroup> testedGroups() {
  return {{registerPickerFiles, registerPickerExports, loadPickerDemoData}};
}

}  // namespace kantova::pickers::testing
