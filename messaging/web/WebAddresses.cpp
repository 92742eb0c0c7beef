/*
 * Builds the service addresses from the installation settings, looked up on each call. The
 * configured host loses its trailing slashes before a fixed path is joined to it, and the scheme
 * stays as configured until a caller passes the address through completeScheme.
 */
#include "messaging/web/WebAddresses.h"

#include "platform/data/lib/InstallationValues.h"
#include "platform/runtime/values/Text.h"

namespace kantova::messaging {

namespace {

std::string host(const char* key) {
  std::string value(runtime::clip(data::GETXSYS(kHostsSection, key)));
  // "host/" and "host" name the same place; the path follows with its own "/".
  while (!value.empty() && value.back() == '/') value.pop_back();
  return value;
}

}  // namespace

std::string completeScheme(std::string_view address) {
  // substr accepts an address shorter than four characters, and the comparison covers "https" too.
  if (runtime::upper(address.substr(0, 4)) == "HTTP") return std::string(address);
  return "http://" + std::string(address);
}

std::string notificationHost() { return host(kNotificationHostKey); }

std::string makerWebDomain() { return host(kMakerDomainKey); }

std::string messagingApiAddress() { return host(kMessagingHostKey) + "/api/"; }

std::string notificationServerAddress() { return host(kNotificationHostKey) + "/lic/api/"; }

}  // namespace kantova::messaging
