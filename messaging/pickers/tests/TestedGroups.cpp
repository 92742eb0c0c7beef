#include "dictionary/messaging/MessagingDictionary.h"
#include "messaging/pickers/MessagingPickerExports.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

// The e-mail kinds with their demo rows.
std::vector<PickerGroup> testedGroups() {
  return {{dictionary::registerMessagingDictionary, messaging::registerMessagingPickerExports,
           dictionary::loadMessagingDictionaryDemoData}};
}

}  // namespace kantova::pickers::testing
