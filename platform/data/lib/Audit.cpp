#include "platform/data/lib/Audit.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <random>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

constexpr std::size_t kIdWidth = 20;
constexpr int kInsertAttempts = 3;

thread_local std::string lastError;

std::tm localNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  localtime_r(&now, &parts);
  return parts;
}

db::SqlValue timestampOf(const std::tm& t) {
  return db::SqlValue::timestamp({{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday}, {t.tm_hour, t.tm_min, t.tm_sec, 0}});
}

// Fourteen digits of the moment and six random characters: ids sort by time,
// and two windows opened in the same second (on any machine) still differ.
std::string newId(const std::tm& t) {
  char moment[15];
  std::strftime(moment, sizeof moment, "%Y%m%d%H%M%S", &t);
  static constexpr char kSymbols[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, 35);
  std::string id(moment);
  while (id.size() < kIdWidth) id.push_back(kSymbols[pick(generator)]);
  return id;
}

std::string recordEntry(std::string_view procedure, std::string_view caption, runtime::Byte request) {
  const std::tm now = localNow();
  db::Connection& connection = db::ThreadConnection::get();
  for (int attempt = 1;; ++attempt) {
    const std::string id = newId(now);
    try {
      connection.execute(
          "INSERT INTO SEG_AUDITORIA (ID_AUDITORIA, ID_USUARIO, PROCEDIMIENTO, VENTANA, SOLICITUD, INGRESO) "
          "VALUES (?, ?, ?, ?, ?, ?)",
          {db::SqlValue::text(id), db::SqlValue::integer(Security.userId()),
           db::SqlValue::text(std::string(runtime::clipTo(procedure, 100))),
           db::SqlValue::text(std::string(runtime::clipTo(caption, 200))), db::SqlValue::integer(request),
           timestampOf(now)});
      return id;
    } catch (const db::DbError&) {
      // A clash of ids is the one failure another id mends; anything else
      // fails every attempt the same way.
      if (attempt == kInsertAttempts) throw;
    }
  }
}

void recordExit(std::string_view auditId, runtime::Byte response) {
  db::ThreadConnection::get().execute("UPDATE SEG_AUDITORIA SET RESPUESTA = ?, EGRESO = ? WHERE ID_AUDITORIA = ?",
                                      {db::SqlValue::integer(response), timestampOf(localNow()),
                                       db::SqlValue::text(std::string(auditId))});
}

}  // namespace

std::string SEG_AUDITAR(std::string_view auditId, std::string_view procedure, std::string_view caption,
                        std::optional<runtime::Byte> requestOrResponse) {
  const std::string_view id = runtime::clip(auditId);
  try {
    lastError.clear();
    if (id.empty() && procedure.empty() && caption.empty()) return {};
    if (id.empty()) return recordEntry(procedure, caption, requestOrResponse.value_or(0));
    recordExit(id, requestOrResponse.value_or(0));
    return std::string(id);
  } catch (const std::exception& error) {
    lastError = engineTextOf(error);
    return {};
  }
}

std::string lastAuditError() { return lastError; }

}  // namespace kantova::data
