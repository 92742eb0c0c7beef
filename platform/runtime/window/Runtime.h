#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/window/Event.h"

namespace kantova::runtime {

class Binding;
class Driver;
struct WindowSnapshot;

/// Finds the binding of a record field or global by name ("TTEL:DESCRIPCION",
/// matched without regard to case), on the thread that opens the window, so
/// that per-thread record buffers resolve to the thread's own. Returns null
/// for a name it does not know.
using FieldResolver = std::function<std::shared_ptr<Binding>(std::string_view field)>;

/// Process-wide services of the window runtime: the driver through which a
/// person acts, the field resolver the data layer provides, and the list of
/// open windows as drivers see it.
class Runtime {
public:
  /// Installs the driver and returns the one it replaces. Null restores the
  /// headless driver, which answers every message box with its default button
  /// after printing it to standard error (see HeadlessDriver.h).
  static std::shared_ptr<Driver> setDriver(std::shared_ptr<Driver> driver);
  static std::shared_ptr<Driver> driver();

  static void setFieldResolver(FieldResolver resolver);

  /// Snapshots of the open windows, back to front: the last is the current
  /// window. A window that has not waited for input yet is left out.
  static std::vector<std::shared_ptr<const WindowSnapshot>> openWindows();
  /// As openWindows, with the windows a front that draws may show before
  /// they wait for input (Window::showAhead): what a desktop draws.
  static std::vector<std::shared_ptr<const WindowSnapshot>> drawnWindows();
  /// Called on a window's own thread whenever its procedure gives it another
  /// caption, with the window and the new caption (the open-window list
  /// names the window by it at once). One observer for the process; an empty
  /// function removes it.
  static void setCaptionObserver(std::function<void(int windowId, const std::string& caption)> observer);
  static void captionChanged(int windowId, const std::string& caption);
  /// The current (front) window's snapshot, or null when none is open.
  static std::shared_ptr<const WindowSnapshot> currentWindow();
  /// Makes a window the current one, as a person clicking on it: the window
  /// that was current gets LoseFocus and this one GainFocus. False when the
  /// window is not open, or when it is called as the window takes a late
  /// notice that it came to the front (see Event::frontNotice): it stays behind.
  static bool bringToFront(int windowId);
  /// Posts an event to one window, from any thread. False when it is not open.
  static bool postToWindow(int windowId, const Event& event);

  /// Asks the open windows to close as their close boxes do (CloseWindow, so
  /// a form with unsaved changes asks its question), as a person leaving the
  /// program closes them one by one: the front window first, the windows
  /// docked at the frame's edges last, and on each thread the window behind
  /// once the one in front has closed. A window whose procedure keeps it open
  /// on the close but closes it itself before its thread waits for the person
  /// again (a form answered "save it" saves, then closes) counts as closed.
  /// Stops at the first window whose procedure keeps it open (the person
  /// chose to stay, or a save refused), leaving the others
  /// as they are, and returns false; false too when a window neither closes
  /// nor stays within `patience` of being asked, or once `*abandon` holds.
  /// True once no window is open and none opens while the threads settle
  /// (at most two seconds: a menu's picker comes back behind the form it
  /// opened, and is asked too). Call it from a thread that runs no window.
  static bool askToCloseAll(std::chrono::milliseconds patience,
                            const std::atomic<bool>* abandon = nullptr);

  /// A test of whether a person's action (or anything else posted) waits for
  /// the calling thread to take it, to be asked from any other thread while
  /// the calling thread is busy: a long search gives up when it holds. A
  /// thread the runtime does not know gets a test that never holds.
  static std::function<bool()> inputWaitingWatch();

  /// True when every runtime thread waits for input (or for a person's
  /// answer) with nothing posted that it could take.
  static bool quiet();
  /// Waits until quiet(), at most `timeout`; returns whether it became quiet.
  static bool waitQuiet(std::chrono::milliseconds timeout);
};

}  // namespace kantova::runtime
