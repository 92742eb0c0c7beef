/*
 * Builds the JSON texts and form bodies for the service at "Api_Url" on top of the shared
 * jsonText() and dataBody(), and turns stored document numbers into the plain decimal text the
 * welcome mail carries.
 */
#include "messaging/web/ApiUrlRequests.h"

#include <string>

#include "messaging/web/MessagingRequests.h"
#include "platform/runtime/values/Text.h"

namespace kantova::messaging {

namespace {

// The whole text goes out: a JSON text cut to a fixed size would lose its
// closing characters and reach the service invalid.
constexpr std::size_t kWhole = std::string::npos;

}  // namespace

std::string welcomeMailJson(const WelcomeClient& client) {
  return jsonText({{"id_cliente", client.number},
                   {"Razon_Social", client.razonSocial},
                   {"Apellido", client.apellido},
                   {"Nombre", client.nombre},
                   {"Id_Tipo_Doc", client.idTipoDoc},
                   {"Doc_Nro", client.docNro},
                   {"Id_Cliente_Externo", client.externo},
                   {"Email", client.email}},
                  kWhole);
}

std::string moodleJson(std::string_view client, std::string_view product) {
  return jsonText({{"id_cliente", std::string(client)}, {"id_producto", std::string(product)}}, kWhole);
}

RequestBody apiUrlBody(std::string_view token, std::string_view action, std::string_view json) {
  return dataBody(token, action, json, BodyEncoding::Latin1);
}

// Reads an optional minus and then digits up to the first other character, so decimals are
// dropped, not rounded: "-007.50" gives "-7".
std::string documentNumberText(std::string_view stored) {
  std::string_view text = runtime::clip(stored);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  std::string digits;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    // Skips zeros while no digit has been kept; later ones stay, so "0100" gives "100".
    if (digits.empty() && c == '0') continue;
    digits += c;
  }
  // Comes before the sign is put back, so "-0.00" gives "0" and not "-0". Text without leading
  // digits also ends here.
  if (digits.empty()) return "0";
  return negative ? "-" + digits : digits;
}

}  // namespace kantova::messaging
