/*
 * Writes a follow-up row to CRM_CONTACTOS and supplies the messaging dialogs the client form
 * calls. writeFailedPhoneContact first checks whether such rows are wanted, then hands the text to
 * insertContact, which opens and closes a transaction of its own on each try. A failure travels
 * back as text, and a separate flag tells whether another try makes sense.
 */
#include "clients/form/ClientPhoneMessages.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "messaging/NOTIF_Envio.h"
#include "messaging/SMS_Envio.h"
#include "messaging/WhatsAppDialog.h"
#include "platform/data/dict/NumberDraw.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

constexpr runtime::Byte kMessageKind = 83;  // "S"
constexpr runtime::Short kOpenState = 2;
constexpr int kTries = 2;

// The eleven placeholders are filled by position in insertContact, so a column added here needs
// its value at the same place in that list.
constexpr const char* kInsert =
    "INSERT INTO CRM_CONTACTOS (Id_Contacto, Fecha, Hora, Id_Tipo_Contacto, Id_Motivo, Id_SubMotivo, Id_Objetivo, "
    "Tipo, Id_Cliente, Id_Cliente2, Descripcion, Flag, Id_Estado, Respuesta, Fecha_Cierre, Id_Usuario, Id_Sector, "
    "Codigo, Prioridad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 1, ?, '', NULL, 0, 0, '', 0)";

long long parameter(const char* name) { return frame::XPARAM.Get(name).toInt64(); }

// One try: the number and the row in one transaction. Empty when written,
// else the engine's text.
std::string insertContact(runtime::Long client, const std::string& description, bool& duplicate) {
  duplicate = false;
  // A transaction that did not open is not closed either, and duplicate stays false, so the caller
  // does not try again.
  if (data::TRANS_ABRIR() != 0) return "No se pudo iniciar la transacción.";
  const data::NumberDraw::Result drawn =
      data::NumberDraw::next("select isnull(max(id_contacto),0) from crm_contactos", "CRM_CONTACTOS", "Id_Contacto");
  std::string failure;
  if (!drawn.number) {
    // The four parameters are narrowed to Short before they are widened for binding, so the row
    // gets a value that Short can hold.
    failure = drawn.error;
  } else if (data::SQL.EXEC(kInsert,
                            {data::BoundValue(*drawn.number), data::BoundValue::date(runtime::today()),
                             data::BoundValue::time(runtime::clockNow()),
                             data::BoundValue(static_cast<long long>(static_cast<runtime::Short>(parameter("CRM_Tipo_Sms")))),
                             data::BoundValue(static_cast<long long>(static_cast<runtime::Short>(parameter("CRM_Mot_Sms")))),
                             data::BoundValue(static_cast<long long>(static_cast<runtime::Short>(parameter("CRM_SubMot_Sms")))),
                             data::BoundValue(static_cast<long long>(static_cast<runtime::Short>(parameter("CRM_Obj_Sms")))),
                             data::BoundValue(static_cast<long long>(kMessageKind)),
                             data::BoundValue(static_cast<long long>(client)), data::BoundValue(description),
                             data::BoundValue(static_cast<long long>(kOpenState))}) != 0) {
    failure = data::SQL.errorText();
    // The kind of error is known only from the engine's text, and the search is case-sensitive.
    duplicate = failure.find("PRIMARY") != std::string::npos || failure.find("duplicate") != std::string::npos ||
                failure.find("UNIQUE") != std::string::npos;
  }
  // Closing takes 0 after success and 1 after a failure. A failed close is reported only when
  // nothing failed earlier, so the first cause is kept.
  if (data::TRANS_CERRAR(failure.empty() ? 0 : 1) != 0 && failure.empty()) failure = "No se pudo confirmar la transacción.";
  return failure;
}

}  // namespace

ClientMessaging& ClientMessaging::current() {
  // Built on the first call and returned by reference, so a dialog replaced here stays replaced
  // for later callers.
  static ClientMessaging dialogs{messaging::SMS_Envio, messaging::WAPP_Envio, messaging::NOTIF_Envio};
  return dialogs;
}

bool writeFailedPhoneContact(runtime::Long client, std::string_view result) {
  if (parameter("CRM_Mot_Sms") == 0) return true;
  frame::Dbg_Log("inserto error de verificacion de telefonos ");
  const std::string description = "Error en la verificacion de telefonos." + std::string(result);
  std::string failure;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    bool duplicate = false;
    failure = insertContact(client, description, duplicate);
    if (failure.empty()) return true;
    // Only a number already taken is worth a new draw. If the second try also collides, the loop
    // ends and its text is the one shown.
    if (!duplicate) break;
  }
  runtime::message("No se pudo registrar el contacto de CRM.|" + failure, "Error", runtime::MessageIcon::Error);
  return false;
}

}  // namespace kantova::clients
