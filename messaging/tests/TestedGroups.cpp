#include "dictionary/clients/ClientesRecord.h"
#include "messaging/MessagingExports.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/FileRegistry.h"

namespace kantova::pickers::testing {

// The dialogs read the parameters; the welcome mail and the device sync read
// and stamp clients, which the tests put in themselves.
std::vector<PickerGroup> testedGroups() {
  return {{+[] { data::FileRegistry::add(clients::CLIENTES); }, messaging::registerMessagingExports,
           messaging::loadMessagingDemoData}};
}

}  // namespace kantova::pickers::testing
