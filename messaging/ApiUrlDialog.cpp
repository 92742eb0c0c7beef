/*
 * Runs a dialog that makes one web request without waiting for a press. Init() prepares the window
 * and posts an Accepted event for the send button, TakeAccepted() turns that event into send(),
 * and send() posts the form, reads the reply, reports the outcome and closes. A derived class
 * supplies the JSON through json() and may add a step with beforePostInit(). Results leave through
 * the caller's text, held by reference, and through accepted_, which becomes 1 only on status
 * "200".
 */
#include "messaging/ApiUrlDialog.h"

#include "frame/services/XParamClass.h"
#include "messaging/MessageDialog.h"
#include "messaging/web/ApiUrlRequests.h"
#include "messaging/web/PairsReader.h"
#include "messaging/web/WebExchange.h"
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

// The error text is kept within the size of a reply reader's value.
constexpr std::size_t kErrorTextSize = 1000;

constexpr const char* kIcon = "Procesos_chico.ico";

}  // namespace

// The use names are the link to the code: Init() and TakeAccepted() look the controls up by these
// exact strings, so a rename must be made in both places.
runtime::WindowDescription apiUrlWindow(const ApiUrlLook& look) {
  return {.resourceKey = look.resourceKey,
          .name = look.windowName,
          .caption = look.caption,
          .procedure = look.procedure,
          .mdi = false,
          .at = {.width = 260, .height = 120},
          .controls = {
              {.kind = ControlKind::Image, .use = "?Image1", .text = look.picture},
              {.kind = ControlKind::Button, .use = "?ENVIAR", .text = "Enviar", .icon = kIcon},
              {.kind = ControlKind::String, .use = "?LOC:ESTADO", .picture = "@s255"},
              {.kind = ControlKind::Panel, .use = "?Panel1"},
              {.kind = ControlKind::Button, .use = "?CLOSE", .text = "Cancelar", .icon = "cancelar.ico"},
          }};
}

// The outcome is kept as a reference, so the caller's text must outlive the dialog.
ApiUrlDialog::ApiUrlDialog(const frame::FrameDescription& frame, ApiUrlRequest request, runtime::FixedText& outcome)
    : FrameWindowManager(frame), request_(request), outcome_(outcome) {}

ApiUrlDialog::Byte ApiUrlDialog::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != classlib::Level::Benign) return level;
  runtime::bindControl(window(), "?LOC:ESTADO", runtime::bindText(estado_));
  beforePostInit();
  data::WEB_POST_INIT();
  // The event takes the same path as a press of the button. It comes last because send() relies on
  // the status binding and the web set-up above.
  window().post(runtime::EventCode::Accepted, window().control("?ENVIAR").number());
  return level;
}

ApiUrlDialog::Byte ApiUrlDialog::TakeAccepted() {
  const int control = event().control;
  runtime::Window& w = window();
  if (control == w.control("?ENVIAR").number()) {
    send();
    return classlib::Level::Benign;
  }
  if (control == w.control("?CLOSE").number()) {
    w.close();
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

void ApiUrlDialog::send() {
  window().update();
  estado_ = "Enviando...";
  window().display();
  WebExchange exchange;
  {
    // The inner block takes the busy cursor away before a message box opens, and also if the post
    // throws. The exchange is declared outside it so that the reply is still there afterwards.
    WaitCursor wait;
    const std::string token(runtime::clip(frame::XPARAM.Get("Api_Token").toText()));
    const std::string address(runtime::clip(frame::XPARAM.Get("Api_Url").toText()));
    exchange = postForm(address, apiUrlBody(token, request_.action, json()), BodyTrace::Plain);
  }
  const std::string status(runtime::clip(readPairs(exchange.reply, "status")));
  const std::string message = readPairs(exchange.reply, "message");
  // A service may echo what it was sent, the token included: the texts built
  // from its reply are masked before the person or the caller sees them.
  if (status == "200") {
    const std::string text = runtime::SecretMask::mask(request_.success + message);
    outcome_.assign(text);
    runtime::message(text, "Resultado", runtime::MessageIcon::Information, "~Aceptar.ico", "&Aceptar");
    accepted_ = 1;
  } else {
    // Masking comes before the cut, since a token cut in half might no longer be recognised. The
    // status stands last and is lost first: with "||500" and the 18-character lead, a masked
    // message of over 977 characters pushes part of it out.
    const std::string text(
        runtime::clipTo(runtime::SecretMask::mask("Ocurrio un error: " + message + "||" + status), kErrorTextSize));
    outcome_.assign(text);
    runtime::message(text, "Error", runtime::MessageIcon::Exclamation);
  }
  // A refusal closes the window too, with accepted_ still 0.
  window().close();
}

}  // namespace kantova::messaging
