/*
 * Lets a person edit a rich text in a dialog and returns either the edit or the starting text.
 * Texto_Rtf cuts the input, hands it to RtfDialog and runs it; Init ties the text control, the
 * toolbar and the editor together. On acceptance the editor's content is copied back and the
 * response is set, and the response decides which text is returned.
 */
#include "shell/Texto_Rtf.h"

#include <utility>

#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/RTFControlClass.h"
#include "platform/classlib/core/RTFToolbar.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::shell {

namespace {

using classlib::RTFControlClass;
using runtime::ControlDescription;
using runtime::ControlKind;

// The panel has no name of its own; code reaches the string inside it by the name given here.
ControlDescription information(const char* use) {
  return {.kind = ControlKind::Panel, .children = {{.kind = ControlKind::String, .use = use}}};
}

// Init and TakeAccepted look up "?LOC:TEXTO", "?OKBUTTON" and "?CANCELBUTTON" by these exact
// names, so a rename must be made in both places.
runtime::WindowDescription makeRtfTextWindow() {
  return {
      .resourceKey = "KANTOVA$KANTOVA013",
      .name = "P187$WINDOW",
      .caption = "Texto",
      .procedure = "Texto:Rtf",
      .at = {.width = 470, .height = 300},
      .controls = {
          classlib::rtfToolbarGroup(),
          {.kind = ControlKind::RichText, .use = "?LOC:TEXTO", .at = {.width = 460, .height = 200}},
          {.kind = ControlKind::Group,
           .use = "?INFOGROUP",
           .children = {information("?SHOWFILENAME"), information("?SHOWLINENO"), information("?SHOWPOSINLINE"),
                        information("?SHOWDIRTY")}},
          {.kind = ControlKind::Button, .use = "?OKBUTTON", .text = "&Aceptar", .icon = "Aceptar.ico"},
          {.kind = ControlKind::Button, .use = "?CANCELBUTTON", .text = "&Cancel", .icon = "Cancelar.ico"},
      }};
}

// No primary file is given: the dialog works on a text in memory and not on a record.
const runtime::Lazy<frame::FrameDescription> kFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Texto:Rtf",
      .window = &rtfTextWindow(),
      .kind = frame::FrameKind::Dialog,
  };
}};

// text_ holds the starting text until the person accepts; the edit in progress belongs to editor_.
class RtfDialog : public frame::FrameWindowManager {
public:
  explicit RtfDialog(std::string text) : FrameWindowManager(kFrame), text_(std::move(text)) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign) return level;
    runtime::Window& w = window();
    runtime::bindControl(w, "?LOC:TEXTO", runtime::bindText(text_));
    classlib::bindRtfToolbar(editor_, w);
    // The toolbar's lists look like the lists of the family.
    const int rowHeight = data::GLO.BROWSEALTOFILA.get() != 0 ? static_cast<int>(data::GLO.BROWSEALTOFILA.get())
                                                                : FrameWindowManager::kListRowHeight;
    // The window's own controls include no drop list, so the ones found here come from the toolbar
    // group. A configured row height of 12 gives 12; a height of 0 falls back to kListRowHeight.
    for (runtime::Control* control : w.controls())
      if (control->kind() == ControlKind::DropList) {
        control->setRowHeight(rowHeight);
        control->setBackground(FrameWindowManager::kListBackground);
      }
    // The editor is told its control by number and its limit of 20,000 characters, and is then
    // registered with the frame manager through AddItem.
    editor_.Init(w, w.control("?LOC:TEXTO").number(), kRtfTextWidth);
    editor_.SetContextMenuText("");
    AddItem(editor_);
    return level;
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    // The base class may have closed the window already, and the button lookups below need it
    // open.
    if (level != classlib::Level::Benign || !window().isOpen()) return level;
    if (event().control == window().control("?OKBUTTON").number()) {
      // The edit must be taken here, while the window is still open, because the caller reads
      // text_ after the run has ended.
      text_ = editor_.text();
      SetResponse(data::RequestCompleted);
    } else if (event().control == window().control("?CANCELBUTTON").number()) {
      // text_ is left untouched; the response alone tells the caller to ignore the edit.
      SetResponse(data::RequestCancelled);
    }
    return level;
  }

  const std::string& text() const { return text_; }

private:
  std::string text_;
  RTFControlClass editor_;
};

}  // namespace

const runtime::WindowDescription& rtfTextWindow() {
  static const runtime::WindowDescription description = makeRtfTextWindow();
  return description;
}

std::string Texto_Rtf(std::string_view text) {
  // This cut copy is also what cancelling returns, so a text of 20,005 characters comes back with
  // no more than 20,000 even when nothing was edited.
  const std::string given(runtime::clipTo(text, kRtfTextWidth));
  RtfDialog dialog(given);
  frame::runFrameProcedure(dialog);
  // Only "&Aceptar" gives the edit back: cancelling keeps the caller's text.
  return dialog.Response == data::RequestCompleted ? dialog.text() : given;
}

}  // namespace kantova::shell
