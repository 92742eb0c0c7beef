#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/window/Driver.h"

namespace kantova::classlib::testing {

/// A person for the tests of this folder: records every message box and
/// popup menu, answers message boxes with their default button, and chooses
/// popup items queued beforehand by caption. Installed as the runtime's
/// driver for as long as a TestDriverScope lives.
class TestDriver : public runtime::Driver {
public:
  /// Queues the caption (without "&") of the next popup item to choose and
  /// the mouse button that chooses it; nullopt chooses nothing.
  void queuePopup(std::optional<std::string> caption, int key = runtime::keys::MouseLeft);

  std::vector<runtime::MessageRequest> messages() const;
  std::vector<std::vector<std::string>> popups() const;
  std::vector<runtime::LaunchRequest> launches() const;
  /// What a launch does instead of starting the program: by default it
  /// starts nothing. The hook runs while the launcher would wait for it.
  void onLaunch(std::function<runtime::LaunchResult(const runtime::LaunchRequest&)> hook);

  int messageBox(const runtime::MessageRequest& request) override;
  int popupMenu(const std::vector<std::string>& items) override;
  runtime::PopupChoice popupChoice(const std::vector<std::string>& items) override;
  std::optional<std::string> fileDialog(const runtime::FileRequest&) override { return std::nullopt; }
  std::optional<std::string> printerDialog(const std::string&) override { return std::nullopt; }
  runtime::LaunchResult launch(const runtime::LaunchRequest& request) override;
  void sound(const std::string&) override {}
  void busyCursor(bool) override {}
  void setClipboard(const std::string& text) override { clipboard_ = text; }
  std::string clipboard() override { return clipboard_; }
  void windowShown(const runtime::WindowSnapshot&) override {}
  void windowClosed(const runtime::WindowSnapshot&) override {}

private:
  mutable std::mutex mutex_;
  std::vector<runtime::MessageRequest> messages_;
  std::vector<std::vector<std::string>> popups_;
  std::deque<std::pair<std::optional<std::string>, int>> answers_;
  std::string clipboard_;
  std::vector<runtime::LaunchRequest> launches_;
  std::function<runtime::LaunchResult(const runtime::LaunchRequest&)> onLaunch_;
};

/// Installs a fresh TestDriver and puts the previous driver back when it ends.
class TestDriverScope {
public:
  TestDriverScope();
  ~TestDriverScope();
  TestDriver& operator*() const { return *driver_; }
  TestDriver* operator->() const { return driver_.get(); }

private:
  std::shared_ptr<TestDriver> driver_;
  std::shared_ptr<runtime::Driver> previous_;
};

}  // namespace kantova::classlib::testing
