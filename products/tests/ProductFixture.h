#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "pickers/tests/PickerFixture.h"

namespace kantova::products::testing {

/// The picker fixture with the product pickers' surroundings: the trace
/// captured, no business unit or branch in force, the accounts shown, a
/// fixed day (1 March 2026) for the stock figures, and a product whose
/// description holds a quote.
class ProductTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs `picker` to select, after `before` ran on its thread (to leave
  /// rows in the record buffers as a caller would).
  void open(void (*picker)(), std::function<void()> before = {});
  /// The trace lines that begin with `start`, in order.
  std::vector<std::string> traced(const std::string& start);
  /// The statements thread 1 ran whose text holds `part`, with their bound
  /// values after a "|".
  std::vector<std::string> statements(const std::string& part);
  void clearStatements();
  /// In the picker `window` opened from a button, chooses the row whose
  /// column `column` shows `text`.
  void chooseIn(const std::string& window, int column, const std::string& text);

  using Rows = std::vector<std::string>;
  static bool listed(const Rows& rows, const std::string& code);

private:
  std::mutex mutex_;
  std::vector<std::string> trace_;
};

}  // namespace kantova::products::testing
