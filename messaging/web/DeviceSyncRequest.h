#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "messaging/web/MessagingRequests.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::messaging {

/// The JSON text and the body of the request for the clients of the
/// installation that have the mobile app on a device.
std::string deviceSyncJson(const Installation& installation);
RequestBody deviceSyncBody(std::string_view token, std::string_view json);

/// The size of the reply buffer of that request.
inline constexpr std::size_t kDeviceSyncReplySize = 64000;

/// The client numbers a reply lists under "data", in order: an array of
/// numbers written bare or in quotes, or a single such value. An entry that
/// is not a client number (digits only, within a client number's range) is
/// left out and kept in `skipped` as written, for the trace.
struct SyncedClients {
  std::vector<runtime::Long> numbers;
  std::vector<std::string> skipped;
};
SyncedClients syncedClients(std::string_view reply);

}  // namespace kantova::messaging
