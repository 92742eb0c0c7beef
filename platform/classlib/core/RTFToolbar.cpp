#include "platform/classlib/core/RTFToolbar.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/classlib/core/RTFControlClass.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

constexpr const char* kColours =
    "Black|#1|Maroon|#2|Green|#3|Olive|#4|Navy|#5|Purple|#6|Teal|#7|Gray|#8|Silver|#9|Red|#10|Lime|#11|Yellow|#12|"
    "Blue|#13|Fuchia|#14|Aqua|#15|White|#16|Automatic|#0";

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

// The toolbar's words in Spanish.
constexpr std::pair<std::string_view, std::string_view> kSpanish[] = {
    {"New", "Nuevo"},
    {"Open", "Abrir"},
    {"Save", "Guardar"},
    {"Print", "Imprimir el texto"},
    {"Find", "Buscar"},
    {"Find and Replace", "Buscar y reemplazar"},
    {"Cut", "Cortar"},
    {"Copy", "Copiar"},
    {"Paste", "Pegar"},
    {"Undo", "Deshacer"},
    {"Redo", "Rehacer"},
    {"Tab stops", "Tabulaciones"},
    {"Paragraph indents", "Sangrías del párrafo"},
    {"Left Alignment", "Alinear a la izquierda"},
    {"Center Alignment", "Centrar"},
    {"Right Alignment", "Alinear a la derecha"},
    {"Justify Alignment", "Justificar"},
    {"Bullets and numbering", "Viñetas y numeración"},
    {"Bullet style", "Estilo de viñeta"},
    {"Bullets", "Viñetas"},
    {"Arabic numbers", "Números arábigos"},
    {"Lower letters", "Letras minúsculas"},
    {"Upper letters", "Letras mayúsculas"},
    {"Lower Roman numbers", "Números romanos en minúscula"},
    {"Upper Roman numbers", "Números romanos en mayúscula"},
    {"Font name", "Fuente"},
    {"Font size", "Tamaño de la fuente"},
    {"Script", "Juego de caracteres"},
    {"Western", "Occidental"},
    {"Central European", "Centroeuropeo"},
    {"Cyrillic", "Cirílico"},
    {"Greek", "Griego"},
    {"Turkish", "Turco"},
    {"Baltic", "Báltico"},
    {"Bold", "Negrita"},
    {"Italic", "Cursiva"},
    {"Underline", "Subrayado"},
    {"Font color", "Color de la fuente"},
    {"Background color", "Color de resaltado"},
    {"Black", "Negro"},
    {"Maroon", "Granate"},
    {"Green", "Verde"},
    {"Olive", "Oliva"},
    {"Navy", "Azul marino"},
    {"Purple", "Púrpura"},
    {"Teal", "Verde azulado"},
    {"Gray", "Gris"},
    {"Silver", "Plateado"},
    {"Red", "Rojo"},
    {"Lime", "Lima"},
    {"Yellow", "Amarillo"},
    {"Blue", "Azul"},
    {"Fuchia", "Fucsia"},
    {"Aqua", "Aguamarina"},
    {"White", "Blanco"},
    {"Automatic", "Automático"},
};

std::string inSpanish(const std::string& text) {
  for (const auto& [english, spanish] : kSpanish)
    if (text == english) return std::string(spanish);
  return text;
}

// A list's items in Spanish: each shown item, never a value ("#1").
std::string itemsInSpanish(const std::string& from) {
  std::string out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t bar = from.find('|', at);
    const std::string item = from.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
    out += item.starts_with('#') ? item : inSpanish(item);
    if (bar == std::string::npos) return out;
    out += '|';
    at = bar + 1;
  }
}

void putInSpanish(ControlDescription& control) {
  control.text = inSpanish(control.text);
  control.tip = inSpanish(control.tip);
  if (control.kind == ControlKind::DropList) control.from = itemsInSpanish(control.from);
  for (ControlDescription& child : control.children) putInSpanish(child);
}

}  // namespace

runtime::ControlDescription rtfToolbarGroupInSpanish() {
  runtime::ControlDescription group = rtfToolbarGroup();
  putInSpanish(group);
  return group;
}

runtime::ControlDescription rtfToolbarGroup() {
  return {.kind = ControlKind::Group,
          .use = "?GCAB",
          .children = {
              tool("?RTFTOOLNEW", "New", "New.ico"), tool("?RTFTOOLOPEN", "Open", "Open.ico"),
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
              dropList("?RTFTOOLFONTBKCOLOR", "Background color", kColours)}};
}

void bindRtfToolbar(RTFControlClass& editor, runtime::Window& window) {
  for (const ToolControl& tool : kTools)
    if (const runtime::Control* control = window.find(tool.use)) editor.bind(control->number(), tool.function);
  // The lists show the look the text starts in until the person picks
  // another: Arial 10, the western characters, the automatic colours and
  // plain bullets (the first item of each, but the size's third).
  constexpr std::pair<const char*, int> kStartingRows[] = {
      {"?RTFTOOLFONTNAME", 1},  {"?RTFTOOLFONTSIZE", 3},    {"?RTFTOOLFONTSCRIPT", 1},
      {"?RTFTOOLFONTCOLOR", 17}, {"?RTFTOOLFONTBKCOLOR", 17}, {"?RTFTOOLBULLETSTYLE", 1}};
  for (const auto& [use, row] : kStartingRows)
    if (runtime::Control* list = window.find(use); list && list->choice() == 0 && row <= list->rowCount()) {
      list->setChoice(row);
      list->setContents(list->cell(row, 1));
    }
}

}  // namespace kantova::classlib
