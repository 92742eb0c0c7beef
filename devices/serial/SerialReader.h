#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// The reader thread of a capture: it reads the port with the port's
/// millisecond time-outs, strips the characters of the strip mask and hands
/// every read over as a text of its own through a locked queue, then calls
/// the notice so the window fetches it. A read never shares a buffer with the
/// window, so a read arriving while the window decodes the previous one
/// cannot change it. Stopping sets a flag and wakes the thread from its wait
/// through an event descriptor; the thread is joined before stop() returns,
/// so the port may be closed right after.
class SerialReader {
public:
  /// The largest read; the buffer keeps one byte more for the terminator.
  static constexpr std::size_t kReadSize = 4096;

  SerialReader() = default;
  SerialReader(const SerialReader&) = delete;
  SerialReader& operator=(const SerialReader&) = delete;
  ~SerialReader();

  /// Starts reading `handle`; false with errno set when the wake-up or the
  /// thread cannot be made, or when a reader already runs.
  bool start(int handle, runtime::Long stripMask, std::function<void()> notice);
  /// Stops and joins the thread; nothing when none runs.
  void stop();
  bool running() const { return thread_.joinable(); }

  /// The oldest text read and not yet taken.
  std::optional<std::string> take();
  /// Waits up to `milliseconds` for a text.
  std::optional<std::string> waitTake(int milliseconds);

private:
  void run(int handle, runtime::Long stripMask);

  std::thread thread_;
  int wake_ = -1;
  std::atomic<bool> stopping_{false};
  std::function<void()> notice_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> texts_;
};

/// Reads up to `size` bytes from `fd` the way a port's time-outs pace a read:
/// it waits up to constant + multiplier x size ms in all, and ends once
/// `interval` ms pass without a byte after the first. Returns the bytes read,
/// 0 when none came, -1 on an error, -2 when `wakeFd` became readable.
long readWithTimeouts(int fd, char* buffer, std::size_t size, int wakeFd);

}  // namespace kantova::devices
