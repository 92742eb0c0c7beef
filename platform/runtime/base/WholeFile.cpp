#include "platform/runtime/base/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/runtime/base/SystemReason.h"

namespace kantova::runtime {

namespace {

// The rights a file the process writes gets: those of the file it replaces,
// or the usual ones less the process's mask (the new name is made for the
// user alone).
mode_t wholeFileMode(const std::string& file) {
  struct stat existing {};
  if (::stat(file.c_str(), &existing) == 0)
    return existing.st_mode & 07777;
  mode_t mask = 022;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0)
      mask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 0666 & ~mask;
}

}  // namespace

std::string writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written < 0)
      return systemReason(errno);
    // A write that takes nothing would loop for ever; the disk is full.
    if (written == 0)
      return systemReason(ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::string writeWhole(const std::string& file, const std::function<std::string(int fd)>& write) {
  const std::string failed = "No se pudo escribir el archivo " + file + ": ";
  std::string temp = file + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0)
    return failed + systemReason(errno);
  ::fchmod(fd, wholeFileMode(file));
  std::string why = write(fd);
  if (::close(fd) != 0 && why.empty())
    why = systemReason(errno);
  if (why.empty() && ::rename(temp.c_str(), file.c_str()) != 0)
    why = systemReason(errno);
  if (why.empty())
    return {};
  ::unlink(temp.c_str());
  return failed + why;
}

std::string writeWholeFile(const std::string& file, std::string_view contents) {
  return writeWhole(file, [&](int fd) { return writeAll(fd, contents); });
}

}  // namespace kantova::runtime
