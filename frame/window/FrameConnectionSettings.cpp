#include "frame/window/FrameConnectionSettings.h"

#include "frame/services/XParamClass.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/XResp.h"
#include "platform/db/DbError.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::frame {

namespace {

constexpr const char* kIsolationFailed = "Error al setear Dirty Read";
constexpr const char* kLockTimeoutFailed = "Error al setear el lock time out";
constexpr const char* kErrorTitle = "Error";

// A connection to the server that is gone is told once, by the action that
// needed it: the settings sent before that action add no message of their own.
bool connectionGone() {
  return std::string_view(data::lastStatementError()).starts_with(db::DbError::kConnectionLost);
}

}  // namespace

bool FrameConnectionSettings::isFirebird(std::string_view motorDb) {
  // Only trailing blanks are clipped: " FIREBIRD" is some other engine.
  return runtime::upper(runtime::clip(motorDb)) == "FIREBIRD";
}

std::string FrameConnectionSettings::isolationLevelStatement(std::string_view motorDb) {
  if (isFirebird(motorDb)) return "SET TRANSACTION ISOLATION LEVEL READ COMMITTED";
  return "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED";
}

runtime::Long FrameConnectionSettings::lockTimeoutSeconds(const runtime::Value& parameter) {
  const auto seconds = static_cast<runtime::Long>(parameter.toDecimal().truncated(0).toInt64());
  return seconds == 0 ? kDefaultLockTimeout : seconds;
}

std::string FrameConnectionSettings::lockTimeoutStatement(std::string_view motorDb,
                                                          runtime::Long seconds) {
  if (isFirebird(motorDb)) return "SET TRANSACTION LOCK TIMEOUT " + std::to_string(seconds);
  return "SET LOCK_TIMEOUT " + std::to_string(static_cast<long long>(seconds) * 1000);
}

void FrameConnectionSettings::sendIsolationLevel() {
  const std::string motorDb = data::GLO.MotorDB.get();
  if (data::XRESP(isolationLevelStatement(motorDb)) != 0 && !connectionGone()) {
    data::traceEngineFailure(kIsolationFailed, data::lastStatementError());
    runtime::message(kIsolationFailed, kErrorTitle, runtime::MessageIcon::Error);
  }
}

std::string FrameConnectionSettings::lockTimeoutFailure(runtime::Long seconds) {
  return std::string(kLockTimeoutFailed) + "|Parámetro \"LockTimeOut\": " + std::to_string(seconds) + " segundos";
}

runtime::Byte FrameConnectionSettings::sendLockTimeout() {
  const runtime::Long seconds = lockTimeoutSeconds(XPARAM.Get("LockTimeOut"));
  const std::string motorDb = data::GLO.MotorDB.get();
  if (data::XRESP(lockTimeoutStatement(motorDb, seconds)) != 0 && !connectionGone()) {
    // The person reads which setting to look at; why the engine refused it
    // goes to the debug trace.
    const std::string failure = lockTimeoutFailure(seconds);
    data::traceEngineFailure(failure, data::lastStatementError());
    runtime::message(failure, kErrorTitle, runtime::MessageIcon::Error);
  }
  return 0;
}

}  // namespace kantova::frame
