#pragma once

#include <map>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/runtime/window/WindowSnapshot.h"

class QBoxLayout;
class QTimer;

namespace kantova::runtime::detail {
class WindowImpl;
}

namespace kantova::desktop {

class ActionQueue;

/// One runtime window drawn with Qt widgets. It is built from the window's
/// snapshot, follows each snapshot the window publishes, and turns what a
/// person does into the actions the scripted user performs (type, press,
/// check, tab, row, choose, key). It never waits on the window's thread.
class WindowView : public QWidget {
public:
  WindowView(ActionQueue& actions, std::shared_ptr<const runtime::WindowSnapshot> snapshot);

  int windowId() const { return snapshot_->id; }
  const runtime::WindowSnapshot& snapshot() const { return *snapshot_; }
  /// Follows a newer snapshot of the same window.
  void follow(std::shared_ptr<const runtime::WindowSnapshot> snapshot);
  /// The runtime closed the window: the view may close now.
  void release() { released_ = true; }
  /// The widget drawing a control, or nullptr.
  QWidget* widgetOf(int control) const;

protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void build();
  void apply();
  QWidget* make(const runtime::ControlSnapshot& control);
  void place(const runtime::ControlSnapshot& control, QWidget* widget);
  void flushTyping();
  /// A click gave a control the focus: the runtime moves its focus there too.
  void focusByMouse(int control);
  /// The control a widget draws, or 0.
  int controlOf(QObject* widget) const;
  void act(std::string what, std::function<std::string(runtime::detail::WindowImpl&)> action);

  ActionQueue& actions_;
  std::shared_ptr<const runtime::WindowSnapshot> snapshot_;
  std::vector<std::pair<int, int>> shape_;  ///< (number, kind) of the controls built.
  std::map<int, QWidget*> widgets_;
  std::map<int, QWidget*> containers_;  ///< Where a control's children go.
  std::map<int, QBoxLayout*> rows_;      ///< The open row of each container.
  std::map<int, int> lastKind_;          ///< Kind last placed in each container's row.
  std::map<int, std::string> shown_;     ///< What each control showed when last applied.
  QBoxLayout* root_ = nullptr;
  QTimer* typing_ = nullptr;
  int typingControl_ = 0;
  bool applying_ = false;
  bool released_ = false;
};

}  // namespace kantova::desktop
