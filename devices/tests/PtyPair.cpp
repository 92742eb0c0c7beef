/*
 * Opens a pseudo-terminal pair in raw mode and moves bytes through its master end, so tests can
 * play a serial device.
 */
#include "devices/tests/PtyPair.h"

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace kantova::devices::testing {

PtyPair::PtyPair() {
  char name[256] = {};
  // A failed call leaves nothing to close, which matters because a constructor that throws never
  // reaches the destructor.
  if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  slaveName_ = name;
  // The master must hand over the bytes as they are written.
  termios t;
  ::tcgetattr(master_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(master_, TCSANOW, &t);
  ::tcgetattr(slave_, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(slave_, TCSANOW, &t);
}

PtyPair::~PtyPair() {
  ::close(slave_);
  ::close(master_);
}

void PtyPair::send(const std::string& bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes, so each round goes on from where the last one
    // stopped.
    ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      throw std::runtime_error("pty write failed");
    done += static_cast<std::size_t>(n);
  }
}

std::string PtyPair::receive(int milliseconds) const {
  std::string got;
  char buffer[512];
  pollfd fd{master_, POLLIN, 0};
  while (::poll(&fd, 1, milliseconds) > 0) {
    ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0)
      break;
    got.append(buffer, static_cast<std::size_t>(n));
    // Only the first wait uses the caller's limit; after that, 50 ms of silence ends the reading.
    milliseconds = 50;
  }
  return got;
}

}  // namespace kantova::devices::testing
