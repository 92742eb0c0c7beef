/*
 * Refreshes the app dates of clients from the notification server in one unattended pass. Opening
 * the window posts a press of its own confirm button, so the work takes the same path as a click.
 * That path posts the form, reads the client numbers out of the reply, stamps them in the
 * database, tells the outcome and closes the window. Each stage reports through one string bound
 * to the status line.
 */
#include "messaging/NOTIF_ActualizarApp.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "messaging/AppClientsStamp.h"
#include "messaging/MessageDialog.h"
#include "messaging/web/DeviceSyncRequest.h"
#include "messaging/web/WebAddresses.h"
#include "messaging/web/WebExchange.h"
#include "messaging/web/WebReply.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/WebPost.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::messaging {

namespace {

using runtime::ControlKind;

// The status line's size; the raw reply it quotes is cut to it.
constexpr std::size_t kStatusSize = 300;
constexpr const char* kTitle = "Proceso Finalizado";

const runtime::Lazy<runtime::WindowDescription> kNOTIFActualizarAppWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA025",
          .name = "P1$WINDOW",
          .caption = "Actualizar Información de App Instaladas",
          .procedure = "NOTIF:ActualizarApp",
          .mdi = false,
          .at = {.width = 260, .height = 120},
          .controls = {
              {.kind = ControlKind::Image, .use = "?Image1", .text = "Notif.png"},
              {.kind = ControlKind::Button,
               .use = "?CONFIRMAR",
               .text = "Actualizar",
               .icon = "aceptar.ico"},
              {.kind = ControlKind::String, .use = "?LOC:ESTADO", .picture = "@s300"},
              {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Salir", .icon = "salir.ico"},
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kNOTIFActualizarAppFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "NOTIF:ActualizarApp",
          .window = &kNOTIFActualizarAppWindow.get(),
          .kind = frame::FrameKind::Dialog,
      };
    }};

class AppSync : public frame::FrameWindowManager {
public:
  AppSync() : FrameWindowManager(kNOTIFActualizarAppFrame) {}

  // The base class goes first; if its level is not Benign, that level is handed back at once and
  // nothing is bound or posted, so no update runs.
  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign) return level;
    runtime::bindControl(window(), "?LOC:ESTADO", runtime::bindText(estado_));
    data::WEB_POST_INIT();
    // Posted, not called, so the update does not run inside Init: the event comes back through
    // TakeAccepted as if the button had been pressed.
    window().post(runtime::EventCode::Accepted, window().control("?CONFIRMAR").number());
    return level;
  }

  // The two buttons are dealt with here and answer Benign; the base class gets every other
  // control.
  Byte TakeAccepted() override {
    const int control = event().control;
    if (control == window().control("?CONFIRMAR").number()) {
      update();
      return classlib::Level::Benign;
    }
    if (control == window().control("?CLOSE").number()) {
      window().close();
      return classlib::Level::Benign;
    }
    return FrameWindowManager::TakeAccepted();
  }

private:
  // Assigning the bound string is not enough: the window is displayed again so that the new text
  // shows while update() is still busy.
  void setStatus(std::string text) {
    estado_ = std::string(runtime::clipTo(text, kStatusSize));
    window().display();
  }

  void update();
  void stamp(const std::string& reply);

  std::string estado_;
};

void AppSync::update() {
  window().update();
  setStatus("Enviando Petición.");
  {
    // The inner block bounds the wait cursor, which ends before the window closes; the messages,
    // those of stamp() included, still appear within it.
    WaitCursor wait;
    const std::string token(runtime::clip(frame::XPARAM.Get("Notif_Token").toText()));
    const WebExchange exchange = postForm(notificationServerAddress(),
                                          deviceSyncBody(token, deviceSyncJson(currentInstallation())),
                                          BodyTrace::Utf8, kDeviceSyncReplySize);
    if (replySucceeded(exchange.reply)) {
      stamp(exchange.reply);
    } else {
      // The two texts differ in their accent on purpose: the status line has
      // always read so, and people search for the message by its words.
      const std::string pieces = runtime::SecretMask::mask(replyValue(exchange.reply, "message") + " || " +
                                                           std::string(runtime::clipTo(exchange.reply, kStatusSize)));
      // The joined text was masked as a whole, so both uses below show the same masked pieces. The
      // status line is cut once more with its prefix counted, so it can lose an end that the
      // message box still shows.
      setStatus("Ocurrio un error al pedir la actualización: " + pieces);
      runtime::message("Ocurrió un error al pedir la actualización: " + pieces, kTitle, runtime::MessageIcon::Error);
    }
  }
  // Reached after a success, a refused reply and a database error alike, since stamp() catches
  // DbError itself.
  window().close();
}

// Runs only for a reply that reported success, and tells its own outcome to the person; update()
// learns nothing back from it.
void AppSync::stamp(const std::string& reply) {
  setStatus("Información Descargada. Actualizando Base de Datos.");
  const SyncedClients clients = syncedClients(reply);
  // A skipped entry is only traced and does not stop the run: the valid numbers of the same reply
  // are still stamped.
  for (const std::string& skipped : clients.skipped)
    frame::Dbg_Log("NOTIF:ActualizarApp: se omite un número de cliente no válido: " + skipped);
  // The trace shows the update as support staff know it; the numbers are
  // digits only, and the statements run bind them.
  std::string numbers;
  // The comma goes before every number but the first, so 12, 7 and 30 give "12,7,30"; with no
  // numbers the text stays empty.
  for (const runtime::Long number : clients.numbers) numbers += (numbers.empty() ? "" : ",") + std::to_string(number);
  // Written before the database is touched, so the trace holds the list even when the update
  // fails.
  frame::Dbg_Log("UPDATE CLIENTES SET Fecha_App = GETDATE() WHERE Fecha_App IS NULL AND Id_Cliente IN (" + numbers +
                 ")");
  try {
    // The count changed can be lower than the count received, because a client whose date is
    // already set keeps it.
    const long long changed = stampAppClients(db::ThreadConnection::get(), clients.numbers);
    frame::Dbg_Log("NOTIF:ActualizarApp: " + std::to_string(clients.numbers.size()) + " clientes recibidos, " +
                   std::to_string(changed) + " actualizados");
  } catch (const db::DbError& error) {
    // The database's own wording goes to the trace alone; the person sees a fixed text.
    frame::Dbg_Log("NOTIF:ActualizarApp: " + std::string(error.what()));
    setStatus("Ocurrió al actualizar la base de datos.");
    runtime::message("Ocurrió al actualizar la base de datos.", kTitle, runtime::MessageIcon::Error);
    // Without this return the success status and message below would follow the error.
    return;
  }
  setStatus("Datos Actualizados Correctamente.");
  runtime::message("Datos Actualizados Correctamente.", kTitle, runtime::MessageIcon::Information, "~aceptar.ico",
                   "&Aceptar");
}

}  // namespace

void NOTIF_ActualizarApp() {
  AppSync window;
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& appSyncWindow() { return kNOTIFActualizarAppWindow; }

}  // namespace kantova::messaging
