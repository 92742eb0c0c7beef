#include <string>

#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"

namespace kantova::pickers::testing {
namespace {

// The example scenarios play as the host would play them.
TEST_F(PickerTest, TheVoucherPickerScenariosPlay) {
  // The host starts with no marks; other tests of this program leave some.
  data::NEWTAG_PTRM(150);
  for (const char* scenario : {KANTOVA_EXAMPLES "/voucher_conditions.scn", KANTOVA_EXAMPLES "/voucher_lots.scn"}) {
    SCOPED_TRACE(scenario);
    std::string transcript;
    EXPECT_EQ(playScenario(scenario, transcript), 0) << transcript;
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
