#include "company/CompanyExports.h"
#include "dictionary/company/CompanyFiles.h"
#include "pickers/PickerExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "pickers/geography/GeographyExports.h"
#include "dictionary/geography/GeographyFiles.h"
#include "pickers/tests/PickerFixture.h"
#include "pickers/towns/TownsExports.h"
#include "dictionary/towns/TownsFiles.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with those they call;
// the towns before the company, whose branches name a town.
std::vector<PickerGroup> testedGroups() {
  return {
      {registerPickerFiles, registerPickerExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, kantova::pickers::registerGeographyExports,
       kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, kantova::pickers::registerTownsExports,
       kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, kantova::company::registerCompanyExports,
       kantova::company::loadCompanyDemoData},
  };
}

}  // namespace kantova::pickers::testing
