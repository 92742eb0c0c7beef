#include "clients/variants/ClientVariantExports.h"
#include "dictionary/company/CompanyFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The form-type pickers read the company's form types.
std::vector<PickerGroup> testedGroups() {
  return {{kantova::company::registerCompanyFiles, kantova::clients::registerClientVariantExports,
           kantova::company::loadCompanyDemoData}};
}

}  // namespace kantova::pickers::testing
