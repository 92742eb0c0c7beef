#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Value;
}

namespace kantova::frame {

/// The connection settings every window issues for the engine in use: the
/// isolation level (read without waiting for writers) and the lock timeout.
/// The engine is Firebird when GLO:MotorDB, clipped of trailing blanks and
/// upper-cased, is "FIREBIRD"; any other value, a leading blank or the
/// empty text included, takes the SQL Server forms.
///
/// A failing setting is reported in a message titled "Error" and otherwise
/// ignored: a window opens, and a completion goes on, all the same, since
/// working with the engine's defaults is better than not working at all.
class FrameConnectionSettings {
 public:
  /// Seconds used when the parameter "LockTimeOut" is 0 (or missing).
  static constexpr runtime::Long kDefaultLockTimeout = 15;

  /// True when `motorDb` names Firebird (see the class comment).
  static bool isFirebird(std::string_view motorDb);
  /// The isolation-level statement for an engine name.
  static std::string isolationLevelStatement(std::string_view motorDb);
  /// The lock-timeout seconds a value of the parameter "LockTimeOut" gives:
  /// its whole part (2.9 gives 2), 0 giving kDefaultLockTimeout; negative
  /// values are used unchanged.
  static runtime::Long lockTimeoutSeconds(const runtime::Value& parameter);
  /// The lock-timeout statement for an engine name: Firebird counts seconds,
  /// SQL Server milliseconds.
  static std::string lockTimeoutStatement(std::string_view motorDb, runtime::Long seconds);

  /// What a person reads when the lock timeout of `seconds` is refused:
  /// "Error al setear el lock time out" and, on a line of its own, the
  /// parameter that gave it, so that whoever reads it knows what to change.
  static std::string lockTimeoutFailure(runtime::Long seconds);

  /// Sends the isolation-level statement for GLO:MotorDB through XRESP; a
  /// refusal shows "Error al setear Dirty Read" (the engine's words go to
  /// the debug trace).
  static void sendIsolationLevel();
  /// The lock-timeout routine: reads "LockTimeOut", sends the statement for
  /// GLO:MotorDB through XRESP; a refusal (a value the engine cannot take
  /// among them) shows lockTimeoutFailure, the engine's words going to the
  /// debug trace, and the thread's transactions keep the timeout they had.
  /// Always answers 0 (success), so its caller always goes on.
  static runtime::Byte sendLockTimeout();
};

}  // namespace kantova::frame
