#include "clients/selection/ClientSelectionExports.h"
#include "dictionary/clients/ClientsFiles.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The marking windows read the clients alone.
std::vector<PickerGroup> testedGroups() {
  return {
      {kantova::clients::registerClientsFiles, kantova::clients::registerClientSelectionExports,
       kantova::clients::loadClientsDemoData},
  };
}

}  // namespace kantova::pickers::testing
