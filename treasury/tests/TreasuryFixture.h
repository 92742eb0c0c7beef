#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "pickers/tests/PickerFixture.h"

namespace kantova::treasury::testing {

/// The picker fixture with the trace captured and thread 1's statement log
/// readable.
class TreasuryTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The trace lines that hold `part`, from where it begins, in order.
  std::vector<std::string> traced(const std::string& part);
  void clearTrace();
  /// The statements thread 1 ran whose text holds `part`, each followed by
  /// its bound values after a "|".
  std::vector<std::string> statements(const std::string& part);
  void clearStatements();

  using Rows = std::vector<std::string>;

 private:
  std::mutex mutex_;
  std::vector<std::string> trace_;
};

}  // namespace kantova::treasury::testing
