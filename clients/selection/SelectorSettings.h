#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

class SelectorValues;

/// The 64 values a client selector keeps per user, by preset number (0 for
/// the window's own last state). A check is stored as "1" or "0", a number
/// in decimal, a date as its day number, a text unchanged.
class SelectorSettings {
 public:
  /// Reads the 64 values of the preset into `values`, in the table's order;
  /// a key never stored reads as the data library's saved values do.
  static void load(std::string_view procedure, runtime::Short preset, SelectorValues& values);

  /// Replaces the preset's stored values with the 64 of `values`, in one
  /// transaction: on any refusal nothing is changed and the engine's text is
  /// returned; empty on success.
  static std::string store(std::string_view procedure, runtime::Short preset, const SelectorValues& values);

  /// The number of saved values.
  static std::size_t count();
};

}  // namespace kantova::clients
