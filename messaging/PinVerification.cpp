/*
 * Draws PINs and keeps one step of history, so one restore() undoes one draw().
 */
#include "messaging/PinVerification.h"

namespace kantova::messaging {

PinVerification::PinVerification() : generator_(std::random_device{}()) {}

PinVerification::PinVerification(unsigned seed) : generator_(seed) {}

runtime::Long PinVerification::draw() {
  previous_ = pin_;
  pin_ = range_(generator_);
  return pin_;
}

// After 4821, a draw of 7350 and a restore give 4821 again; after a first draw, 0.
void PinVerification::restore() { pin_ = previous_; }

}  // namespace kantova::messaging
