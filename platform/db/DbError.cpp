#include "platform/db/DbError.h"

#include <algorithm>
#include <array>

#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/SecretMask.h"

namespace kantova::db {

namespace {

std::string joinMessage(const std::string& action, const std::string& engineText) {
  if (engineText.empty())
    return action;
  return action + ": " + engineText;
}

// Firebird's codes for a connection that is gone: the network failed
// (isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost,
// isc_lost_db_connection, isc_net_server_shutdown), the server shut the
// database or the attachment down (isc_shutdown, isc_att_shutdown), or a
// server that is stopping or starting again refused the connection
// (isc_connect_reject).
constexpr std::array<long, 9> kLostCodes = {335544721L, 335544726L, 335544727L, 335544648L, 335544741L,
                                            335544971L, 335544528L, 335544856L, 335544421L};

// The same failures as the engine words them, for the paths that give no code;
// and a server that is starting again, which refuses logins meanwhile.
constexpr std::array<const char*, 9> kLostTexts = {
    "connection lost",   "connection shutdown", "Error writing data to the connection",
    "Error reading data from the connection", "Unable to complete network request",
    "database shutdown", "is shutdown", "Error occurred during login",
    "connection rejected by remote interface"};

std::string withLostSentence(long nativeCode, std::string engineText) {
  if (!DbError::meansConnectionLost(nativeCode, engineText))
    return engineText;
  return std::string(DbError::kConnectionLost) + "|" + engineText;
}

}  // namespace

bool DbError::meansConnectionLost(long nativeCode, const std::string& engineText) {
  if (std::find(kLostCodes.begin(), kLostCodes.end(), nativeCode) != kLostCodes.end())
    return true;
  return std::any_of(kLostTexts.begin(), kLostTexts.end(),
                     [&](const char* text) { return engineText.find(text) != std::string::npos; });
}

DbError::DbError(std::string action, std::string engineText, long nativeCode)
    : DbError(Masked{runtime::SecretMask::mask(action),
                     runtime::SecretMask::mask(withLostSentence(nativeCode, std::move(engineText)))},
              nativeCode) {}

DbError::DbError(Masked texts, long nativeCode)
    : std::runtime_error(joinMessage(texts.action, texts.engineText)),
      action_(std::move(texts.action)),
      engineText_(std::move(texts.engineText)),
      nativeCode_(nativeCode),
      connectionLost_(engineText_.starts_with(kConnectionLost)) {
  // The thread's connection is of no more use: its next use opens a new one.
  if (connectionLost_)
    ThreadConnection::markLost();
}

}  // namespace kantova::db

namespace kantova::db {

// Firebird's code for a statement cancelled from another thread (isc_cancelled).
bool DbError::interrupted() const { return nativeCode_ == 335544794L; }

}  // namespace kantova::db
