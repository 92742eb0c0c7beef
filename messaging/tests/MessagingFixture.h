#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/testing/LoopbackServer.h"
#include "platform/runtime/values/FixedText.h"

namespace kantova::messaging::testing {

/// The dialogs' tests: the tokens "tok-api" and "tok-notif", the installation
/// 4711 "Club Sur", both service hosts on a loopback server of the test's
/// own, and the debug trace captured.
class MessagingTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override;
  void TearDown() override;

  /// Forgets the hosts, as the demo installation has none.
  void withoutHosts();
  /// Runs a dialog on thread 1; its answer and result text are kept. The
  /// result starts as "antes" in a text of `resultSize` characters.
  void run(std::function<runtime::Byte(runtime::FixedText&)> dialog, std::size_t resultSize = 500);
  /// Waits for the dialog to return and gives its answer.
  int answer();
  /// The result text the dialog left, clipped.
  std::string result();
  /// The bodies the server received, in order.
  std::vector<std::string> bodies() const;
  std::vector<std::string> trace() const;

  data::testing::LoopbackServer server_;

private:
  std::atomic<int> answer_{-1};
  std::string result_;
  mutable std::mutex mutex_;
  std::vector<std::string> trace_;
};

}  // namespace kantova::messaging::testing
