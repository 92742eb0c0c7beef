#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/shell/ShellDictionary.h"
#include "pickers/PickerExports.h"
#include "pickers/tests/PickerFixture.h"
#include "shell/ShellExports.h"

namespace kantova::pickers::testing {

// The menus run the code-table pickers' exports; the menu table is the
// shell's.
std::vector<PickerGroup> testedGroups() {
  return {{registerPickerFiles, registerPickerExports, loadPickerDemoData},
          {dictionary::registerShellDictionary, shell::registerShellExports, dictionary::loadShellDictionaryDemoData}};
}

}  // namespace kantova::pickers::testing
