#pragma once

#include <string>
#include <string_view>

#include "frame/window/FrameWindowManager.h"
#include "messaging/web/MessagingRequests.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
class FixedText;
}

namespace kantova::messaging {

struct WebExchange;

/// What tells the three message dialogs' windows apart; everything else of
/// their layout is common (messageDialogWindow).
struct DialogLook {
  const char* procedure;
  const char* windowName;  ///< "P208$WINDOW"
  const char* caption;
  const char* picture;
  const char* addresseePrompt;
  const char* hint;
  const char* sendTab;
  const char* sendButton;
  const char* sendIcon;
  const char* note = "";  ///< Under the text; "" for none.
  bool titleEntry = false;
};

/// The window of a message dialog: the addressee on top, the sheet `?SHEET1`
/// with the verification tab `?TABVERIF` (code `?LOC:CODIGO`, `?CONFIRMAR`,
/// `?RENVIAR`) and the send tab `?TABENVIO` (`?LOC:TITULO` when the look
/// asks, `?LOC:TEXTO`, `?ENVIARTEXTO`), the status line `?LOC:ESTADO`, a panel
/// and "Cancelar" `?CLOSE`.
runtime::WindowDescription messageDialogWindow(const DialogLook& look);

/// How a dialog was asked to work: its mode argument clipped and upper-cased
/// ("VERIF", "ENVIO"); any other shows both tabs and does nothing by itself.
enum class DialogMode { Verify, Send, Both };
DialogMode dialogModeOf(std::string_view mode);

/// The arguments every message dialog takes.
struct DialogArguments {
  std::string addressee;
  DialogMode mode = DialogMode::Both;
  runtime::Byte showMessages = 0;
  std::string title;
  std::string text;
  /// The caller's result text; written only by the outcome of a send.
  runtime::FixedText* result = nullptr;
};

/// The common part of the SMS, WhatsApp and notification dialogs: the window
/// fields, the modes, the buttons, the outcome of a send and the messages. A
/// member says how it verifies and how it sends.
class MessageDialog : public frame::FrameWindowManager {
public:
  MessageDialog(const frame::FrameDescription& frame, DialogArguments arguments);

  /// 1 once the addressee was verified or the text sent.
  Byte sent() const { return sent_; }

  Byte Init() override;
  Byte TakeAccepted() override;

protected:
  /// The automatic action of the verification mode, as the window opens.
  virtual void openVerification() = 0;
  virtual void confirm() = 0;
  virtual void resend() = 0;
  virtual void sendText() = 0;

  /// Takes what the person typed into the fields.
  void takeFields();
  void setStatus(std::string text);
  /// Posts a messaging API request for the addressee field, whose normalised
  /// phone goes to the trace first.
  WebExchange postMessaging(MessagingAction action, std::string_view value);
  /// "Ocurrio un error al verificar: " with the reply's description and text.
  void showVerificationError(const std::string& reply);
  /// The success of a verification: its message, then the dialog closes.
  void verified();
  /// The outcome of a send, stored in the caller's result, shown with show
  /// messages; success closes the dialog, and so does a failure not shown.
  void finishSend(const WebExchange& exchange);

  const DialogArguments& arguments() const { return arguments_; }
  DialogMode mode() const { return arguments_.mode; }

  std::string telefono_;
  runtime::Short codigo_ = 0;
  std::string texto_;
  std::string titulo_;
  std::string estado_;

private:
  void bindFields();
  void openSend();

  DialogArguments arguments_;
  Byte sent_ = 0;
};

/// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

/// The sizes of the window fields.
inline constexpr std::size_t kAddresseeSize = 50;
inline constexpr std::size_t kTextSize = 280;
inline constexpr std::size_t kTitleSize = 100;

}  // namespace kantova::messaging
