#include "platform/host/CreationLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

#include "platform/runtime/base/SystemReason.h"

namespace kantova::host {

namespace {

// Whether the file open on `fd` is still the one named `path`: a holder
// that let go removed it, and a process that locked the removed file must
// open the name again.
bool stillNamed(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) != 0 || ::stat(path.c_str(), &named) != 0)
    return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

CreationLock::CreationLock(std::string databasePath) : lockPath_(std::move(databasePath) + ".creando.bloqueo") {}

CreationLock::~CreationLock() {
  if (fd_ < 0)
    return;
  // Removed while still held, so that no process locks a name about to go.
  ::unlink(lockPath_.c_str());
  ::close(fd_);
}

CreationLock::Taken CreationLock::take(std::chrono::seconds wait, const std::function<void()>& waiting,
                                       std::string& why) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  bool told = false;
  for (;;) {
    const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      why = "no se pudo crear " + lockPath_ + ": " + runtime::systemReason(errno);
      return Taken::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (stillNamed(fd, lockPath_)) {
        fd_ = fd;
        return Taken::Yes;
      }
      ::close(fd);
      continue;
    }
    const int number = errno;
    ::close(fd);
    if (number != EWOULDBLOCK && number != EINTR) {
      why = "no se pudo bloquear " + lockPath_ + ": " + runtime::systemReason(number);
      return Taken::Failed;
    }
    if (std::chrono::steady_clock::now() >= deadline)
      return Taken::TimedOut;
    if (!told && waiting) {
      waiting();
      told = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace kantova::host
