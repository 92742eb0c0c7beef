#pragma once

#include <string_view>

#include "messaging/MessageDialog.h"
#include "messaging/PinVerification.h"

namespace kantova::messaging {

/// The WhatsApp dialog, "WAPP_Envio": its verification draws a PIN, has the
/// messaging API deliver it by WhatsApp and compares the typed code with it
/// here; its send posts the text by WhatsApp. The notification dialog
/// verifies the same way.
class WhatsAppDialog : public MessageDialog {
public:
  WhatsAppDialog(const frame::FrameDescription& frame, DialogArguments arguments);

protected:
  /// Presses the resend button, so the first PIN goes out as the window runs.
  void openVerification() override;
  void confirm() override;
  void resend() override;
  void sendText() override;

private:
  PinVerification pins_;
};

/// "WAPP_Envio" (export WAPP_ENVIO@FsbsbUcsbRsb): verifies a mobile phone by a
/// PIN sent by WhatsApp ("VERIF") or sends it a text by WhatsApp ("ENVIO").
/// Answers 1 when the phone was verified or the text sent; `result` receives
/// the outcome of a send, cut to its length.
runtime::Byte WAPP_Envio(std::string_view phone, std::string_view mode, runtime::Byte showMessages,
                         std::string_view text, runtime::FixedText& result);

/// The window "P194$WINDOW", for the window catalogue.
const runtime::WindowDescription& whatsAppWindow();

}  // namespace kantova::messaging
