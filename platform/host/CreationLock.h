#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kantova::host {

/// The right to make one new database file, held by one process of the
/// machine at a time: a lock (flock) on "PATH.creando.bloqueo" beside it.
/// The engine frees it with the process however that ends, even killed, so
/// a process that holds it knows that no other is making the file: what an
/// earlier creation left half made ("PATH.creando") is its to remove. The
/// lock file is removed when the holder lets go; one that a process killed
/// at that moment leaves behind is taken again by the next.
class CreationLock {
public:
  explicit CreationLock(std::string databasePath);
  ~CreationLock();
  CreationLock(const CreationLock&) = delete;
  CreationLock& operator=(const CreationLock&) = delete;

  enum class Taken { Yes, TimedOut, Failed };

  /// Takes the lock, waiting up to `wait` while another process holds it;
  /// `waiting` is called once, when the wait begins. Failed, with the
  /// reason in the system's words in `why`, when the lock file cannot be
  /// made or locked.
  Taken take(std::chrono::seconds wait, const std::function<void()>& waiting, std::string& why);

private:
  std::string lockPath_;
  int fd_ = -1;
};

}  // namespace kantova::host
