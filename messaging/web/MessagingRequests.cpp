/*
 * Composes the form bodies and JSON texts sent to the messaging and notification services. An SMS
 * or WhatsApp request is a flat form: messagingBody() takes the field names for its action from
 * fieldsOf() and appends phone and value. A notification is built in two steps, notificationJson()
 * and then notificationBody(), which wraps the JSON as the "data" field through dataBody(). Fixed
 * pieces go in by literal(), variable ones by value() and tokens by secret(), so a new field must
 * pick the matching call.
 */
#include "messaging/web/MessagingRequests.h"

#include <nlohmann/json.hpp>

#include "platform/data/lib/InstallationValues.h"
#include "platform/runtime/values/Text.h"

namespace kantova::messaging {

namespace {

// Each action's fields after the token: the first fixed pieces, the phone,
// and the piece before the value (empty: no value).
struct ActionFields {
  const char* head;
  const char* phoneName;
  const char* valueName;
};

ActionFields fieldsOf(MessagingAction action) {
  switch (action) {
    case MessagingAction::SmsCode:
      return {"&sms_pin=1", "&sms_to=", ""};
    case MessagingAction::SmsCheck:
      return {"&sms_verify=1", "&sms_to=", "&sms_code="};
    case MessagingAction::SmsText:
      return {"&sms_send=1", "&sms_to=", "&sms_msg="};
    case MessagingAction::WhatsAppPin:
      return {"&wapp_send=1&wapp_verify=1", "&wapp_to=", "&wapp_msg= PIN "};
    case MessagingAction::WhatsAppText:
      return {"&wapp_send=1", "&wapp_to=", "&wapp_msg="};
  }
  // Reached only by a value outside the enumerators; the body then carries the phone without a
  // field name.
  return {"", "", ""};
}

}  // namespace

Installation currentInstallation() {
  return {std::string(runtime::clip(data::GETXSYS("Instalar", "Id_Clientes_Xsys"))),
          std::string(runtime::clip(data::GETXSYS("Instalar", "Cliente")))};
}

BodyEncoding encodingOf(MessagingAction action) {
  if (action == MessagingAction::SmsCode || action == MessagingAction::SmsCheck) return BodyEncoding::Latin1;
  return BodyEncoding::Utf8;
}

RequestBody messagingBody(const Installation& installation, std::string_view token, MessagingAction action,
                          std::string_view phone, std::string_view value) {
  const ActionFields fields = fieldsOf(action);
  RequestBody body(encodingOf(action));
  body.literal("id_cliente=").value(installation.customerNumber);
  body.literal("&empresa=").value(installation.customerName);
  body.literal("&token=").secret(token);
  body.literal(fields.head).literal(fields.phoneName).value(phone);
  // SmsCode has no value field, so whatever value the caller passed is left out of the body.
  if (*fields.valueName != '\0') body.literal(fields.valueName).value(value);
  return body;
}

// Drops every '+', not just a leading one, and keeps inner blanks and dashes: "+54 351-555 " gives
// "54 351-555".
std::string normalisePhone(std::string_view phone) {
  std::string out;
  for (const char c : runtime::clip(phone))
    if (c != '+') out += c;
  return out;
}

std::string jsonText(const std::vector<JsonMember>& members, std::size_t limit) {
  // ordered_json keeps the members in the order given, where plain json would sort them by name. A
  // repeated name overwrites the earlier value.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const JsonMember& m : members) object[m.name] = std::string(runtime::clip(m.value));
  // A text that is not UTF-8 must not stop the request: such bytes are replaced.
  const std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The limit applies to the finished JSON, so quotes, names and escapes count towards it.
  return std::string(runtime::clipTo(text, limit));
}

// The action brings its own leading "&" and its "=1", since it is inserted as it stands. The JSON
// goes in as a value and is therefore percent-encoded.
RequestBody dataBody(std::string_view token, std::string_view action, std::string_view json, BodyEncoding encoding) {
  RequestBody body(encoding);
  body.literal("token=").secret(token).literal(action).literal("&data=").value(json);
  return body;
}

std::string notificationJson(const Installation& installation, std::string_view addressee, std::string_view title,
                             std::string_view message) {
  // Here the installation's number is "id_empresa" and "id_cliente" is the addressee, whereas
  // messagingBody() sends the installation's number as "id_cliente".
  return jsonText({{"id_empresa", installation.customerNumber},
                   {"empresa", installation.customerName},
                   {"id_cliente", std::string(addressee)},
                   {"titulo", std::string(title)},
                   {"mensaje", std::string(message)}},
                  kNotificationJsonSize);
}

RequestBody notificationBody(std::string_view token, std::string_view json) {
  return dataBody(token, "&api_lic_messages_send=1", json, BodyEncoding::Utf8);
}

}  // namespace kantova::messaging
