#include "frame/services/TraceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/data/dict/ErrorCode.h"
#include "platform/runtime/base/SystemReason.h"
#include "platform/runtime/settings/RuntimePath.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::frame {

namespace {

// The runtime's text for a failure of the operating system, as the trace's
// messages show it: the common causes by the runtime's own words, anything
// else by the system's text.
std::string errorTextOf(int error) {
  if (error == ENOENT || error == ENOTDIR)
    return std::string(data::errorText(data::ErrorCode::FileNotFound));
  if (error == EACCES || error == EPERM || error == EROFS)
    return std::string(data::errorText(data::ErrorCode::AccessDenied));
  return runtime::systemReason(error);
}

// Closes a descriptor on every way out of the append.
class Descriptor {
public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

TraceFile& TraceFile::instance() {
  static auto* file = new TraceFile;  // Never destroyed: the trace may run during shut-down.
  return *file;
}

bool TraceFile::append(std::string_view name, std::string_view line) {
  std::string failure;
  bool written = appendLocked(name, line, failure);
  // The box is shown outside the lock: while the user reads it, other
  // threads go on tracing.
  if (!failure.empty())
    runtime::message(failure, "ERROR", runtime::MessageIcon::Exclamation);
  return written;
}

bool TraceFile::appendLocked(std::string_view name, std::string_view line, std::string& failure) {
  std::lock_guard lock(mutex_);
  auto report = [&](std::string_view fileName, std::string_view what, std::string_view errorText) {
    failure = failureToShow(fileName, what, errorText);
  };
  std::string_view fileName = runtime::clip(name);
  runtime::ResolvedPath path = runtime::RuntimePath::resolve(fileName);
  if (!path.ok()) {
    report(fileName, "Error al abrir el archivo:", path.error);
    return false;
  }

  int fd = ::open(path.path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      report(fileName, "Error al crear el archivo: ", errorTextOf(errno));
      return false;
    }
  }
  if (fd < 0) {
    report(fileName, "Error al abrir el archivo:", errorTextOf(errno));
    return false;
  }
  Descriptor file(fd);
  // Other writers wait while this line goes in; the lock ends with the close.
  while (::flock(file.get(), LOCK_EX) != 0 && errno == EINTR) {
  }

  // Error lines end in CR LF of their own; the file has one line per record.
  std::string_view text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  std::string record(runtime::clipTo(runtime::clip(text), LineWidth));
  record += '\n';
  if (!writeAll(file.get(), record)) {
    report(fileName, "Error al escribir en el archivo: ", errorTextOf(errno));
    return false;
  }
  return true;
}

std::string TraceFile::failureToShow(std::string_view name, std::string_view what, std::string_view errorText) {
  return std::string(what) + std::string(name) + "|" + std::string(errorText);
}

}  // namespace kantova::frame
