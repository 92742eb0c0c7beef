#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

/// The voucher-type pickers' tests: the demo company, the administrator (who
/// may use every type) unless a test limits user 7, no working unit, and the
/// debug trace and statement log at hand.
class VoucherTypeTest : public PickerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Makes user 7, who may use only `types`, the current user.
  void limitUser7(const std::vector<const char*>& types);
  /// Whether a statement on the voucher types held `fragment` since the last
  /// clearLog.
  bool logged(const std::string& fragment);
  void clearLog();
  /// The trace lines written since the test began.
  std::vector<std::string> trace();

 private:
  std::mutex traceMutex_;
  std::vector<std::string> trace_;
  frame::DebugOutput previousOutput_;
};

}  // namespace kantova::pickers::testing
