#include <string>

#include <gtest/gtest.h>

#include "pickers/tests/PickerFixture.h"

namespace kantova::contracts {
namespace {

using ScenarioTest = pickers::testing::PickerTest;

// The example scenario plays as the host would play it.
TEST_F(ScenarioTest, ThePeriodsAndProgrammesScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/contract_periods_programmes.scn", transcript), 0)
      << transcript;
}

}  // namespace
}  // namespace kantova::contracts
