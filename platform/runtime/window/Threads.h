#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/window/Event.h"

namespace kantova::runtime {

/// Functions run on every runtime thread when it starts and when it ends,
/// with the thread's number: the data layer opens and closes its per-thread
/// connection and record buffers here. `escaped` runs on a thread whose
/// procedure let an exception out, after its windows closed and before the
/// person is told: the data layer rolls back the thread's open transaction
/// and answers the caller cancelled there. `faulted` runs on a thread where
/// one event's handling stopped on an arithmetic fault while its window goes
/// on (see Threads::handleEvent): the data layer rolls back the transaction
/// that handling left open.
struct ThreadHooks {
  std::function<void(int thread)> attach;
  std::function<void(int thread)> detach;
  std::function<void(int thread)> escaped;
  std::function<void(int thread)> faulted;
};

/// The host frame's side of thread 1: the events posted to thread 1 that
/// belong to the frame rather than to a window (the accept of a frame menu
/// control, the frame's numbered events). `takes` says which, on the posting
/// thread, and must not block; `run` then handles one on thread 1, as a task
/// the thread runs at its next wait: between a host thread's calls, in a
/// window's loop or in a modal wait, whichever comes first.
struct FrameHandler {
  std::function<bool(const Event&)> takes;
  std::function<void(const Event&)> run;
};

/// The runtime's threads. Thread 1 is the host's main thread; threads started
/// here get the lowest free number from 2. Posting works from any thread,
/// including threads that are not runtime threads.
class Threads {
public:
  using Procedure = std::function<void(const std::vector<std::string>& args)>;

  /// Starts a procedure on a new runtime thread with up to three text
  /// arguments; the stack size is accepted and ignored. Returns the new
  /// thread's number.
  static int start(Procedure procedure, std::vector<std::string> args = {},
                   std::size_t stackSize = 0);

  /// Makes the calling thread runtime thread 1, as the host's main thread is,
  /// and runs the attach hooks on it. Throws std::logic_error when thread 1
  /// exists already.
  static void attachMain();
  /// Runs the detach hooks and forgets thread 1; call on the same thread
  /// after its windows have closed.
  static void detachMain();

  /// The calling thread's number; 0 for a thread the runtime does not know.
  static int current();
  /// True while a runtime thread of that number runs.
  static bool running(int thread);

  /// Posts an event to the window running its loop on a thread; thread 0 is
  /// the calling thread. False when there is no such thread.
  static bool post(int thread, const Event& event);
  static bool post(int thread, EventCode code, int control = 0);
  /// Installs the host frame's handler of thread 1's events (see
  /// FrameHandler); an empty handler removes it. Without one, every event
  /// posted to thread 1 goes to its windows as to any thread's.
  static void setFrameHandler(FrameHandler handler);

  /// Posts a notification (a Notify event with a code and a parameter).
  static bool notify(int thread, int code, std::int64_t parameter);

  /// Runs a task on a runtime thread at its next wait and waits for it, at
  /// most `timeout`. Runs it at once when called on that thread. False when
  /// the thread does not exist, ended or did not run it in time, or when the
  /// task threw (the exception goes on to the thread's boundary, see guard()).
  static bool runOn(int thread, const std::function<void()>& task,
                    std::chrono::milliseconds timeout);

  /// Runs `body` as the outermost frame of the calling runtime thread, as
  /// start() and HostThread do for their procedures. An exception escaping it
  /// stops there: the windows it left open on the thread close, the last
  /// first, the `escaped` hooks run (open transactions roll back, the caller
  /// is answered cancelled), the person sees one message "Error en el hilo
  /// N: ..." and every runOn() waiting on the task that threw returns.
  /// Returns false when an exception escaped.
  static bool guard(const std::function<void()>& body);

  /// Runs one event's handling in a window's loop (Window::run and the class
  /// library's window manager pass every event through it). An arithmetic
  /// fault the handling lets out (a number too large for what must hold it, a
  /// division by zero) stops that handling only: the `faulted` hooks run,
  /// the person is told in the system's words that nothing was done, and the
  /// loop goes on with the window and what was typed in it as they were. Any
  /// other exception goes on to the thread's boundary (guard()). Returns
  /// false when a fault stopped the handling.
  static bool handleEvent(const std::function<void()>& handling);

  /// Lets posted tasks run and other threads progress (the runtime's YIELD),
  /// for procedures that work for a long time without waiting for events.
  static void yield();

  /// True the first time it is called with `key` on the calling thread: the
  /// runtime's once-per-thread initialisation.
  static bool firstOnThisThread(const void* key);

  /// Adds hooks run on every thread that starts or ends from now on. Returns a
  /// handle; the hooks stay until it is passed to removeHooks().
  static std::shared_ptr<const ThreadHooks> addHooks(ThreadHooks hooks);
  static void removeHooks(const std::shared_ptr<const ThreadHooks>& hooks);

  /// Asks every window of every thread to close (CloseDown) and joins the
  /// threads started here, waiting at most `timeout`. Returns false, naming
  /// the threads still running in `stillRunning`, when some did not end.
  static bool shutdown(std::chrono::milliseconds timeout, std::string* stillRunning = nullptr);
};

/// Thread 1 for a process whose own main thread does something else (tests
/// and the scenario runner act as the person there): a runtime thread
/// numbered 1 that runs calls one after another, as the host runs exported
/// procedures. Only one may exist at a time, and not beside a main thread
/// attached with Threads::attachMain().
class HostThread {
public:
  /// Starts thread 1; throws std::logic_error when thread 1 exists already.
  HostThread();
  /// Asks its windows to close, then joins it (bounded, see shutdown()).
  ~HostThread();
  HostThread(const HostThread&) = delete;
  HostThread& operator=(const HostThread&) = delete;

  /// Queues a call; it runs after the calls queued before it.
  void call(std::function<void()> job);
  /// True while a call runs or waits.
  bool busy() const;
  /// Waits until every queued call returned; false after `timeout`.
  bool wait(std::chrono::milliseconds timeout) const;
  /// Stops taking calls and joins the thread; false when a call did not end in time.
  bool shutdown(std::chrono::milliseconds timeout);

private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace kantova::runtime
