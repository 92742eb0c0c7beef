#pragma once

#include <string>
#include <string_view>

namespace kantova::messaging {

/// The address with "http://" in front unless its first four characters,
/// upper-cased, are "HTTP".
std::string completeScheme(std::string_view address);

/// Where the maker's services are reached. Both hosts come from the
/// installation settings file (".\Instalacion.ini"), section "Mensajeria":
/// key "Servidor_Api" for the messaging API (SMS and WhatsApp) and key
/// "Servidor_Notif" for the notification server, each a host name with an
/// optional port and scheme ("api.example.com", "https://10.0.0.5:8080").
/// An installation without them gets addresses without a host, whose posts
/// fail at once.
inline constexpr const char* kHostsSection = "Mensajeria";
inline constexpr const char* kMessagingHostKey = "Servidor_Api";
inline constexpr const char* kNotificationHostKey = "Servidor_Notif";

/// The maker's web domain ("example.com"), under which each customer has a
/// site of its own ("https://" + customer + "." + domain), key "Dominio_Web"
/// of the same section.
inline constexpr const char* kMakerDomainKey = "Dominio_Web";

/// The notification server's host as configured, without a trailing "/".
std::string notificationHost();
/// The maker's web domain as configured, without a trailing "/".
std::string makerWebDomain();

/// The messaging API host followed by "/api/".
std::string messagingApiAddress();
/// The notification server host followed by "/lic/api/".
std::string notificationServerAddress();

}  // namespace kantova::messaging
