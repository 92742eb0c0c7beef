/*
 * Runs one dialog for two jobs: verifying a phone number by a PIN, and sending it a text.
 * WAPP_Envio builds the dialog from the caller's arguments, runs it to its end and answers with
 * sent(). In a verification, openVerification() triggers resend(), which draws a PIN and posts it,
 * and confirm() checks the typed code against pins_. sendText() leaves pins_ alone and hands the
 * service's exchange to finishSend().
 */
#include "messaging/WhatsAppDialog.h"

#include <string>
#include <utility>

#include "messaging/web/WebExchange.h"
#include "messaging/web/WebReply.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::messaging {

namespace {

const runtime::Lazy<runtime::WindowDescription> kWhatsAppDialogWindow{
    []() -> runtime::WindowDescription {
      return messageDialogWindow({
          .procedure = "WAPP_Envio",
          .windowName = "P194$WINDOW",
          .caption = "Enviar Mensaje vía WhatsApp",
          .picture = "Wapp.png",
          .addresseePrompt = "N° Teléfono Móvil:",
          .hint = "Si pasados 120 segundos no le llega el mensaje presione el botón reenviar.",
          .sendTab = "Mensaje a Enviar",
          .sendButton = "Enviar",
          .sendIcon = "Wapp-Enviar.ico",
      });
    }};

const runtime::Lazy<frame::FrameDescription> kWhatsAppDialogFrame{[]() -> frame::FrameDescription {
  // Calling get() here builds the window description while this one is being built, so the pointer
  // is set whichever of the two is asked for first.
  return frame::FrameDescription{
      .procedure = "WAPP_Envio",
      .window = &kWhatsAppDialogWindow.get(),
      .kind = frame::FrameKind::Dialog,
  };
}};

}  // namespace

WhatsAppDialog::WhatsAppDialog(const frame::FrameDescription& frame, DialogArguments arguments)
    : MessageDialog(frame, std::move(arguments)) {}

void WhatsAppDialog::openVerification() {
  window().post(runtime::EventCode::Accepted, window().control("?RENVIAR").number());
}

void WhatsAppDialog::resend() {
  takeFields();
  WaitCursor wait;
  setStatus("Enviando...");
  // The PIN is drawn before the request because the service has to deliver this very number; pins_
  // holds it for confirm(), and a 401 below takes the draw back.
  const runtime::Long pin = pins_.draw();
  const WebExchange exchange = postMessaging(MessagingAction::WhatsAppPin, std::to_string(pin));
  setStatus("Enviando Código...");
  const std::string status(runtime::clip(replyValue(exchange.reply, "status")));
  if (status == "401") {
    // The service still holds an earlier PIN for this number: that one stays.
    pins_.restore();
    runtime::message("Ocurrio un error al verificar: El número tiene verificaciones pendientes de envío.", "Error",
                     runtime::MessageIcon::Exclamation);
    return;
  }
  // The status is compared as clipped text, so whatever differs from "200", an empty status
  // included, ends here and the prompt to type the code is not shown.
  if (status != "200") {
    showVerificationError(exchange.reply);
    return;
  }
  setStatus("Ingresar Código Recibido");
}

void WhatsAppDialog::confirm() {
  takeFields();
  setStatus("Verificando...");
  if (pins_.confirms(codigo_)) {
    verified();
    return;
  }
  runtime::message("Ocurrio un error al verificar: Código Incorrecto", "Error", runtime::MessageIcon::Exclamation);
}

void WhatsAppDialog::sendText() {
  takeFields();
  WaitCursor wait;
  setStatus("Enviando...");
  finishSend(postMessaging(MessagingAction::WhatsAppText, runtime::clip(texto_)));
}

runtime::Byte WAPP_Envio(std::string_view phone, std::string_view mode, runtime::Byte showMessages,
                         std::string_view text, runtime::FixedText& result) {
  // Phone and text are copied into the dialog's arguments, but the result is passed by address:
  // the caller's buffer has to live until runFrameProcedure() returns.
  WhatsAppDialog dialog(kWhatsAppDialogFrame, {.addressee = std::string(phone),
                                 .mode = dialogModeOf(mode),
                                 .showMessages = showMessages,
                                 .text = std::string(text),
                                 .result = &result});
  frame::runFrameProcedure(dialog);
  return dialog.sent();
}

const runtime::WindowDescription& whatsAppWindow() { return kWhatsAppDialogWindow; }

}  // namespace kantova::messaging
