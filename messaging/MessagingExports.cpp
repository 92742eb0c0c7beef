/*
 * Puts the messaging procedures within reach of callers that know them only by an export name and
 * a list of strings. Each adapter picks its arguments by place, supplies a result buffer where the
 * procedure needs one, runs the procedure to its end and turns a numeric answer into text.
 * Registration also puts the windows in the catalogue, once per process, while the exports go into
 * whichever table is passed. Apart from this, a loader gives a database the parameter rows it
 * lacks.
 */
#include "messaging/MessagingExports.h"

#include <mutex>
#include <string>

#include "messaging/Cli_Mail_Bienvenida.h"
#include "messaging/Moddle_Alta.h"
#include "messaging/NOTIF_ActualizarApp.h"
#include "messaging/NOTIF_Envio.h"
#include "messaging/SMS_Envio.h"
#include "messaging/WebPageLaunchers.h"
#include "messaging/WhatsAppDialog.h"
#include "platform/db/Connection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::messaging {

namespace {

// The result text of a call by name, as long as the client form's.
constexpr std::size_t kResultSize = 500;

// The place is checked before it is read, so a call with two arguments can be asked for its fourth
// and yields an empty text.
std::string argument(const runtime::ExportArgs& args, std::size_t index) {
  return index < args.size() ? args[index] : std::string();
}

// A missing or empty argument and the exact text "0" give 0; anything else gives 1, so "1", "00"
// and "N" all count as set.
runtime::Byte flag(const runtime::ExportArgs& args, std::size_t index) {
  const std::string text = argument(args, index);
  return !text.empty() && text != "0" ? 1 : 0;
}

// The buffer lives only for this call: the outcome text written to it is dropped on return, and
// the caller gets just the number.
std::string smsExport(const runtime::ExportArgs& args) {
  runtime::FixedText result = runtime::FixedText::string(kResultSize);
  return std::to_string(SMS_Envio(argument(args, 0), argument(args, 1), flag(args, 2), argument(args, 3), result));
}

std::string whatsAppExport(const runtime::ExportArgs& args) {
  runtime::FixedText result = runtime::FixedText::string(kResultSize);
  return std::to_string(WAPP_Envio(argument(args, 0), argument(args, 1), flag(args, 2), argument(args, 3), result));
}

// Takes five arguments where the SMS and WhatsApp exports take four: the title is the fourth and
// the text moves to fifth place.
std::string notificationExport(const runtime::ExportArgs& args) {
  runtime::FixedText result = runtime::FixedText::string(kResultSize);
  return std::to_string(NOTIF_Envio(argument(args, 0), argument(args, 1), flag(args, 2), argument(args, 3),
                                    argument(args, 4), result));
}

std::string welcomeMailExport(const runtime::ExportArgs& args) {
  runtime::FixedText outcome = runtime::FixedText::string(kResultSize);
  return std::to_string(Cli_Mail_Bienvenida(argument(args, 0), outcome));
}

std::string moodleExport(const runtime::ExportArgs& args) {
  runtime::FixedText outcome = runtime::FixedText::string(kResultSize);
  return std::to_string(Moddle_Alta(argument(args, 0), argument(args, 1), outcome));
}

// The procedure has no answer, so the export returns an empty text, not "0" or "1".
std::string appSyncExport(const runtime::ExportArgs&) {
  NOTIF_ActualizarApp();
  return {};
}

struct DemoParameter {
  const char* name;
  const char* description;
};

constexpr DemoParameter kParameters[] = {
    {"Api_Token", "Token de la API de mensajería"},
    {"Notif_Token", "Token del servidor de notificaciones"},
    {"Api_Url", "Dirección del servicio de alta en cursos y correo de bienvenida"},
    {"Dir_Erp_Web", "Dirección del sitio web del sistema"},
};

}  // namespace

void registerMessagingExports(runtime::ExportTable& table) {
  // The flag is shared by all calls, so registering a second table, even from another thread, does
  // not add the windows twice; the exports below are still added to that table.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(smsWindow);
    runtime::WindowCatalog::add(whatsAppWindow);
    runtime::WindowCatalog::add(notificationWindow);
    runtime::WindowCatalog::add(welcomeMailWindow);
    runtime::WindowCatalog::add(moodleWindow);
    runtime::WindowCatalog::add(appSyncWindow);
  });
  table.add("SMS_ENVIO@FsbsbUcsbRsb", smsExport);
  table.add("WAPP_ENVIO@FsbsbUcsbRsb", whatsAppExport);
  table.add("NOTIF_ENVIO@FsbsbUcsbsbRsb", notificationExport);
  table.add("CLI_MAIL_BIENVENIDA@FsbRsb", welcomeMailExport);
  table.add("MODDLE_ALTA@FsbsbRsb", moodleExport);
  table.add("NOTIF:ACTUALIZARAPP@F", appSyncExport);
  registerWebPageExports(table);
}

void loadMessagingDemoData(db::Connection& connection) {
  for (const DemoParameter& parameter : kParameters) {
    auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                       {db::SqlValue::text(parameter.name)});
    // A row already there is left alone, so a value entered by the installation survives a second
    // run. If the count comes back without a value, the insert is still tried.
    if (found && *found != "0") continue;
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorString) "
        "VALUES (0, ?, 'Mensajeria', ?, 0, 'STRING', '')",
        {db::SqlValue::text(parameter.name), db::SqlValue::text(parameter.description)});
  }
}

}  // namespace kantova::messaging
