/*
 * Checks the pure rules of ContractChecks with fixed values, without a form or a database: the
 * ages a room admits, the number of slots chosen and the text describing a contract's period. The
 * school year is passed in as 2024, so the results do not depend on today's date.
 */
#include <string>

#include <gtest/gtest.h>

#include "contracts/form/ContractChecks.h"
#include "platform/runtime/values/Date.h"

namespace kantova::contracts {
namespace {

runtime::Long day(int year, int month, int dayOfMonth) { return runtime::dateFromYmd(year, month, dayOfMonth); }

// With the flag set, limits 3 to 5 in 2024 admit births from 1 July 2018 (2024 - 5 - 1) to 30 June
// 2021 (2024 - 3); the cases sit on both sides of each edge.
TEST(ContractChecks, TheRoomsAgeRuleCutsOffByTheSchoolYearOrByTheAge) {
  const struct {
    bool cutOff;
    runtime::Long birth;
    runtime::Long age;
    bool fits;
  } cases[] = {
      // A room for 3 to 5 years old, in 2024, with the cut-off flag.
      {true, day(2018, 7, 1), 5, true},
      {true, day(2021, 6, 30), 3, true},
      {true, day(2018, 6, 30), 6, false},
      {true, day(2021, 7, 1), 2, false},
      // Without the flag the age itself decides.
      {false, day(2018, 6, 30), 5, true},
      {false, day(2021, 7, 1), 2, false},
      {false, day(2017, 1, 1), 6, false},
      // An unknown age passes.
      {true, day(2010, 1, 1), 0, true},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ lets the loop go on after a failure, so the trace is what names the failing row.
    SCOPED_TRACE(testing::Message() << c.cutOff << " " << c.birth << " " << c.age);
    EXPECT_EQ(ContractChecks::roomAgeFits(3, 5, c.cutOff, c.birth, c.age, 2024), c.fits);
  }
  // A room without limits takes anyone.
  EXPECT_TRUE(ContractChecks::roomAgeFits(0, 0, true, day(1950, 1, 1), 74, 2024));
  // A room from 6 years old has 0 as its maximum: no one is too old for it.
  const struct {
    bool cutOff;
    runtime::Long birth;
    runtime::Long age;
    bool fits;
  } fromSix[] = {
      {false, day(1950, 1, 1), 74, true},
      {false, day(2019, 1, 1), 5, false},
      {true, day(1950, 1, 1), 74, true},
      {true, day(2018, 6, 30), 6, true},
      {true, day(2018, 7, 1), 5, false},
  };
  for (const auto& c : fromSix) {
    SCOPED_TRACE(testing::Message() << "from six " << c.cutOff << " " << c.birth);
    EXPECT_EQ(ContractChecks::roomAgeFits(6, 0, c.cutOff, c.birth, c.age, 2024), c.fits);
  }
}

TEST(ContractChecks, RequiredSlotsMustBeExactlyAsManyAsTheProductAsks) {
  for (const int chosen : {0, 1, 2, 3}) {
    SCOPED_TRACE(chosen);
    // With optional slots this check passes even 3 chosen for a product of 2, so it sets no upper
    // limit.
    EXPECT_TRUE(ContractChecks::slotCountFits(true, 2, chosen));
    EXPECT_EQ(ContractChecks::slotCountFits(false, 2, chosen), chosen == 2);
  }
}

TEST(ContractChecks, ThePeriodTextKeepsEveryCodeInsideItsQuotes) {
  // Trailing spaces of the code are dropped and a date of 0 becomes empty text, while a contract
  // of 0 is still written as "0".
  EXPECT_EQ(ContractChecks::periodJson(4, "GIM-MES  ", day(2026, 1, 5), 0, 12),
            R"({"Id_Cliente":"4","Id_Producto":"GIM-MES","Fecha_Desde":"20260105","Fecha_Hasta":"","Id_Contrato":"12",})");
  EXPECT_EQ(ContractChecks::periodJson(4, R"(A"B\C')", 0, 0, 0),
            R"({"Id_Cliente":"4","Id_Producto":"A\"B\\C'","Fecha_Desde":"","Fecha_Hasta":"","Id_Contrato":"0",})");
}

}  // namespace
}  // namespace kantova::contracts
