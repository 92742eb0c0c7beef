#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/runtime/window/Event.h"

namespace kantova::runtime::detail {

class WindowImpl;

using Clock = std::chrono::steady_clock;

/// The runtime's side of one thread: the queue of events and tasks posted to
/// it from any thread, and the stack of windows it runs (the last one is the
/// window whose loop is running; the others wait for it to close).
class ThreadState {
public:
  explicit ThreadState(int number) : number_(number) {}

  int number() const { return number_; }

  /// Posts an event for one window of the thread (0: whichever window is
  /// running its loop when the event is taken). Any thread may call it.
  void postEvent(int window, const Event& event);
  /// Posts a task that the thread runs at its next wait. Any thread may call it.
  void postTask(std::function<void()> task);

  /// Runs the posted tasks and hands the posted events to their windows.
  /// Called by the thread itself.
  void pump();
  /// Runs the posted tasks only; events wait for the loop. Called by the thread itself.
  void runTasks();
  /// Blocks until something is posted or the deadline passes. Called by the
  /// thread itself when its running window has nothing to do.
  void waitForWork(std::optional<Clock::time_point> deadline);
  /// Blocks a modal wait (a message box waiting for the person) until `done`
  /// holds or the timeout passes, running posted tasks meanwhile; posted
  /// events wait. Returns whether `done` held.
  bool waitModal(const std::function<bool()>& done, std::chrono::milliseconds timeout);

  /// Whether events or tasks were posted that the thread has not taken yet.
  /// Any thread may ask.
  bool hasWaitingWork() const;

  /// True while the thread waits for input with nothing left to do.
  bool quiet() const { return quiet_.load(); }
  /// True for a thread the runtime adopted because it opened a window; it is
  /// forgotten again when its last window closes.
  bool adopted = false;

  /// Called by the thread itself whenever its stack of windows changes.
  void windowsChanged() { hasWindow_ = !windows.empty(); }

  // Touched by the thread itself only.
  std::vector<WindowImpl*> windows;
  WindowImpl* top() const { return windows.empty() ? nullptr : windows.back(); }
  WindowImpl* find(int windowId) const;

private:
  /// Runs `tasks` in order; when one throws, the rest (and `events`, taken
  /// with them) go back to the front of the queues before the exception goes on.
  void runAll(std::deque<std::function<void()>>& tasks, std::deque<std::pair<int, Event>>* events);
  void deliver(std::deque<std::pair<int, Event>>& events);

  int number_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<int, Event>> events_;
  std::deque<std::function<void()>> tasks_;
  std::atomic<bool> quiet_{false};
  std::atomic<bool> hasWindow_{false};
  bool modal_ = false;
};

/// The state of the calling thread; nullptr for a thread the runtime does not know.
ThreadState* currentThreadState();
void setCurrentThreadState(ThreadState* state);

}  // namespace kantova::runtime::detail
