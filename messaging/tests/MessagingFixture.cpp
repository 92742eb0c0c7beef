/*
 * Gives a messaging dialog its tokens, installation values, loopback hosts and captured trace,
 * then runs it on the driver's thread. run() starts the dialog and does not wait, so a test can
 * drive the windows meanwhile. answer() and result() wait for the dialog's return before they read
 * what it left. mutex_ guards the trace and the result text, which are written on the dialog's
 * side and read on the test's.
 */
#include "messaging/tests/MessagingFixture.h"

#include <gtest/gtest.h>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "messaging/web/WebAddresses.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/values/Text.h"

namespace kantova::messaging::testing {

void MessagingTest::SetUp() {
  PickerTest::SetUp();
  ASSERT_EQ(frame::XPARAM.Insert("Api_Token", "STRING", "prueba", runtime::Value("tok-api")), 0);
  ASSERT_EQ(frame::XPARAM.Insert("Notif_Token", "STRING", "prueba", runtime::Value("tok-notif")), 0);
  data::InstallationValues::setHostValue("Instalar", "Id_Clientes_Xsys", "4711");
  data::InstallationValues::setHostValue("Instalar", "Cliente", "Club Sur");
  data::InstallationValues::setHostValue(kHostsSection, kMessagingHostKey, server_.host());
  data::InstallationValues::setHostValue(kHostsSection, kNotificationHostKey, server_.host());
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  frame::setDebugOutput([this](std::string_view line) {
    std::string text(runtime::clip(line));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::lock_guard lock(mutex_);
    trace_.push_back(std::move(text));
  });
}

void MessagingTest::TearDown() {
  // Waits first, as a dialog still running could write to the trace or read the host values
  // cleared below.
  user_.waitReturn();
  frame::setDebugOutput({});
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  data::InstallationValues::clearHostValues();
}

void MessagingTest::withoutHosts() {
  data::InstallationValues::setHostValue(kHostsSection, kMessagingHostKey, "");
  data::InstallationValues::setHostValue(kHostsSection, kNotificationHostKey, "");
}

void MessagingTest::run(std::function<runtime::Byte(runtime::FixedText&)> dialog, std::size_t resultSize) {
  // No Byte holds -1, so a dialog that never returned cannot pass for one that answered 0.
  answer_ = -1;
  user_.call([this, dialog = std::move(dialog), resultSize] {
    runtime::FixedText result = runtime::FixedText::string(resultSize);
    result = "antes";
    const runtime::Byte answer = dialog(result);
    // Locked after the dialog has returned: the debug sink takes the same non-recursive mutex, so
    // holding it during the dialog would deadlock on the first trace line.
    std::lock_guard lock(mutex_);
    result_ = std::string(result.clipped());
    answer_ = answer;
  });
}

int MessagingTest::answer() {
  user_.waitReturn();
  return answer_;
}

std::string MessagingTest::result() {
  user_.waitReturn();
  std::lock_guard lock(mutex_);
  return result_;
}

std::vector<std::string> MessagingTest::bodies() const {
  std::vector<std::string> out;
  for (const auto& r : server_.received()) out.push_back(r.body);
  return out;
}

std::vector<std::string> MessagingTest::trace() const {
  std::lock_guard lock(mutex_);
  return trace_;
}

}  // namespace kantova::messaging::testing
