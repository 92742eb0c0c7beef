#include "platform/db/ThreadConnection.h"

#include <memory>
#include <mutex>

#include "platform/db/DbError.h"

namespace kantova::db {

namespace {

std::mutex settingsMutex;
std::optional<ConnectionSettings> processSettings;

// The connection of the running thread, closed when the thread ends.
thread_local std::unique_ptr<Connection> threadConnection;
// Set when a failure said the connection is gone.
thread_local bool threadConnectionLost = false;

}  // namespace

void ThreadConnection::configure(const ConnectionSettings& settings) {
  std::lock_guard lock(settingsMutex);
  processSettings = settings;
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
  if (threadConnectionLost) {
    threadConnectionLost = false;
    // The old attachment's transaction died with the server (rolled back
    // there, never committed); only the client's side is let go here.
    if (threadConnection)
      threadConnection->abandon();
    threadConnection.reset();
  }
  if (threadConnection)
    return *threadConnection;
  if (!configured())
    throw DbError("Al abrir la conexión de este hilo", "no hay una base de datos configurada");
  threadConnection = std::make_unique<Connection>(Connection::open(settings()));
  return *threadConnection;
}

bool ThreadConnection::isOpen() { return threadConnection != nullptr; }

void ThreadConnection::close() { threadConnection.reset(); }

void ThreadConnection::markLost() { threadConnectionLost = true; }

}  // namespace kantova::db
