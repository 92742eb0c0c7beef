#include "dictionary/company/CompanyFiles.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/shell/ShellDictionary.h"
#include "dictionary/towns/TownsFiles.h"
#include "pickers/PickerExports.h"
#include "pickers/tests/PickerFixture.h"
#include "shell/HelpExports.h"
#include "shell/ShellExports.h"

namespace kantova::pickers::testing {

// The menus run the code-table pickers' exports; the menu table is the
// shell's. The help windows read the company, whose branches name towns.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  auto shellExports = [](runtime::ExportTable& table) {
    shell::registerShellExports(table);
    shell::registerHelpExports(table);
  };
  return {{registerPickerFiles, registerPickerExports, loadPickerDemoData},
          {registerGeographyFiles, noExports, loadGeographyDemoData},
          {registerTownsFiles, noExports, loadTownsDemoData},
          {company::registerCompanyFiles, noExports, company::loadCompanyDemoData},
          {dictionary::registerShellDictionary, shellExports, dictionary::loadShellDictionaryDemoData}};
}

}  // namespace kantova::pickers::testing
