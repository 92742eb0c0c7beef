#include "devices/serial/SerialOpen.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <mutex>

#include "devices/serial/PortTimeoutTable.h"
#include "frame/services/OpenHandleList.h"
#include "platform/runtime/settings/SettingsFile.h"

namespace kantova::devices {
namespace {

std::mutex settingsMutex;
std::filesystem::path settingsPath;

// The n of "COMn" or "\\.\COMn"; 0 when the name is not one.
unsigned comNumber(std::string_view name) {
  if (name.starts_with("\\\\.\\"))
    name.remove_prefix(4);
  if (name.size() < 4 || name.size() > 6)
    return 0;
  if (std::toupper(static_cast<unsigned char>(name[0])) != 'C' || std::toupper(static_cast<unsigned char>(name[1])) != 'O' ||
      std::toupper(static_cast<unsigned char>(name[2])) != 'M')
    return 0;
  unsigned n = 0;
  for (char c : name.substr(3)) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return 0;
    n = n * 10 + static_cast<unsigned>(c - '0');
  }
  return n;
}

bool insideDeviceFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec).lexically_normal();
  if (ec)
    return true;  // A path that cannot be judged is not created.
  auto it = absolute.begin();
  return absolute.has_root_directory() && ++it != absolute.end() && *it == "dev";
}

}  // namespace

void setSerialPortSettingsFile(std::filesystem::path path) {
  std::lock_guard lock(settingsMutex);
  settingsPath = std::move(path);
}

std::string serialDevicePath(std::string_view name) {
  unsigned n = comNumber(name);
  if (n == 0)
    return std::string(name);
  std::filesystem::path path;
  {
    std::lock_guard lock(settingsMutex);
    path = settingsPath;
  }
  if (!path.empty()) {
    runtime::SettingsFile file(path);
    if (auto mapped = file.tryFetch("PuertosSerie", "COM" + std::to_string(n)); mapped && !mapped->empty())
      return *mapped;
  }
  return "/dev/ttyS" + std::to_string(n - 1);
}

runtime::Long Serial_Open(std::string_view name) {
  const std::string path = serialDevicePath(name);
  if (path.empty()) {
    errno = ENOENT;
    return -1;
  }
  // Non-blocking only while opening: a terminal without carrier would
  // otherwise hold the open until a device answers.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && !insideDeviceFolder(path))
    fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | O_CREAT, 0644);
  if (fd < 0)
    return -1;
  int flags = ::fcntl(fd, F_GETFL);
  ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  bool mine = ::isatty(fd) ? ::ioctl(fd, TIOCEXCL) == 0 : ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (!mine) {
    int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  // A handle number comes back after a close: the new port starts with no
  // time-outs rather than with those of the port that had the number before.
  PortTimeoutTable::instance().forget(fd);
  frame::OpenHandleList::instance().add(fd);
  return fd;
}

}  // namespace kantova::devices
