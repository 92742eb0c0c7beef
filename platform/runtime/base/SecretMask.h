#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kantova::runtime {

/// The one masking of secrets that every trace, log, statement log and error
/// line goes through. Two kinds of secret are hidden behind "***":
///
/// - values registered with add() (the connection's password, the web
///   services' tokens), wherever they stand in the text, blanks included;
/// - the value after a secret's name ("password", "pwd", "Api_Token",
///   "Notif_Token", "token", matched without regard to case) followed by "=" or
///   ":", in connection strings, form posts and JSON alike: a quoted value up
///   to its closing quote, otherwise up to the next ";", "&", ",", "}", blank
///   or line end. A "?" there is a parameter mark, not a value, and stays.
///
/// Registered values are process-wide and safe to use from any thread.
class SecretMask {
public:
  /// Registers a value to hide from now on; values shorter than 3 characters
  /// are ignored (they would blank out ordinary words).
  static void add(std::string_view secret);

  /// The text with every secret replaced by "***".
  static std::string mask(std::string_view text);

  /// Grows each time a new value is registered: a text masked while it had
  /// the same number needs no masking again.
  static std::uint64_t generation();
};

}  // namespace kantova::runtime
