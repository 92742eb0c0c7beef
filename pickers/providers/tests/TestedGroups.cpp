#include "company/CompanyExports.h"
#include "dictionary/company/CompanyFiles.h"
#include "pickers/PickerExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "pickers/geography/GeographyExports.h"
#include "dictionary/geography/GeographyFiles.h"
#include "pickers/providers/ProvidersExports.h"
#include "dictionary/providers/ProvidersFiles.h"
#include "dictionary/towns/TownsFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The groups this program's tests open windows of, with those they call.
std::vector<PickerGroup> testedGroups() {
  // Domains whose tables are read but whose pickers are not opened here.
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {registerPickerFiles, registerPickerExports, loadPickerDemoData},
      {kantova::pickers::registerGeographyFiles, kantova::pickers::registerGeographyExports, kantova::pickers::loadGeographyDemoData},
      {kantova::pickers::registerTownsFiles, noExports, kantova::pickers::loadTownsDemoData},
      {kantova::company::registerCompanyFiles, kantova::company::registerCompanyExports, kantova::company::loadCompanyDemoData},
      {kantova::pickers::registerProvidersFiles, kantova::pickers::registerProvidersExports, kantova::pickers::loadProvidersDemoData},
  };
}

}  // namespace kantova::pickers::testing
