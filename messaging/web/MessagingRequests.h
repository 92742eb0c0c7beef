#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "messaging/web/RequestBody.h"

namespace kantova::messaging {

/// Who the installation is to the maker's services: its customer number and
/// name, from the installation values ("Instalar"/"Id_Clientes_Xsys" and
/// "Instalar"/"Cliente"), clipped.
struct Installation {
  std::string customerNumber;
  std::string customerName;
};

/// The installation values the requests carry.
Installation currentInstallation();

/// The requests to the messaging API.
enum class MessagingAction { SmsCode, SmsCheck, SmsText, WhatsAppPin, WhatsAppText };

/// Whether a request's body goes out in UTF-8: every one but the SMS code
/// request and the SMS code check, which go out in Latin-1.
BodyEncoding encodingOf(MessagingAction action);

/// The body of a messaging API request: "id_cliente=", "&empresa=",
/// "&token=" and the action's own fields. `phone` is the normalised phone;
/// `value` is the SMS code or the WhatsApp PIN in decimal, or the text to
/// send (unused by the SMS code request).
RequestBody messagingBody(const Installation& installation, std::string_view token, MessagingAction action,
                          std::string_view phone, std::string_view value);

/// The phone clipped of trailing blanks and without any "+"; blanks, dashes
/// and brackets stay.
std::string normalisePhone(std::string_view phone);

/// A member of a JSON text sent in a data-form body.
struct JsonMember {
  std::string name;
  std::string value;
};

/// The JSON object of the members in order, every value a JSON string
/// clipped of trailing blanks and escaped as JSON needs, without blanks
/// between the pieces; cut at `limit` characters when longer.
std::string jsonText(const std::vector<JsonMember>& members, std::size_t limit);

/// A data-form body: "token=" + token + `action` (a fixed piece such as
/// "&api_lic_messages_send=1") + "&data=" + the JSON text.
RequestBody dataBody(std::string_view token, std::string_view action, std::string_view json, BodyEncoding encoding);

/// The JSON text and the body of a notification to one client of the app.
std::string notificationJson(const Installation& installation, std::string_view addressee, std::string_view title,
                             std::string_view message);
RequestBody notificationBody(std::string_view token, std::string_view json);

/// The size of the JSON text of a notification.
inline constexpr std::size_t kNotificationJsonSize = 10000;

}  // namespace kantova::messaging
