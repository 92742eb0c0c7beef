#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kantova::runtime::detail {
class WindowImpl;
}

namespace kantova::desktop {

/// What a person does on a window, handed from the Qt thread to the window's
/// own runtime thread. The Qt thread only queues: a thread of this queue
/// waits for the window's thread to run each action, in the order queued, so
/// that the screen never stops while a procedure works.
class ActionQueue {
public:
  using WindowAction = std::function<std::string(runtime::detail::WindowImpl&)>;

  ActionQueue();
  /// Runs what is queued already, then stops.
  ~ActionQueue();
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;

  /// Queues an action on an open window. An action the window cannot take (it
  /// closed, or waits for another window of its thread) is logged.
  void act(int windowId, int thread, std::string what, WindowAction action);
  /// Queues any other call into the runtime that may wait.
  void run(std::function<void()> task);
  /// True when nothing is queued or running.
  bool idle() const;

private:
  void loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace kantova::desktop
