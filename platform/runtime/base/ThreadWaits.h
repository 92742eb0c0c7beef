#pragma once

namespace kantova::runtime {

/// A thread of the window runtime says when it is about to wait for a
/// person (its window's next event, a message box's answer), so that what
/// the lower layers keep open for its work in progress can be let go while
/// nobody works: the database connection keeps the read-only transaction
/// of a burst of reads until then, instead of paying one per statement.
///
/// The flag is the calling thread's own; the handler is the process's.
class ThreadWaits {
public:
  /// Marks the calling thread as one that says when it waits (the runtime
  /// does, for the threads that run its windows) or no longer does.
  static void setAnnounced(bool on);
  /// Whether the calling thread says when it waits.
  static bool announced();

  /// What a thread runs before it waits; one per process, set once (later
  /// calls replace it). Runs on the waiting thread and must not throw.
  static void setHandler(void (*handler)());
  /// Called by a thread about to wait; runs the handler, if any.
  static void aboutToWait() noexcept;
};

}  // namespace kantova::runtime
