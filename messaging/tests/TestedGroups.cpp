#include "messaging/MessagingExports.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The dialogs declare no table of their own; they read the parameters.
std::vector<PickerGroup> testedGroups() {
  return {{+[] {}, messaging::registerMessagingExports, messaging::loadMessagingDemoData}};
}

}  // namespace kantova::pickers::testing
