#pragma once

#include "platform/db/Connection.h"

namespace kantova::db {

/// One connection per runtime thread. The process sets where to connect once;
/// each thread's connection opens on first use and stays for the thread's
/// life (opening costs milliseconds), closing when the thread ends or when
/// close() is called.
class ThreadConnection {
public:
  /// Where every thread connects from now on. Threads already connected keep
  /// their connection until they close it.
  static void configure(const ConnectionSettings& settings);
  static ConnectionSettings settings();
  static bool configured();

  /// This thread's connection, opened now if needed. Throws DbError when no
  /// settings were configured or the database cannot be opened.
  static Connection& get();

  /// Whether this thread holds an open connection.
  static bool isOpen();

  /// Closes this thread's connection (a running transaction is rolled back).
  static void close();

  /// Notes that this thread's connection to the server is gone (DbError
  /// does, on a lost connection): the next get() drops it and opens a new
  /// one, so that the user's next action works once the server is back.
  static void markLost();
};

}  // namespace kantova::db
