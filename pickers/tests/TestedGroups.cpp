#include "pickers/PickerExports.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

std::vector<PickerGroup> testedGroups() {
  // The zone and seller tag pickers read the zones and sellers, declared in
  // the geography and people domains; their pickers are not exercised here.
  auto noExports = [](runtime::ExportTable&) {};
  return {{registerGeographyFiles, noExports, loadGeographyDemoData},
          {registerPeopleFiles, noExports, loadPeopleDemoData},
          {registerPickerFiles, registerPickerExports, loadPickerDemoData}};
}

}  // namespace kantova::pickers::testing
