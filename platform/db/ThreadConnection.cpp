#include "platform/db/ThreadConnection.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/DbError.h"
#include "platform/runtime/base/ThreadWaits.h"

namespace kantova::db {

namespace {

std::mutex settingsMutex;
std::optional<ConnectionSettings> processSettings;

// Whether a connection opened with `a` reaches the same database as one
// opened with `b`, as the same user.
bool sameConnectionTarget(const ConnectionSettings& a, const ConnectionSettings& b) {
  return a.engine == b.engine && a.database == b.database && a.user == b.user && a.password == b.password &&
         a.role == b.role;
}

// A connection given up after its server went away: its transaction died
// with the server (rolled back there, never committed); only the client's
// side is let go.
void abandonThreadConnection(std::unique_ptr<Connection> connection) {
  if (connection)
    connection->abandon();
}

// The idle connections of ended threads, newest last. Connections are
// closed outside the lock: detaching takes milliseconds.
class ThreadConnectionPool {
public:
  ~ThreadConnectionPool() { takeAll(); }

  // The newest idle connection to `settings`' database; null when none.
  std::unique_ptr<Connection> take(const ConnectionSettings& settings) {
    std::lock_guard lock(mutex_);
    for (auto it = idle_.rbegin(); it != idle_.rend(); ++it) {
      if (!sameConnectionTarget((*it)->settings(), settings))
        continue;
      std::unique_ptr<Connection> connection = std::move(*it);
      idle_.erase(std::next(it).base());
      return connection;
    }
    return nullptr;
  }

  // Keeps `connection`; returns the one that no longer fits, to be closed.
  std::unique_ptr<Connection> give(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
    if (idle_.size() <= ThreadConnection::kPoolCapacity)
      return nullptr;
    std::unique_ptr<Connection> oldest = std::move(idle_.front());
    idle_.pop_front();
    return oldest;
  }

  // Removes the idle connections that do not reach `settings`' database (all
  // of them without settings), to be closed by the caller.
  std::vector<std::unique_ptr<Connection>> takeAll(const ConnectionSettings* keep = nullptr) {
    std::vector<std::unique_ptr<Connection>> out;
    std::lock_guard lock(mutex_);
    std::deque<std::unique_ptr<Connection>> kept;
    for (std::unique_ptr<Connection>& connection : idle_) {
      if (keep != nullptr && sameConnectionTarget(connection->settings(), *keep))
        kept.push_back(std::move(connection));
      else
        out.push_back(std::move(connection));
    }
    idle_ = std::move(kept);
    return out;
  }

  std::size_t size() {
    std::lock_guard lock(mutex_);
    return idle_.size();
  }

private:
  std::mutex mutex_;
  std::deque<std::unique_ptr<Connection>> idle_;
};

// Built before any static of a test program or the host (it is in no
// function), so it ends after them; those that stop the engine empty it
// first (ThreadConnection::closeIdle).
ThreadConnectionPool threadConnectionPool;

bool isProcessMainThread() { return ::syscall(SYS_gettid) == ::getpid(); }

// The connection of the running thread. When the thread ends it goes to the
// pool if it can serve another thread; the main thread's end is the
// process's, which needs no pool.
struct ThreadConnectionHolder {
  std::unique_ptr<Connection> connection;
  // Set when a failure said the connection is gone.
  bool lost = false;

  ~ThreadConnectionHolder() { handOn(); }

