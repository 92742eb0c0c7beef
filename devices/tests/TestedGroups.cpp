#include "devices/DevicesExports.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The capture window reads the products; the picker files come first, as
// the products' own tests load them.
std::vector<PickerGroup> testedGroups() {
  auto noExports = [](runtime::ExportTable&) {};
  return {
      {registerPickerFiles, noExports, loadPickerDemoData},
      {kantova::dictionary::registerProductsDictionary, kantova::devices::registerDevicesExports,
       kantova::dictionary::loadProductsDictionaryDemoData},
  };
}

}  // namespace kantova::pickers::testing
