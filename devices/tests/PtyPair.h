#pragma once

#include <string>

namespace kantova::devices::testing {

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
  /// What arrives on the master within `milliseconds`.
  std::string receive(int milliseconds) const;

private:
  int master_ = -1;
  int slave_ = -1;  // Kept open so the slave's settings live while the test reopens it.
  std::string slaveName_;
};

}  // namespace kantova::devices::testing
