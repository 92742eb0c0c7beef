/*
 * Writes text to a port or file and, by default, a two-byte line end after it. The size is settled
 * first, then a regular file's pointer is moved, then writeAll sends the text and the line end in
 * two separate runs whose byte counts are added.
 */
#include "devices/serial/SerialWrite.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kantova::devices {
namespace {

// Writes everything, going on after partial writes; -1 on failure.
long writeAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      // An error after some bytes went out reports those bytes, so -1 means that none did.
      return done == 0 ? -1 : static_cast<long>(done);
    }
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

}  // namespace

runtime::Long Serial_Write(runtime::Long handle, std::string_view text, std::optional<runtime::Byte> lineEnd,
                           std::optional<runtime::Long> length, std::optional<runtime::Long> position,
                           std::optional<runtime::Byte> origin) {
  std::size_t size = text.size();
  if (length) {
    // Negative lengths are caught before the cast, which would turn -1 into a huge size and so
    // select the whole text.
    size = *length < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(*length), text.size());
  } else {
    std::size_t last = text.find_last_not_of(' ');
    size = last == std::string_view::npos ? 0 : last + 1;
  }
  struct stat info;
  if (::fstat(handle, &info) != 0)
    return 0;
  if (S_ISREG(info.st_mode)) {
    int whence = SEEK_END;
    if (origin && *origin == 0)
      whence = SEEK_SET;
    else if (origin && *origin == 1)
      whence = SEEK_CUR;
    if (::lseek(handle, position.value_or(0), whence) < 0)
      return 0;
  }
  long written = writeAll(handle, text.data(), size);
  if (written < 0)
    return 0;
  if (lineEnd && *lineEnd == 0)
    return static_cast<runtime::Long>(written);
  static constexpr char kLineEnd[] = {0x0A, 0x0C};
  long ended = writeAll(handle, kLineEnd, sizeof kLineEnd);
  return static_cast<runtime::Long>(written + (ended > 0 ? ended : 0));
}

}  // namespace kantova::devices
