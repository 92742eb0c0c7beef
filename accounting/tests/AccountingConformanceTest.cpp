#include <cstddef>
#include <string>
#include <vector>

#include "accounting/AccountingExports.h"
#include "accounting/Centro_Costos_Elegir.h"
#include "accounting/Plan_Ctas_Ctas_Cont_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

const runtime::LazyRef<PickerDescription> kDescriptions[] = {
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
                           "PLAN_CTAS_CTAS_CONT2:ELEGIR@FRlOl", "CENTRO_COSTOS:ELEGIR@F"})
    EXPECT_NE(table.find(name), nullptr) << name;
}

// The exports take as many arguments as their callers pass, in the kinds
// they read: the second account picker's flag may be left out.
TEST_F(PickerTest, AccountingExportsTakeTheirCallersArguments) {
  runtime::ExportTable table;
  accounting::registerAccountingExports(table);
  const struct {
    const char* name;
    std::size_t arguments;
    std::size_t omittable;
  } cases[] = {
      {"CTACONT:BUSCARID@Fsbl", 2, 0},
      {"CTACONT2:BUSCARID@Fsbl", 2, 0},
      {"PLAN_CTAS_CTAS_CONT2:ELEGIR@FRlOl", 2, 1},
  };
  for (const auto& c : cases) {
    const runtime::ExportEntry* entry = table.find(c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    const std::vector<runtime::ExportParameter> parameters = runtime::exportParameters(entry->signature());
    EXPECT_EQ(parameters.size(), c.arguments) << c.name;
    std::size_t omittable = 0;
    for (const runtime::ExportParameter& p : parameters) omittable += p.omittable ? 1 : 0;
    EXPECT_EQ(omittable, c.omittable) << c.name;
  }
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheAccountingScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/accounting.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
