#pragma once

#include <random>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::messaging {

/// The PIN a WhatsApp verification sends and then compares the typed code
/// with. PINs are drawn from 1000 to 9999; 0 stands for none sent yet. The
/// PIN before the last draw is kept, so that a request the service refused
/// leaves the previous PIN in force.
class PinVerification {
public:
  /// A generator seeded from the system's random source.
  PinVerification();
  /// A generator seeded with `seed`, for repeatable draws.
  explicit PinVerification(unsigned seed);

  /// Sets the current PIN aside and draws a new one, which it returns.
  runtime::Long draw();
  /// The PIN set aside by the last draw becomes the PIN again.
  void restore();
  /// Whether `code` is the PIN; never while no PIN is in force.
  bool confirms(runtime::Long code) const { return pin_ != 0 && code == pin_; }
  runtime::Long pin() const { return pin_; }

  static constexpr runtime::Long kLowest = 1000;
  static constexpr runtime::Long kHighest = 9999;

private:
  std::mt19937 generator_;
  std::uniform_int_distribution<runtime::Long> range_{kLowest, kHighest};
  runtime::Long pin_ = 0;
  runtime::Long previous_ = 0;
};

}  // namespace kantova::messaging
