#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::runtime {
class Driver;
struct WindowSnapshot;
}  // namespace kantova::runtime

namespace kantova::runtime::detail {

class ThreadState;

/// One open window as the registry lists it.
struct WindowEntry {
  int id = 0;
  int thread = 0;
  std::shared_ptr<const WindowSnapshot> snapshot;  ///< Null until first published.
  int depth = 0;          ///< Its place in its thread's stack of windows, 0 the first.
  int closesRefused = 0;  ///< Times its procedure kept it open on CloseWindow.
  /// Before the first publication, what a front that draws may draw of the
  /// window meanwhile (Window::showAhead); dropped when it is published.
  std::shared_ptr<const WindowSnapshot> ahead;
};

/// Process-wide state of the runtime: its threads, its open windows in front
/// to back order, the driver and the hooks. Every member is guarded by
/// `mutex`; `changed` is notified whenever a window opens, closes or publishes,
/// a thread starts or ends, or a thread goes quiet, so that drivers can wait
/// for what they expect.
class Registry {
public:
  static Registry& instance();

  std::mutex mutex;
  std::condition_variable changed;

  std::map<int, std::shared_ptr<ThreadState>> threads;
  std::vector<WindowEntry> windows;  ///< The last is the current (front) window.
  std::shared_ptr<Driver> driver;
  FieldResolver resolver;
  std::vector<std::shared_ptr<ThreadHooks>> hooks;
  /// What takes the events posted to thread 1 that belong to the host frame.
  std::shared_ptr<const FrameHandler> frame;
  int nextWindowId = 1;

  /// Notifies `changed`; call without holding `mutex`.
  void notify();
  /// The lowest free thread number from 2. Requires `mutex`.
  int freeThreadNumber() const;
  /// The thread of that number, or null. Takes `mutex`.
  std::shared_ptr<ThreadState> thread(int number);
  /// The entry of a window, or nullptr. Requires `mutex`.
  WindowEntry* window(int id);
};

}  // namespace kantova::runtime::detail
