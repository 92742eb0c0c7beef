#pragma once

#include <functional>
#include <set>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Control;
class Window;
}  // namespace kantova::runtime

namespace kantova::frame {

/// Keyboard navigation of a window: Enter and the arrow keys move the focus as
/// Tab and Shift+Tab do, by control type, and a window may give explicit next
/// and previous stops for Tab and Shift+Tab.
///
/// Every window procedure creates one; it is initialised and fed with events
/// only where the procedure's keyboard-navigation switch is on. Init alerts
/// the keys on each control by its type; TakeEvent turns each alerted key into
/// a focus move and answers 1 when it consumed the event, so that the window
/// does nothing more with it.
///
/// | control type          | keys alerted                                     |
/// |-----------------------|--------------------------------------------------|
/// | text, rich text       | Enter; Up and Down too on a single-line text      |
/// | spin                  | Enter                                            |
/// | entry                 | Down, Enter, Up                                  |
/// | combo, drop combo     | Enter                                            |
/// | list, drop list       | Enter; Right and Left when the lists let go of them |
/// | button                | Up, Down, Right, Left                            |
/// | radio                 | Enter                                            |
/// | check                 | Enter, Up, Down, Right, Left                     |
///
/// One instance per window, used on the window's thread only.
class TabNavigationClass {
public:
  /// An explicit tab stop: Tab from CT reaches NEXTCT, Shift+Tab from NEXTCT
  /// reaches CT.
  struct NextTabStop {
    runtime::Long CT = 0;
    runtime::Long NEXTCT = 0;
  };

  /// How a key press the class makes reaches the window; see PressKey.
  using KeyInjector = std::function<void(runtime::Window& window, int key)>;

  TabNavigationClass();
  virtual ~TabNavigationClass();
  TabNavigationClass(const TabNavigationClass&) = delete;
  TabNavigationClass& operator=(const TabNavigationClass&) = delete;

  /// Alerts the navigation keys on every control of the open window, from its
  /// first control to its last. `listArrows` 0 makes Right and Left leave lists
  /// and drop lists; 1 (record forms) leaves those keys to the list. Controls
  /// created afterwards get no alerts, and the keys their makers alert on them
  /// stay theirs (a cell edited in place finishes its row with Enter, Tab
  /// and Down).
  virtual void Init(runtime::Window& window, runtime::Byte listArrows);
  /// Handles the window's current event: 1 when it was an alerted navigation
  /// key on a control Init saw and the focus moved, else 0. Does nothing
  /// before Init.
  virtual runtime::Byte TakeEvent();
  /// Presses a key on the window as a person would. The runtime gives
  /// procedures no way of pressing keys, so the class does what the key would
  /// do: a key alerted on the focused control or on the window comes back as
  /// an alert-key event; otherwise Tab and Shift+Tab move to the window's next
  /// and previous tab stop, and the other keys it presses (Shift+Enter, the
  /// Shift key alone) have no effect of their own on this runtime's controls.
  void PressKey(int key);

  /// Replaces how PressKey reaches the window (a desktop front with real key
  /// injection, or a test that records the keys); an empty function restores
  /// the behaviour described at PressKey.
  void setKeyInjector(KeyInjector injector);
  /// The behaviour described at PressKey.
  static void pressOnWindow(runtime::Window& window, int key);

  /// True for a text control that shows one line only: such a text has no
  /// lines for Up and Down to move between, so they move the focus instead,
  /// and Enter moves on before it breaks the line. The window descriptions
  /// mark no such attribute; a text at most one line high (12 window units)
  /// counts as single-line.
  static bool isSingleLineText(const runtime::Control& control);

  /// Controls left alone: no type keys are alerted on them and their alerted
  /// keys are not handled.
  std::vector<runtime::Short> EXCLUDEDCONTROL;
  /// Explicit tab stops, keyed on CT for Tab and on NEXTCT for Shift+Tab.
  std::vector<NextTabStop> NEXTTABSTOPCONTROLQ;
  /// 1 once Init has run.
  runtime::Byte INITED = 0;

private:
  bool excluded(int control) const;
  void selectTab(int focus, bool forward);

  runtime::Window* window_ = nullptr;
  /// The controls the window had at Init; a window never numbers a control
  /// it creates later as one of them.
  std::set<int> navigated_;
  KeyInjector injector_;
};

}  // namespace kantova::frame
