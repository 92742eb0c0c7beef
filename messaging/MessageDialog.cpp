/*
 * Lays out and runs a dialog with two tabs, one to check a verification code and one to send a
 * text through a web messaging service. Init() binds the controls to the members and prepares the
 * tab the mode asks for; a text supplied by the caller is sent through a posted Accepted event,
 * which TakeAccepted() handles like a press. The remaining methods are the steps of a request:
 * postMessaging() builds and posts it, and showVerificationError(), verified() and finishSend()
 * report how it went. The sent_ flag records a success.
 */
#include "messaging/MessageDialog.h"

#include <utility>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "messaging/web/WebAddresses.h"
#include "messaging/web/WebExchange.h"
#include "messaging/web/WebReply.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/WebPost.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::messaging {

namespace {

using runtime::ControlKind;

constexpr int kWidth = 260;

// The icon of the boxes that tell a success.
constexpr const char* kSuccessIcon = "~Aceptar.ico";

// A service may echo what it was sent, the token included; a text built from
// its reply is masked before the person or the caller sees it.
std::string withoutSecrets(const std::string& text) { return runtime::SecretMask::mask(text); }

runtime::ControlDescription label(std::string text) {
  return {.kind = ControlKind::String, .text = std::move(text)};
}

}  // namespace

// The controls of the send tab are gathered first because the title pair and the note are
// optional. The order of the two tabs matters, as Init() chooses the send tab by its position, and
// the use names must match those looked up in bindFields() and TakeAccepted().
runtime::WindowDescription messageDialogWindow(const DialogLook& look) {
  std::vector<runtime::ControlDescription> sendControls;
  if (look.titleEntry) {
    sendControls.push_back({.kind = ControlKind::Prompt, .use = "?PROMPT:TITULO", .text = "Título:"});
    sendControls.push_back({.kind = ControlKind::Entry, .use = "?LOC:TITULO", .picture = "@s100"});
  }
  sendControls.push_back({.kind = ControlKind::Text, .use = "?LOC:TEXTO", .picture = "@s280"});
  sendControls.push_back(
      {.kind = ControlKind::Button, .use = "?ENVIARTEXTO", .text = look.sendButton, .icon = look.sendIcon});
  // The first character is read without a null test, so the note must point to a text; an empty
  // one adds no label.
  if (*look.note != '\0') sendControls.push_back(label(look.note));
  return {
      .resourceKey = "KANTOVA$KANTOVA009",
      .name = look.windowName,
      .caption = look.caption,
      .procedure = look.procedure,
      .mdi = false,
      .at = {.width = kWidth, .height = 200},
      .controls = {
          {.kind = ControlKind::Image, .use = "?Image1", .text = look.picture},
          {.kind = ControlKind::Prompt, .use = "?PROMPT:TELEFONO", .text = look.addresseePrompt},
          {.kind = ControlKind::Entry, .use = "?LOC:TELEFONO", .picture = "@s50"},
          {.kind = ControlKind::Sheet,
           .use = "?SHEET1",
           .children = {{.kind = ControlKind::Tab,
                         .use = "?TABVERIF",
                         .text = "Verificación de N°.",
                         .children = {label("Le enviamos un código de verificación."),
                                      {.kind = ControlKind::Prompt, .use = "?PROMPT:CODIGO", .text = "Ingréselo aquí:"},
                                      {.kind = ControlKind::Entry, .use = "?LOC:CODIGO", .picture = "@n-7"},
                                      label(look.hint),
                                      {.kind = ControlKind::Button,
                                       .use = "?CONFIRMAR",
                                       .text = "Confirmar Código Recibido",
                                       .icon = "aceptar.ico"},
                                      {.kind = ControlKind::Button, .use = "?RENVIAR", .text = "Renviar Código"}}},
                        {.kind = ControlKind::Tab,
                         .use = "?TABENVIO",
                         .text = look.sendTab,
                         .children = std::move(sendControls)}}},
          {.kind = ControlKind::String, .use = "?LOC:ESTADO", .picture = "@s255"},
          {.kind = ControlKind::Panel, .use = "?Panel1"},
          {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Cancelar", .icon = "cancelar.ico"},
      }};
}

// Case and trailing blanks do not count: "envio  " gives Send. Any other text, the empty one
// included, gives Both.
DialogMode dialogModeOf(std::string_view mode) {
  const std::string m = runtime::upper(runtime::clip(mode));
  if (m == "VERIF") return DialogMode::Verify;
  if (m == "ENVIO") return DialogMode::Send;
  return DialogMode::Both;
}

WaitCursor::WaitCursor() { runtime::setBusyCursor(true); }
// Resetting the cursor in the destructor covers an early return or an exception as well.
WaitCursor::~WaitCursor() { runtime::setBusyCursor(false); }

MessageDialog::MessageDialog(const frame::FrameDescription& frame, DialogArguments arguments)
    : FrameWindowManager(frame), arguments_(std::move(arguments)) {
  // The dialog works on its own copy, cut to the field's size, so an edit of the number leaves the
  // caller's argument as it was.
  telefono_ = std::string(runtime::clipTo(arguments_.addressee, kAddresseeSize));
}

MessageDialog::Byte MessageDialog::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign) return level;
  // The bindings and the web set-up come before the mode is handled, because openSend() fills
  // bound members, displays them and starts a send.
  bindFields();
  data::WEB_POST_INIT();
  switch (mode()) {
    case DialogMode::Verify:
      window().control("?TABENVIO").setHidden(true);
      openVerification();
      break;
    case DialogMode::Send:
      window().control("?TABVERIF").setHidden(true);
      // The send tab is the second: with the first hidden it must be chosen.
      window().control("?SHEET1").setChoice(2);
      openSend();
      break;
    // Both tabs stay visible and nothing is started.
    case DialogMode::Both:
      break;
  }
  return level;
}

