#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kantova::db {
class Connection;
}

namespace kantova::data {

/// Draws the number of a new row as the highest number of its column plus
/// one, inside the thread's running transaction, so that saves overlapping in
/// time (threads or processes) never draw the same number.
///
/// The highest row is locked before its number is trusted: a second saver
/// that read the same highest number waits on that lock until the first one
/// commits, then finds the lock refused and draws again from what the first
/// one saved. The lock holds until the caller's transaction ends. Every
/// conflict means another save went through, so the draws always progress;
/// they are still bounded, and running out of tries is an error.
class NumberDraw {
public:
  /// How many times a draw meets another save's lock before it gives up.
  static constexpr int kAttempts = 64;

  struct Result {
    std::optional<long long> number;  ///< Empty when the draw failed.
    std::string error;                ///< The engine's text of the failure.
  };

  /// `highestSql` reads the highest number ("SELECT MAX(Id_Localidad) FROM
  /// Tab_Localidades"); `table` and `column` name the same column, for the
  /// lock. Must run inside an explicit transaction on the thread's
  /// connection; read committed, so that a new try sees what others saved.
  static Result next(std::string_view highestSql, std::string_view table, std::string_view column);

  /// The same on a connection the caller holds (the thread's, as a rule).
  static Result next(db::Connection& connection, std::string_view highestSql, std::string_view table,
                     std::string_view column);
};

}  // namespace kantova::data
