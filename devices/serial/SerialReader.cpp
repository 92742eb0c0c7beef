/*
 * Reads a port on a thread of its own and passes each read through a locked queue to whoever takes
 * it. The thread loops over a timed read that watches both the port and a wake-up descriptor,
 * which is how a stop interrupts even an unlimited wait. Texts not yet taken stay queued across a
 * stop and a later start.
 */
#include "devices/serial/SerialReader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "devices/serial/PortTimeoutTable.h"
#include "devices/serial/SerialStripClass.h"

namespace kantova::devices {

long readWithTimeouts(int fd, char* buffer, std::size_t size, int wakeFd) {
  using Clock = std::chrono::steady_clock;
  const PortTimeouts t = PortTimeoutTable::instance().get(fd);
  // The sum is made in 64 bits so that multiplier times size does not wrap. With constant 50,
  // multiplier 2 and size 10 the read has 70 ms in all; a total of 0 means no limit for the first
  // byte.
  const std::uint64_t total = t.readConstant + std::uint64_t{t.readMultiplier} * size;
  const auto deadline = Clock::now() + std::chrono::milliseconds(total);
  std::size_t got = 0;
  while (got < size) {
    long wait = -1;
    if (total > 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait = std::max<long>(0, left);
    }
    // Once a byte is in, the shorter of the two waits counts: with 20 ms of interval and 5 ms left
    // in all, poll waits 5.
    if (got > 0 && t.readInterval > 0)
      wait = wait < 0 ? t.readInterval : std::min<long>(wait, t.readInterval);
    if (got > 0 && wait < 0)
      wait = 0;  // No interval: a read ends with what has arrived.
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    int ready = ::poll(fds, wakeFd >= 0 ? 2 : 1, static_cast<int>(std::min<long>(wait, 0x7FFFFFFF)));
    if (ready < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    // The wake-up goes before the data: bytes already gathered in this call are not returned.
    if (wakeFd >= 0 && (fds[1].revents & POLLIN))
      return -2;
    if (ready == 0)
      return static_cast<long>(got);
    // Bytes already read are delivered before a failure is reported.
    if (fds[0].revents & (POLLERR | POLLNVAL))
      return got > 0 ? static_cast<long>(got) : -1;
    ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN)
        continue;
      return got > 0 ? static_cast<long>(got) : -1;
    }
    if (n == 0) {
      // The other end hung up; wait a little rather than spin.
      if (got > 0)
        return static_cast<long>(got);
      ::poll(fds + 1, wakeFd >= 0 ? 1 : 0, 50);
      continue;
    }
    got += static_cast<std::size_t>(n);
  }
  return static_cast<long>(got);
}

SerialReader::~SerialReader() {
  stop();
}

bool SerialReader::start(int handle, runtime::Long stripMask, std::function<void()> notice) {
  if (running()) {
    errno = EBUSY;
    return false;
  }
  // The descriptor must exist before the thread starts, because the thread reads wake_ without a
  // lock.
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_ < 0)
    return false;
  stopping_ = false;
  notice_ = std::move(notice);
  try {
    thread_ = std::thread(&SerialReader::run, this, handle, stripMask);
  } catch (const std::system_error& e) {
    ::close(wake_);
    wake_ = -1;
    errno = e.code().value();
    return false;
  }
  return true;
}

// Must not be called from the notice, which runs on the reader thread: a thread cannot join
// itself.
void SerialReader::stop() {
  if (!thread_.joinable())
    return;
  stopping_ = true;
  std::uint64_t one = 1;
  // Nobody reads the counter back, so the descriptor stays readable and a stop that falls between
  // two waits is still seen. It is closed after the join, when the thread no longer polls it.
  [[maybe_unused]] ssize_t n = ::write(wake_, &one, sizeof one);
  thread_.join();
  ::close(wake_);
  wake_ = -1;
}

std::optional<std::string> SerialReader::take() {
  std::lock_guard lock(mutex_);
  if (texts_.empty())
    return std::nullopt;
  std::string text = std::move(texts_.front());
  texts_.pop_front();
  return text;
}

std::optional<std::string> SerialReader::waitTake(int milliseconds) {
  std::unique_lock lock(mutex_);
  if (!arrived_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !texts_.empty(); }))
    return std::nullopt;
  std::string text = std::move(texts_.front());
  texts_.pop_front();
  return text;
}

void SerialReader::run(int handle, runtime::Long stripMask) {
  // One byte beyond the largest read keeps room for the terminator, so a
  // full read keeps every byte.
  char buffer[kReadSize + 1];
  while (!stopping_) {
    long n = readWithTimeouts(handle, buffer, kReadSize, wake_);
    if (n == -2)
      return;
    if (n < 0) {
      // A port that fails keeps failing; wait for the stop instead of spinning.
      pollfd wake{wake_, POLLIN, 0};
      ::poll(&wake, 1, 100);
      continue;
    }
    if (n == 0)
      continue;
    buffer[n] = '\0';
    std::string text(buffer, static_cast<std::size_t>(n));
    if (stripMask != 0)
      Serial_StripClass(text, stripMask);
    // A read that is empty after stripping, or all blanks, is dropped; other texts keep their
    // trailing blanks.
    std::size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos)
      continue;
    {
      std::lock_guard lock(mutex_);
      texts_.push_back(std::move(text));
    }
    // The lock is released by now, so the notice may call take() itself without blocking on the
    // mutex.
    arrived_.notify_all();
    if (notice_)
      notice_();
  }
}

}  // namespace kantova::devices
