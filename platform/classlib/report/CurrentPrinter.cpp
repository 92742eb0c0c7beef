#include "platform/classlib/report/CurrentPrinter.h"

#include <mutex>

namespace kantova::classlib {

namespace {

// The printer is the process's, as the system's current printer is: a
// window on one thread that changes it changes it for every other.
std::mutex guard;
std::string current(CurrentPrinter::Default);

}  // namespace

std::string CurrentPrinter::name() {
  std::lock_guard lock(guard);
  return current;
}

void CurrentPrinter::set(std::string_view device) {
  std::lock_guard lock(guard);
  current = device.empty() ? std::string(Default) : std::string(device);
}

}  // namespace kantova::classlib
