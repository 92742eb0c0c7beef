#pragma once

#include <string>
#include <string_view>

#include "messaging/web/RequestBody.h"

namespace kantova::messaging {

/// What the welcome mail tells the service about a client, each value as
/// stored (the JSON text clips them).
struct WelcomeClient {
  std::string number;  ///< The client number as the caller passed it.
  std::string razonSocial;
  std::string apellido;
  std::string nombre;
  std::string idTipoDoc;
  std::string docNro;  ///< The document number in decimal, without leading zeros.
  std::string externo;
  std::string email;  ///< The address the mail goes to.
};

/// The JSON texts of the two requests to the service at "Api_Url", whole:
/// members in the service's order, every value a JSON string, escaped.
std::string welcomeMailJson(const WelcomeClient& client);
std::string moodleJson(std::string_view client, std::string_view product);

/// The actions of the two requests.
inline constexpr const char* kWelcomeMailAction = "&enviarmailtipo=1";
inline constexpr const char* kMoodleAction = "&mwp_enrol_manual_enrol_users=1";

/// A request to the service at "Api_Url": its data-form body with the token
/// "Api_Token", in the single-byte character set.
RequestBody apiUrlBody(std::string_view token, std::string_view action, std::string_view json);

/// A stored document number in decimal without leading zeros or decimals
/// ("00012345678.00" gives "12345678"); "0" for an empty one.
std::string documentNumberText(std::string_view stored);

}  // namespace kantova::messaging
