/*
 * Builds the request for the clients that have the app and reads the client numbers out of the
 * reply. syncedClients() passes each value under "data" to take(), which files it as a number or
 * as skipped, so one bad entry does not lose the rest. Order and duplicates are kept.
 */
#include "messaging/web/DeviceSyncRequest.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace kantova::messaging {

namespace {

std::string dump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A client number written as digits only, without sign, blanks or decimals.
bool clientNumber(std::string_view text, runtime::Long& number) {
  // Ten digits at most fit a long long, so the sum cannot overflow before the range check below.
  // Leading zeros count towards the ten.
  if (text.empty() || text.size() > 10) return false;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > std::numeric_limits<runtime::Long>::max()) return false;
  number = static_cast<runtime::Long>(value);
  return true;
}

void take(const nlohmann::json& entry, SyncedClients& out) {
  // Fractions, booleans, nulls and nested values become an empty text, which clientNumber()
  // refuses, so they end up in skipped.
  const std::string text = entry.is_string() ? entry.get<std::string>()
                           : entry.is_number_unsigned() || entry.is_number_integer() ? dump(entry)
                                                                                       : std::string();
  runtime::Long number = 0;
  if (clientNumber(text, number)) {
    out.numbers.push_back(number);
    return;
  }
  out.skipped.push_back(entry.is_string() ? entry.get<std::string>() : dump(entry));
}

}  // namespace

std::string deviceSyncJson(const Installation& installation) {
  return jsonText({{"id_empresa", installation.customerNumber}, {"empresa", installation.customerName}},
                  kNotificationJsonSize);
}

RequestBody deviceSyncBody(std::string_view token, std::string_view json) {
  return dataBody(token, "&api_lic_devices=1", json, BodyEncoding::Utf8);
}

SyncedClients syncedClients(std::string_view reply) {
  SyncedClients out;
  // With exceptions off, malformed JSON gives a discarded value, which is not an object, and the
  // result is empty.
  const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
  if (!parsed.is_object()) return out;
  const auto data = parsed.find("data");
  if (data == parsed.end() || data->is_null()) return out;
  if (!data->is_array()) {
    take(*data, out);
    return out;
  }
  for (const nlohmann::json& entry : *data) take(entry, out);
  return out;
}

}  // namespace kantova::messaging
