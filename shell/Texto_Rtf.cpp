#include "shell/Texto_Rtf.h"

#include <utility>

#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/RTFControlClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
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

constexpr const char* kColours =
    "Black|#1|Maroon|#2|Green|#3|Olive|#4|Navy|#5|Purple|#6|Teal|#7|Gray|#8|Silver|#9|Red|#10|Lime|#11|Yellow|#12|"
    "Blue|#13|Fuchia|#14|Aqua|#15|White|#16|Automatic|#0";

// The toolbar's controls and the function of the editor each is bound to,
// in window order.
struct ToolControl {
  const char* use;
  RTFControlClass::Function function;
};
constexpr ToolControl kTools[] = {
    {"?RTFTOOLNEW", RTFControlClass::New},
    {"?RTFTOOLOPEN", RTFControlClass::Open},
    {"?RTFTOOLSAVE", RTFControlClass::Save},
    {"?RTFTOOLPRINT", RTFControlClass::Print},
    {"?RTFTOOLFIND", RTFControlClass::Find},
    {"?RTFTOOLFINDANDREPLACE", RTFControlClass::FindAndReplace},
    {"?RTFTOOLCUT", RTFControlClass::Cut},
    {"?RTFTOOLCOPY", RTFControlClass::Copy},
    {"?RTFTOOLPASTE", RTFControlClass::Paste},
    {"?RTFTOOLUNDO", RTFControlClass::Undo},
    {"?RTFTOOLREDO", RTFControlClass::Redo},
    {"?RTFTOOLTABS", RTFControlClass::TabStops},
    {"?RTFTOOLPARA", RTFControlClass::ParagraphIndents},
    {"?RTFTOOLALIGNMENT", RTFControlClass::Alignment},
    {"?RTFTOOLBULLETS", RTFControlClass::Bullets},
    {"?RTFTOOLBULLETSTYLE", RTFControlClass::BulletStyle},
    {"?RTFTOOLFONTNAME", RTFControlClass::FontName},
    {"?RTFTOOLFONTSIZE", RTFControlClass::FontSize},
    {"?RTFTOOLFONTSCRIPT", RTFControlClass::FontScript},
    {"?RTFTOOLBOLD", RTFControlClass::Bold},
    {"?RTFTOOLITALIC", RTFControlClass::Italic},
    {"?RTFTOOLUNDERLINE", RTFControlClass::Underline},
    {"?RTFTOOLFONTCOLOR", RTFControlClass::FontColor},
    {"?RTFTOOLFONTBKCOLOR", RTFControlClass::BackColor},
    {"?SHOWFILENAME", RTFControlClass::ShowFileName},
    {"?SHOWLINENO", RTFControlClass::ShowLineNumber},
    {"?SHOWPOSINLINE", RTFControlClass::ShowPositionInLine},
    {"?SHOWDIRTY", RTFControlClass::ShowDirty},
};

ControlDescription tool(const char* use, const char* tip, const char* icon) {
  return {.kind = ControlKind::Button, .use = use, .tip = tip, .icon = icon};
}
ControlDescription dropList(const char* use, const char* tip, const char* from) {
  return {.kind = ControlKind::DropList, .use = use, .tip = tip, .from = from};
}
ControlDescription check(const char* use, const char* text) {
  return {.kind = ControlKind::Check, .use = use, .text = text, .tip = text};
}
ControlDescription radio(const char* text, const char* value) {
  return {.kind = ControlKind::Radio, .text = text, .tip = text, .value = value};
}
ControlDescription information(const char* use) {
  return {.kind = ControlKind::Panel, .children = {{.kind = ControlKind::String, .use = use}}};
}

