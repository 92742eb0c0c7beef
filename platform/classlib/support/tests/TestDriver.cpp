#include "platform/classlib/support/tests/TestDriver.h"

#include "platform/runtime/window/Runtime.h"

namespace kantova::classlib::testing {

namespace {

std::string withoutMarks(std::string_view caption) {
  std::string plain;
  for (char c : caption)
    if (c != '&')
      plain += c;
  if (!plain.empty() && plain.front() == '~')
    plain.erase(0, 1);
  return plain;
}

}  // namespace

void TestDriver::queuePopup(std::optional<std::string> caption, int key) {
  std::lock_guard lock(mutex_);
  answers_.emplace_back(std::move(caption), key);
}

std::vector<runtime::MessageRequest> TestDriver::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<std::vector<std::string>> TestDriver::popups() const {
  std::lock_guard lock(mutex_);
  return popups_;
}

std::vector<runtime::LaunchRequest> TestDriver::launches() const {
  std::lock_guard lock(mutex_);
  return launches_;
}

void TestDriver::onLaunch(std::function<runtime::LaunchResult(const runtime::LaunchRequest&)> hook) {
  std::lock_guard lock(mutex_);
  onLaunch_ = std::move(hook);
}

runtime::LaunchResult TestDriver::launch(const runtime::LaunchRequest& request) {
  std::function<runtime::LaunchResult(const runtime::LaunchRequest&)> hook;
  {
    std::lock_guard lock(mutex_);
    launches_.push_back(request);
    hook = onLaunch_;
  }
  return hook ? hook(request) : runtime::LaunchResult{};
}

int TestDriver::messageBox(const runtime::MessageRequest& request) {
  std::lock_guard lock(mutex_);
  messages_.push_back(request);
  return request.defaultButton;
}

int TestDriver::popupMenu(const std::vector<std::string>& items) { return popupChoice(items).item; }

// The number of the chosen item counts the items but not the separators, as
// the runtime's popup returns it.
runtime::PopupChoice TestDriver::popupChoice(const std::vector<std::string>& items) {
  std::lock_guard lock(mutex_);
  popups_.push_back(items);
  if (answers_.empty())
    return {};
  auto [answer, key] = answers_.front();
  answers_.pop_front();
  if (!answer)
    return {};
  int number = 0;
  for (const auto& item : items) {
    if (item == "-")
      continue;
    ++number;
    if (withoutMarks(item) == *answer)
      return {number, key};
  }
  return {};
}

TestDriverScope::TestDriverScope()
    : driver_(std::make_shared<TestDriver>()), previous_(runtime::Runtime::setDriver(driver_)) {}

TestDriverScope::~TestDriverScope() { runtime::Runtime::setDriver(previous_); }

}  // namespace kantova::classlib::testing
