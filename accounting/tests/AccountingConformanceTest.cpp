#include <string>

#include "accounting/AccountingExports.h"
#include "accounting/Centro_Costos_Elegir.h"
#include "accounting/Plan_Ctas_Ctas_Cont_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::pickers::testing {
namespace {

const PickerDescription* const kDescriptions[] = {
    &accounting::kPlanCtasCtasContElegir,
    &accounting::kPlanCtasCtasCont2Elegir,
    &accounting::kCentroCostosElegir,
};

// Every member's description names real fields and keys, and controls of the
// right kinds, so a slip shows here rather than when a user opens the window.
TEST_F(PickerTest, EveryAccountingDescriptionNamesRealFieldsKeysAndControls) {
  for (const PickerDescription* d : kDescriptions)
    expectConforming(*d);
}

TEST_F(PickerTest, EveryAccountingExportIsRegistered) {
  runtime::ExportTable table;
  accounting::registerAccountingExports(table);
  for (const char* name : {"CTACONT:BUSCARID@Fsbl", "CTACONT2:BUSCARID@Fsbl", "PLAN_CTAS_CTAS_CONT:ELEGIR@F",
                           "PLAN_CTAS_CTAS_CONT2:ELEGIR@FRlPl", "CENTRO_COSTOS:ELEGIR@F"})
    EXPECT_NE(table.find(name), nullptr) << name;
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheAccountingScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/accounting.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
