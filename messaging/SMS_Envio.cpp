/*
 * Verifies a phone by an SMS code or sends it a text, filling in the four steps MessageDialog
 * leaves open. Each step posts one request through postMessaging and goes by the reply. The code
 * is neither drawn nor kept here: confirm() passes on what was typed and the service decides. A
 * refused code request closes the dialog, whereas a refused check does not.
 */
#include "messaging/SMS_Envio.h"

#include <string>

#include "messaging/MessageDialog.h"
#include "messaging/web/WebExchange.h"
#include "messaging/web/WebReply.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::messaging {

namespace {

const runtime::Lazy<runtime::WindowDescription> kSMSEnvioWindow{[]() -> runtime::WindowDescription {
  // The title entry is left at its default of false, so this window has none and titulo_ plays no
  // part in the send.
  return messageDialogWindow({
      .procedure = "SMS_Envio",
      .windowName = "P208$WINDOW",
      .caption = "Enviar Mensaje vía SMS",
      .picture = "Sms.png",
      .addresseePrompt = "N° Teléfono Móvil:",
      .hint = "Si pasados 60 segundos no le llega el SMS presione el botón reenviar.",
      .sendTab = "Envio de Texto",
      .sendButton = "Enviar Texto",
      .sendIcon = "SMS-Enviar.ico",
      .note = "(si supera los 140 caracteres se divide en 2 SMS )",
  });
}};

const runtime::Lazy<frame::FrameDescription> kSMSEnvioFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "SMS_Envio",
      .window = &kSMSEnvioWindow.get(),
      .kind = frame::FrameKind::Dialog,
  };
}};

class SmsDialog : public MessageDialog {
public:
  using MessageDialog::MessageDialog;

protected:
  void openVerification() override;
  void confirm() override;
  void resend() override;
  void sendText() override;
};

// The phone as the caller gave it, without the wait cursor.
void SmsDialog::openVerification() {
  setStatus("Conectando...");
  const WebExchange exchange = postMessaging(MessagingAction::SmsCode, "");
  // Tested before the reply is read: on a non-zero result the dialog stays open and no message is
  // shown.
  if (exchange.result != 0) return;
  setStatus("Enviando Código...");
  if (!replySucceeded(exchange.reply)) {
    showVerificationError(exchange.reply);
    // With the request refused there is no code to wait for, so the dialog ends after the error.
    window().close();
    return;
  }
  setStatus("Ingresar Código Recibido");
}

void SmsDialog::confirm() {
  takeFields();
  WaitCursor wait;
  setStatus("Verificando...");
  // The code travels as the decimal text of a number: 4821 goes out as "4821", and the starting
  // value 0 as "0".
  const WebExchange exchange = postMessaging(MessagingAction::SmsCheck, std::to_string(codigo_));
  if (replySucceeded(exchange.reply)) {
    verified();
    return;
  }
  // There is no close here, so the person can correct the code or ask for another.
  showVerificationError(exchange.reply);
}

void SmsDialog::resend() {
  // Unlike the opening request, this one takes the fields first, so a phone corrected in the
  // window is the one used.
  takeFields();
  WaitCursor wait;
  const WebExchange exchange = postMessaging(MessagingAction::SmsCode, "");
  if (!replySucceeded(exchange.reply)) {
    showVerificationError(exchange.reply);
    window().close();
    return;
  }
  setStatus("Ingresar Código Recibido");
  // Goes back to the code field, ready for the new code to be typed.
  window().select(window().control("?LOC:CODIGO").number());
}

void SmsDialog::sendText() {
  takeFields();
  WaitCursor wait;
  setStatus("Enviando...");
  // The text goes out as one request whatever its length; nothing here divides it at 140
  // characters.
  finishSend(postMessaging(MessagingAction::SmsText, runtime::clip(texto_)));
}

}  // namespace

runtime::Byte SMS_Envio(std::string_view phone, std::string_view mode, runtime::Byte showMessages,
                        std::string_view text, runtime::FixedText& result) {
  SmsDialog dialog(kSMSEnvioFrame, {.addressee = std::string(phone),
                            .mode = dialogModeOf(mode),
                            .showMessages = showMessages,
                            .text = std::string(text),
                            .result = &result});
  frame::runFrameProcedure(dialog);
  return dialog.sent();
}

const runtime::WindowDescription& smsWindow() { return kSMSEnvioWindow; }

}  // namespace kantova::messaging
