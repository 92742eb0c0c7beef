#pragma once

#include <map>
#include <mutex>

#include "devices/serial/TimeoutText.h"

namespace kantova::devices {

/// The time-outs set on each open port. A terminal only knows tenths of a
/// second for its reads, so the millisecond time-outs are kept here and the
/// reads wait for them with poll(). Safe to use from any thread.
class PortTimeoutTable {
public:
  static PortTimeoutTable& instance();

  void set(int handle, const PortTimeouts& timeouts);
  /// The handle's time-outs; all 0 when none were set.
  PortTimeouts get(int handle) const;
  void forget(int handle);

private:
  mutable std::mutex mutex_;
  std::map<int, PortTimeouts> timeouts_;
};

}  // namespace kantova::devices