runtime::WindowDescription makeWindow() {
  return {
      .resourceKey = "KANTOVA$KANTOVA013",
      .name = "P187$WINDOW",
      .caption = "Texto",
      .procedure = "Texto:Rtf",
      .at = {.width = 470, .height = 300},
      .controls = {
          {.kind = ControlKind::Group,
           .use = "?GCAB",
           .children =
               {tool("?RTFTOOLNEW", "New", "New.ico"), tool("?RTFTOOLOPEN", "Open", "Open.ico"),
                tool("?RTFTOOLSAVE", "Save", "Save.ico"), tool("?RTFTOOLPRINT", "Print", "Print.ico"),
                tool("?RTFTOOLFIND", "Find", "Find.ico"),
                tool("?RTFTOOLFINDANDREPLACE", "Find and Replace", "Replace.ico"),
                tool("?RTFTOOLCUT", "Cut", "Cut.ico"), tool("?RTFTOOLCOPY", "Copy", "Copy.ico"),
                tool("?RTFTOOLPASTE", "Paste", "Paste.ico"), tool("?RTFTOOLUNDO", "Undo", "Undo.ico"),
                tool("?RTFTOOLREDO", "Redo", "Redo.ico"), tool("?RTFTOOLTABS", "Tab stops", "Tabs.ico"),
                tool("?RTFTOOLPARA", "Paragraph indents", "Para.ico"),
                {.kind = ControlKind::Option,
                 .use = "?RTFTOOLALIGNMENT",
                 .children = {radio("Left Alignment", "1"), radio("Center Alignment", "2"),
                              radio("Right Alignment", "3"), radio("Justify Alignment", "4")}},
                check("?RTFTOOLBULLETS", "Bullets and numbering"),
                dropList("?RTFTOOLBULLETSTYLE", "Bullet style",
                         "Bullets|#1|Arabic numbers|#2|Lower letters|#3|Upper letters|#4|Lower Roman numbers|#5|"
                         "Upper Roman numbers|#6"),
                dropList("?RTFTOOLFONTNAME", "Font name", "Arial|Courier New|Times New Roman|Verdana|Tahoma"),
                dropList("?RTFTOOLFONTSIZE", "Font size", "8|9|10|11|12|14|16|18|20|22|24|26|28|36|48|72"),
                dropList("?RTFTOOLFONTSCRIPT", "Script",
                         "Western|#0|Central European|#238|Cyrillic|#204|Greek|#161|Turkish|#162|Baltic|#186"),
                check("?RTFTOOLBOLD", "Bold"), check("?RTFTOOLITALIC", "Italic"),
                check("?RTFTOOLUNDERLINE", "Underline"), dropList("?RTFTOOLFONTCOLOR", "Font color", kColours),
                dropList("?RTFTOOLFONTBKCOLOR", "Background color", kColours)}},
          {.kind = ControlKind::RichText, .use = "?LOC:TEXTO", .at = {.width = 460, .height = 200}},
          {.kind = ControlKind::Group,
           .use = "?INFOGROUP",
           .children = {information("?SHOWFILENAME"), information("?SHOWLINENO"), information("?SHOWPOSINLINE"),
                        information("?SHOWDIRTY")}},
          {.kind = ControlKind::Button, .use = "?OKBUTTON", .text = "&Aceptar", .icon = "Aceptar.ico"},
          {.kind = ControlKind::Button, .use = "?CANCELBUTTON", .text = "&Cancel", .icon = "Cancelar.ico"},
      }};
}

const frame::FrameDescription kFrame{
    .procedure = "Texto:Rtf",
    .window = &rtfTextWindow(),
    .kind = frame::FrameKind::Dialog,
};

class RtfDialog : public frame::FrameWindowManager {
public:
  explicit RtfDialog(std::string text) : FrameWindowManager(kFrame), text_(std::move(text)) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign) return level;
    runtime::Window& w = window();
    runtime::bindControl(w, "?LOC:TEXTO", runtime::bindText(text_));
    for (const ToolControl& tool : kTools) editor_.bind(w.control(tool.use).number(), tool.function);
    // The toolbar's lists look like the lists of the family.
    const int rowHeight = data::GLO.BROWSEALTOFILA.get() != 0 ? static_cast<int>(data::GLO.BROWSEALTOFILA.get())
                                                                : FrameWindowManager::kListRowHeight;
    for (runtime::Control* control : w.controls())
      if (control->kind() == ControlKind::DropList) {
        control->setRowHeight(rowHeight);
        control->setBackground(FrameWindowManager::kListBackground);
      }
    editor_.Init(w, w.control("?LOC:TEXTO").number(), kRtfTextWidth);
    editor_.SetContextMenuText("");
    AddItem(editor_);
    return level;
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    if (level != classlib::Level::Benign || !window().isOpen()) return level;
    if (event().control == window().control("?OKBUTTON").number()) {
      text_ = editor_.text();
      SetResponse(data::RequestCompleted);
    } else if (event().control == window().control("?CANCELBUTTON").number()) {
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
  static const runtime::WindowDescription description = makeWindow();
  return description;
}

std::string Texto_Rtf(std::string_view text) {
  const std::string given(runtime::clipTo(text, kRtfTextWidth));
  RtfDialog dialog(given);
  frame::runFrameProcedure(dialog);
  // Only "&Aceptar" gives the edit back: cancelling keeps the caller's text.
  return dialog.Response == data::RequestCompleted ? dialog.text() : given;
}

}  // namespace kantova::shell
