#include "pickers/PickerExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "pickers/geography/GeographyExports.h"
#include "dictionary/geography/GeographyFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with those they call.
std::vector<PickerGroup> testedGroups() {
  return {
      {registerPickerFiles, registerPickerExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, kantova::pickers::registerGeographyExports, kantova::pickers::loadGeographyDemoData},
  };
}

}  // namespace kantova::pickers::testing
