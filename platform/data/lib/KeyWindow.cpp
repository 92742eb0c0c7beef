#include "platform/data/lib/KeyWindow.h"

#include <string>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// One mask character for each character typed, not for each byte.
std::string maskOf(std::string_view typed) {
  std::string mask;
  for (unsigned char c : typed)
    if ((c & 0xC0) != 0x80) mask += '*';
  return mask;
}

}  // namespace

const runtime::WindowDescription& keyWindowDescription() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$DATOS",
      .name = "P2$CLAVE",
      .caption = "Clave",
      .procedure = "CLAVE",
      .at = {0, 0, 200, 70},
      .controls = {
          {.kind = ControlKind::Prompt, .text = "Clave:"},
          {.kind = ControlKind::Entry, .use = "?Loc:Clave", .picture = "@s40"},
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar", .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cancel", .text = "&Cancelar"},
      }};
  return window;
}

runtime::Byte CLAVE(std::string_view caption, std::string_view expected) {
  runtime::Window window(keyWindowDescription());
  if (!runtime::clip(caption).empty()) window.setCaption(std::string(runtime::clip(caption)));
  // The entry is bound to nothing, so that no reset of the window can ever
  // show the key again: what the user types is taken out of the control as
  // soon as it is accepted, and the control keeps only its mask.
  runtime::Control& entry = window.control("?Loc:Clave");
  const int entryNumber = entry.number();
  const int ok = window.control("?OK").number();
  const int cancel = window.control("?Cancel").number();
  std::string typed;
  bool accepted = false;
  window.run([&](const runtime::Event& event) {
    if (event.code != runtime::EventCode::Accepted) return;
    if (event.control == entryNumber) {
      typed = window.control(entryNumber).contents();
      window.control(entryNumber).setContents(maskOf(runtime::clip(typed)));
      window.display(entryNumber);
      return;
    }
    if (event.control == ok) {
      accepted = true;
      window.close();
      return;
    }
    if (event.control == cancel) window.close();
  });
  const std::string_view wanted = runtime::clip(expected);
  const bool matches = accepted && !wanted.empty() && runtime::clip(typed) == wanted;
  return matches ? 0 : 1;
}

}  // namespace kantova::data