  // The thread is done with its connection: it goes to the pool if it can
  // serve another thread, and is closed otherwise.
  void handOn() {
    std::unique_ptr<Connection> ended = std::move(connection);
    const bool wasLost = std::exchange(lost, false);
    // A connection a failure called lost is closed, never handed on; closing
    // asks the server whether it still has the attachment.
    if (!ended || wasLost)
      return;
    if (isProcessMainThread() || !ThreadConnection::configured() ||
        !sameConnectionTarget(ended->settings(), ThreadConnection::settings()) ||
        !ended->resetForNextUser())
      return;  // closed by the unique_ptr, its transaction rolled back
    std::unique_ptr<Connection> surplus = threadConnectionPool.give(std::move(ended));
  }
};

thread_local ThreadConnectionHolder threadConnectionHolder;

// Before a runtime thread waits for a person, its connection ends the read
// transaction it kept for the burst of reads just done: nothing is held
// while nobody works. A failed commit of a read-only transaction loses
// nothing (the transaction is rolled back instead); the next statement
// starts afresh.
void endThreadConnectionKeptReads() {
  ThreadConnectionHolder& holder = threadConnectionHolder;
  if (!holder.connection || holder.lost)
    return;
  try {
    holder.connection->endKeptReads();
  } catch (const DbError&) {
  }
}

// The connection of a thread that says when it waits keeps its reads' transaction until then.
Connection& withThreadWaits(Connection& connection) {
  connection.setKeepReads(runtime::ThreadWaits::announced());
  return connection;
}

const bool threadConnectionWaitsHandled = [] {
  runtime::ThreadWaits::setHandler(&endThreadConnectionKeptReads);
  return true;
}();

// Whether a connection taken from the pool can still reach its server. An
// embedded attachment lives in this process and cannot lose it.
bool pooledConnectionAnswers(Connection& connection) {
  const std::string& database = connection.settings().database;
  const std::size_t colon = database.find(':');
  const bool embedded = connection.settings().engine == Engine::Firebird &&
                        (colon == std::string::npos || colon == 0 || database.front() == '/');
  return embedded || connection.answers();
}

// The embedded engine is loaded at the process's first attachment, and its
// own end at exit stops it. The pool is older, so it would end after the
// engine, its connections lost and their prepared statements given up. An
// exit handler registered after that first attachment runs before the
// engine's end, and closes the idle connections while it still answers.
void closeIdleConnectionsAtExit() {
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit([] { ThreadConnection::closeIdle(); }); });
}

}  // namespace

void ThreadConnection::configure(const ConnectionSettings& settings) {
  {
    std::lock_guard lock(settingsMutex);
    processSettings = settings;
  }
  std::vector<std::unique_ptr<Connection>> others = threadConnectionPool.takeAll(&settings);
}

ConnectionSettings ThreadConnection::settings() {
  std::lock_guard lock(settingsMutex);
  return processSettings.value_or(ConnectionSettings{});
}

bool ThreadConnection::configured() {
  std::lock_guard lock(settingsMutex);
  return processSettings.has_value();
}

Connection& ThreadConnection::get() {
  ThreadConnectionHolder& holder = threadConnectionHolder;
  if (holder.lost) {
    holder.lost = false;
    abandonThreadConnection(std::move(holder.connection));
  }
  if (holder.connection)
    return withThreadWaits(*holder.connection);
  if (!configured())
    throw DbError("Al abrir la conexión de este hilo", "no hay una base de datos configurada");
  const ConnectionSettings wanted = settings();
  while (std::unique_ptr<Connection> pooled = threadConnectionPool.take(wanted)) {
    if (pooledConnectionAnswers(*pooled)) {
      holder.connection = std::move(pooled);
      return withThreadWaits(*holder.connection);
    }
    abandonThreadConnection(std::move(pooled));
  }
  holder.connection = std::make_unique<Connection>(Connection::open(wanted));
  closeIdleConnectionsAtExit();
  return withThreadWaits(*holder.connection);
}

bool ThreadConnection::isOpen() { return threadConnectionHolder.connection != nullptr; }

void ThreadConnection::release() {
  if (!isProcessMainThread())
    threadConnectionHolder.handOn();
}

void ThreadConnection::close() {
  threadConnectionHolder.connection.reset();
  threadConnectionHolder.lost = false;
  closeIdle();
}

void ThreadConnection::closeIdle() { std::vector<std::unique_ptr<Connection>> idle = threadConnectionPool.takeAll(); }

std::size_t ThreadConnection::idleCount() { return threadConnectionPool.size(); }

void ThreadConnection::markLost() { threadConnectionHolder.lost = true; }

}  // namespace kantova::db