void MessageDialog::bindFields() {
  runtime::Window& w = window();
  runtime::bindControl(w, "?LOC:TELEFONO", runtime::bindText(telefono_));
  runtime::bindControl(w, "?LOC:TEXTO", runtime::bindText(texto_));
  runtime::bindControl(w, "?LOC:ESTADO", runtime::bindText(estado_));
  // The title entry exists only when the look asked for it, so its presence is tested before it is
  // bound.
  if (w.find("?LOC:TITULO") != nullptr) runtime::bindControl(w, "?LOC:TITULO", runtime::bindText(titulo_));
  // The code is a signed 16-bit number: a longer one is refused as typed.
  runtime::bindControl(
      w, "?LOC:CODIGO",
      runtime::bindFunctions([this] { return runtime::Value(static_cast<int>(codigo_)); },
                             [this](const runtime::Value& v) { codigo_ = static_cast<runtime::Short>(v.toLong()); },
                             [](const runtime::Value& v) { return v.wholeWithin(-32768, 32767); }));
}

// Without a text from the caller, the button is enabled and the person writes the message. With
// one, the fields are filled and the send starts by itself.
void MessageDialog::openSend() {
  runtime::Control& send = window().control("?ENVIARTEXTO");
  if (runtime::clip(arguments_.text).empty()) {
    send.setDisabled(false);
    return;
  }
  // The button is disabled so that a press cannot add a second send to the one posted below.
  send.setDisabled(true);
  texto_ = std::string(runtime::clipTo(arguments_.text, kTextSize));
  titulo_ = std::string(runtime::clipTo(arguments_.title, kTitleSize));
  window().display();
  window().post(runtime::EventCode::Accepted, send.number());
}

MessageDialog::Byte MessageDialog::TakeAccepted() {
  const int control = event().control;
  runtime::Window& w = window();
  if (control == w.control("?CONFIRMAR").number()) {
    // Outside Verify mode the press is taken as handled and does nothing; the send button below
    // follows the same rule for Send mode.
    if (mode() == DialogMode::Verify) confirm();
    return classlib::Level::Benign;
  }
  if (control == w.control("?RENVIAR").number()) {
    resend();
    return classlib::Level::Benign;
  }
  if (control == w.control("?ENVIARTEXTO").number()) {
    if (mode() == DialogMode::Send) sendText();
    return classlib::Level::Benign;
  }
  if (control == w.control("?CLOSE").number()) {
    w.close();
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

void MessageDialog::takeFields() { window().update(); }

// The display call puts the new text on the screen at once, so a status set just before a request
// can be seen while it runs.
void MessageDialog::setStatus(std::string text) {
  estado_ = std::move(text);
  window().display();
}

WebExchange MessageDialog::postMessaging(MessagingAction action, std::string_view value) {
  // The number is taken from the bound field at each call, so a correction typed between two tries
  // is used.
  const std::string phone = normalisePhone(telefono_);
  frame::Dbg_Log(phone);
  const std::string token(runtime::clip(frame::XPARAM.Get("Api_Token").toText()));
  const RequestBody body = messagingBody(currentInstallation(), token, action, phone, value);
  // The trace follows the encoding of the body: a UTF-8 body is traced as such, and any other is
  // not traced.
  const BodyTrace trace = body.encoding() == BodyEncoding::Utf8 ? BodyTrace::Utf8 : BodyTrace::None;
  return postForm(messagingApiAddress(), body, trace);
}

// The whole reply follows its description in the box, so the mask is applied to the joined text.
// The window stays open and another try is possible.
void MessageDialog::showVerificationError(const std::string& reply) {
  runtime::message(withoutSecrets("Ocurrio un error al verificar: " + replyValue(reply, "description") + "||" + reply),
                   "Error", runtime::MessageIcon::Exclamation);
}

void MessageDialog::verified() {
  runtime::message("Verificación Correcta", "Resultado", runtime::MessageIcon::Information, kSuccessIcon, "&Aceptar");
  sent_ = 1;
  window().close();
}

// The result text is written on success and on failure alike. Success sets sent_ and closes the
// window; failure closes it only when messages are switched off.
void MessageDialog::finishSend(const WebExchange& exchange) {
  const std::string description = replyValue(exchange.reply, "description");
  if (replySucceeded(exchange.reply)) {
    const std::string text = withoutSecrets("Mensaje Enviado Satisfactoriamente.||" + description);
    // The result pointer is optional: null means the caller takes no text.
    if (arguments_.result != nullptr) arguments_.result->assign(text);
    if (arguments_.showMessages != 0)
      runtime::message(text, "Resultado", runtime::MessageIcon::Information, kSuccessIcon, "&Aceptar");
    sent_ = 1;
    window().close();
    return;
  }
  const std::string text = withoutSecrets("Ocurrio un error al enviar: " + description + "||" + exchange.reply);
  if (arguments_.result != nullptr) arguments_.result->assign(text);
  // With messages off, the window closes without a box, and the caller learns of the failure from
  // the result text. With them on, the box is shown and the window stays open.
  if (arguments_.showMessages == 0) {
    window().close();
    return;
  }
  runtime::message(text, "Error", runtime::MessageIcon::Exclamation);
}

}  // namespace kantova::messaging
