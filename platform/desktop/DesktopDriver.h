#pragma once

#include <memory>

#include "platform/runtime/window/Driver.h"

class QObject;

namespace kantova::desktop {

/// The driver of the desktop front. Questions a procedure asks (message
/// boxes, popup menus, file and printer dialogs, the clipboard, documents
/// to open) are shown on the Qt thread while the asking runtime thread waits
/// for the answer; windows are mirrored by the main frame, which follows the
/// runtime's open windows.
class DesktopDriver : public runtime::Driver {
public:
  /// `gui` lives on the Qt thread and outlives the driver.
  explicit DesktopDriver(QObject* gui);

  int messageBox(const runtime::MessageRequest& request) override;
  int popupMenu(const std::vector<std::string>& items) override;
  runtime::PopupChoice popupChoice(const std::vector<std::string>& items) override;
  std::optional<std::string> fileDialog(const runtime::FileRequest& request) override;
  std::optional<std::string> printerDialog(const std::string& current) override;
  std::optional<std::string> titledPrinterDialog(const std::string& current, const std::string& title) override;
  runtime::LaunchResult launch(const runtime::LaunchRequest& request) override;
  void sound(const std::string& name) override;
  void busyCursor(bool on) override;
  void setClipboard(const std::string& text) override;
  std::string clipboard() override;
  void windowShown(const runtime::WindowSnapshot& window) override;
  bool drawsAhead() const override { return true; }
  void windowClosed(const runtime::WindowSnapshot& window) override;

private:
  QObject* gui_;
};

}  // namespace kantova::desktop
