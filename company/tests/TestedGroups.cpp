#include "company/CompanyExports.h"
#include "dictionary/company/CompanyFiles.h"
#include "pickers/PickerExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with those they call.
std::vector<PickerGroup> testedGroups() {
  // Domains whose tables are read but whose pickers are not opened here.
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {registerPickerFiles, registerPickerExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, noExports, kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, noExports, kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, kantova::company::registerCompanyExports, kantova::company::loadCompanyDemoData},
  };
}

}  // namespace kantova::pickers::testing
