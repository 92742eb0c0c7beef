/*
 * Sends a push notification with a title and a text, and leaves the verification of a phone to its
 * base, WhatsAppDialog. Only the send step is overridden: it takes the fields, builds the JSON,
 * posts it with the token to the notification server and hands the exchange to finishSend. The
 * exported function packs the arguments, runs the dialog and returns its sent flag.
 */
#include "messaging/NOTIF_Envio.h"

#include <string>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "messaging/WhatsAppDialog.h"
#include "messaging/web/WebAddresses.h"
#include "messaging/web/WebExchange.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"

namespace kantova::messaging {

namespace {

const runtime::Lazy<runtime::WindowDescription> kNOTIFEnvioWindow{
    []() -> runtime::WindowDescription {
      return messageDialogWindow({
          .procedure = "NOTIF_Envio",
          .windowName = "P222$WINDOW",
          .caption = "Enviar Mensaje vía Notificaciones",
          .picture = "Notif.png",
          .addresseePrompt = "Destinatario:",
          .hint = "Si pasados 120 segundos no le llega el mensaje presione el botón reenviar.",
          .sendTab = "Mensaje a Enviar",
          .sendButton = "Enviar",
          .sendIcon = "Notif-Enviar.ico",
          .titleEntry = true,
      });
    }};

const runtime::Lazy<frame::FrameDescription> kNOTIFEnvioFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "NOTIF_Envio",
      .window = &kNOTIFEnvioWindow.get(),
      .kind = frame::FrameKind::Dialog,
  };
}};

class NotificationDialog : public WhatsAppDialog {
public:
  using WhatsAppDialog::WhatsAppDialog;

protected:
  void sendText() override;
};

// The addressee is the client's number as typed: no phone normalisation.
void NotificationDialog::sendText() {
  // Must come first: telefono_, titulo_ and texto_, from which the body is built, hold what was
  // typed only after this call.
  takeFields();
  setStatus("Enviando...");
  // Lives to the end of the method, so it also covers finishSend and a message shown there.
  WaitCursor wait;
  const std::string addressee(runtime::clip(telefono_));
  const std::string json = notificationJson(currentInstallation(), addressee, runtime::clip(titulo_),
                                            runtime::clip(texto_));
  // Traced before the post, so the addressee is on record even if the request fails.
  frame::Dbg_Log(addressee);
  const std::string token(runtime::clip(frame::XPARAM.Get("Notif_Token").toText()));
  finishSend(postForm(completeScheme(notificationServerAddress()), notificationBody(token, json), BodyTrace::Utf8));
}

}  // namespace

runtime::Byte NOTIF_Envio(std::string_view addressee, std::string_view mode, runtime::Byte showMessages,
                          std::string_view title, std::string_view text, runtime::FixedText& result) {
  // The texts are copied, but result stays a pointer to the caller's buffer; it remains valid
  // because the dialog is a local that ends before this function returns.
  NotificationDialog dialog(kNOTIFEnvioFrame, {.addressee = std::string(addressee),
                                     .mode = dialogModeOf(mode),
                                     .showMessages = showMessages,
                                     .title = std::string(title),
                                     .text = std::string(text),
                                     .result = &result});
  frame::runFrameProcedure(dialog);
  // The flag starts at 0, so a window closed without sending or verifying answers 0.
  return dialog.sent();
}

const runtime::WindowDescription& notificationWindow() { return kNOTIFEnvioWindow; }

}  // namespace kantova::messaging
