#pragma once

#include <string>
#include <string_view>

#include "pickers/tests/PickerFixture.h"

namespace kantova::pickers::testing {

/// The picker fixture with what the town tests share: choosing a row of the
/// current list by the text of one of its cells, statements run on the
/// database as another user would, and the towns, provinces and streets the
/// demo does not have removed after each test, so every test starts from
/// the demo rows.
class TownTest : public PickerTest {
 protected:
  void TearDown() override;

  /// The row of the current list whose cell in `column` shows `text`; fails
  /// the test and answers 0 when none does.
  int rowWith(std::string_view text, int column);
  /// Selects that row and presses the choose button of the current window.
  void chooseRow(std::string_view text, int column, std::string_view chooseButton = "&Elegir");
  /// Runs a statement on the test's own connection, outside the windows.
  void execute(const std::string& sql);
  /// The first column of the first row of a query, as text without trailing
  /// blanks ("" when none).
  std::string queryText(const std::string& sql);
};

}  // namespace kantova::pickers::testing
