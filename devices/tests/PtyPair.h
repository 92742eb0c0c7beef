#pragma once

#include <chrono>
#include <string>

#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::devices::testing {

/// How long a test waits for bytes it expects to come through the pair: the
/// pty hands them over from a kernel worker, late on a loaded machine.
inline constexpr int kArrivalMilliseconds =
    static_cast<int>(std::chrono::milliseconds(runtime::kExpectedWait).count());

/// A pseudo-terminal pair standing in for a reader on a serial port: the
/// code under test opens the slave by its name, the test plays the device on
/// the master.
class PtyPair {
public:
  PtyPair();
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  const std::string& slaveName() const { return slaveName_; }
  int master() const { return master_; }
  /// Writes every byte on the master, as the device sends it.
  void send(const std::string& bytes) const;
  /// What arrives on the master: waits at most `milliseconds` for the first
  /// bytes, then takes what follows them closely.
  std::string receive(int milliseconds) const;

private:
  int master_ = -1;
  int slave_ = -1;  // Kept open so the slave's settings live while the test reopens it.
  std::string slaveName_;
};

}  // namespace kantova::devices::testing
