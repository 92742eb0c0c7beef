#pragma once

#include <functional>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class FixedText;
}

namespace kantova::clients {

/// The messaging dialogs the client form calls for its mobile phone: the SMS
/// and WhatsApp dialogs (phone, mode "VERIF" or "ENVIO", show-messages flag,
/// text, result by reference) and the notification dialog (addressee, mode,
/// flag, title, text, result). Each answers 1 when the phone was verified or
/// the message sent. Tests put dialogs of their own in their place.
struct ClientMessaging {
  using Send = std::function<runtime::Byte(std::string_view phone, std::string_view mode, runtime::Byte show,
                                           std::string_view text, runtime::FixedText& result)>;
  using Notify = std::function<runtime::Byte(std::string_view addressee, std::string_view mode, runtime::Byte show,
                                             std::string_view title, std::string_view text,
                                             runtime::FixedText& result)>;
  Send sms;
  Send whatsapp;
  Notify notification;

  /// The dialogs in use: the messaging windows unless replaced.
  static ClientMessaging& current();
};

/// The CRM contact the form leaves when a phone verification or a message
/// to the client failed, for someone to follow up: reason CRM_Mot_Sms (none
/// is written while that parameter is 0), contact type, sub-reason and
/// objective from CRM_Tipo_Sms, CRM_SubMot_Sms and CRM_Obj_Sms, kind 83
/// ("S"), state 2, the description "Error en la verificacion de telefonos."
/// followed by the dialog's result text. Its number is drawn and the row
/// inserted in one short transaction, again once when another station took
/// the number meanwhile; a row that cannot be written is told in a message
/// titled "Error". True when written or not wanted.
bool writeFailedPhoneContact(runtime::Long client, std::string_view result);

}  // namespace kantova::clients
