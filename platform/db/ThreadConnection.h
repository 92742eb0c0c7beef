#pragma once

#include <cstddef>

#include "platform/db/Connection.h"

namespace kantova::db {

/// One connection per runtime thread. The process sets where to connect once;
/// each thread's connection is taken on first use and stays for the thread's
/// life. Opening an attachment and preparing a window's statements costs
/// milliseconds, so a thread that ends hands its connection, prepared
/// statements and all, to a small pool of the process, from which the next
/// thread takes it: a window opened again prepares nothing again. A connection
/// goes back to the pool only as a new one would come out of it (its
/// transaction rolled back, its transaction options the defaults, its log
/// empty), never when its server went away, and only while the process still
/// works on the same database.
class ThreadConnection {
public:
  /// How many idle connections the pool keeps; an ended thread's connection
  /// beyond them is closed.
  static constexpr std::size_t kPoolCapacity = 8;

  /// Where every thread connects from now on. Threads already connected keep
  /// their connection until they close it; idle connections to another
  /// database are closed.
  static void configure(const ConnectionSettings& settings);
  static ConnectionSettings settings();
  static bool configured();

  /// This thread's connection, taken from the pool or opened now if needed.
  /// Throws DbError when no settings were configured or the database cannot
  /// be opened.
  static Connection& get();

  /// Whether this thread holds an open connection.
  static bool isOpen();

  /// This thread is about to end: its connection goes to the pool now (or
  /// is closed when it cannot serve another thread), so that a thread
  /// started as soon as this one is seen to end finds it there. The
  /// process's main thread keeps its connection.
  static void release();

  /// Closes this thread's connection (a running transaction is rolled back)
  /// and every idle one of the pool: the process then holds no attachment
  /// but those of other running threads.
  static void close();

  /// Closes the idle connections of the pool (before the engine stops or a
  /// database file is let go).
  static void closeIdle();

  /// Number of idle connections in the pool.
  static std::size_t idleCount();

  /// Notes that this thread's connection to the server is gone (DbError
  /// does, on a lost connection): the next get() drops it and opens a new
  /// one, so that the user's next action works once the server is back.
  static void markLost();
};

}  // namespace kantova::db
