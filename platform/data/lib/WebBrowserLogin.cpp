/*
 * Builds a small dialog from a fixed description and runs it until it is closed. Both texts are
 * clipped into local strings before the event loop starts, and the handler reads those copies by
 * reference. An accepted button either hands the address to openDocument or closes the window.
 */
#include "platform/data/lib/WebBrowserLogin.h"

#include <string>

#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data {

namespace {

using runtime::ControlKind;

const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$DATOS",
      .name = "P3$WEBBROWSER",
      .caption = "Navegador",
      .procedure = "WEBBROWSER:CONLOGIN",
      .at = {0, 0, 320, 60},
      .controls = {
          {.kind = ControlKind::Prompt, .text = "Dirección:"},
          {.kind = ControlKind::String,
           .use = "?Loc:Direccion",
           .at = {.width = 300, .height = 10}},
          {.kind = ControlKind::Button, .use = "?Abrir", .text = "&Abrir", .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar"},
      }};
}};

}  // namespace

const runtime::WindowDescription& webBrowserLoginWindow() { return kWindow; }

void showWebBrowserLogin(std::string_view address, std::string_view title) {
  runtime::Window window(kWindow);
  // A title that clips to nothing leaves the described caption, "Navegador", in place.
  const std::string caption(runtime::clip(title));
  if (!caption.empty()) window.setCaption(caption);
  const std::string target(runtime::clip(address));
  window.control("?Loc:Direccion").setContents(target);
  // Events carry control numbers, not names, so both buttons are resolved once before the loop.
  const int open = window.control("?Abrir").number();
  const int close = window.control("?Cerrar").number();
  window.run([&](const runtime::Event& event) {
    if (event.code != runtime::EventCode::Accepted) return;
    if (event.control == open) {
      // The window stays open whether or not the opener started, so the user can press the button
      // again or still read the address.
      const runtime::LaunchResult result = runtime::openDocument(target);
      if (!result.started)
        runtime::message("No se pudo abrir " + target + ": " + result.error, caption,
                         runtime::MessageIcon::Exclamation);
      return;
    }
    if (event.control == close) window.close();
  });
}

}  // namespace kantova::data
