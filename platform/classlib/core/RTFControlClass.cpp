#include "platform/classlib/core/RTFControlClass.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/classlib/report/PageModel.h"
#include "platform/classlib/report/ReportFiles.h"
#include "platform/classlib/report/RtfText.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib {

namespace {

using runtime::ControlKind;
using runtime::EventCode;

constexpr const char* kColourTable =
    "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green128\\blue0;\\red128\\green128\\blue0;"
    "\\red0\\green0\\blue128;\\red128\\green0\\blue128;\\red0\\green128\\blue128;\\red128\\green128\\blue128;"
    "\\red192\\green192\\blue192;\\red255\\green0\\blue0;\\red0\\green255\\blue0;\\red255\\green255\\blue0;"
    "\\red0\\green0\\blue255;\\red255\\green0\\blue255;\\red0\\green255\\blue255;\\red255\\green255\\blue255;}";

// The paragraph words of the bullet styles 1 to 6: bullets, arabic numbers,
// lower and upper letters, lower and upper roman numbers.
constexpr const char* kBulletWords[] = {"\\pnlvlblt ",          "\\pnlvlbody\\pndec ",  "\\pnlvlbody\\pnlcltr ",
                                        "\\pnlvlbody\\pnucltr ", "\\pnlvlbody\\pnlcrm ", "\\pnlvlbody\\pnucrm "};
constexpr const char* kAlignmentWords[] = {"\\ql ", "\\qc ", "\\qr ", "\\qj "};

bool isRtf(std::string_view text) { return text.substr(0, 5) == "{\\rtf"; }

// A place of the shown text (from 0; each line's end takes one place, as
// the control counts them): its line and its place in the line, both from
// 1, and the look the text has there (the character before it, or the
// line's first at the start of a line).
struct ShownPlace {
  std::size_t line = 1;
  std::size_t inLine = 1;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

ShownPlace shownPlace(std::string_view document, std::size_t place) {
  const std::vector<RtfLine> lines = readRtf(document);
  ShownPlace at;
  std::size_t left = place;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::size_t length = 0;
    for (const RtfRun& run : lines[l].runs) length += runtime::textLength(run.text);
    if (left > length && l + 1 < lines.size()) {
      left -= length + 1;
      continue;
    }
    left = std::min(left, length);
    at.line = l + 1;
    at.inLine = left + 1;
    const std::size_t wanted = left == 0 ? 0 : left - 1;
    std::size_t seen = 0;
    for (const RtfRun& run : lines[l].runs) {
      const std::size_t size = runtime::textLength(run.text);
      if (size == 0) continue;
      if (wanted < seen + size) {
        at.bold = run.bold;
        at.italic = run.italic;
        at.underline = run.underline;
        break;
      }
      seen += size;
    }
    break;
  }
  return at;
}

// A plain text as RTF: the three special characters escaped, line breaks as
// paragraph ends.
std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\par\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

// Where the words of a document's header end: after "{\rtf1" and the control
// words that follow it directly.
std::size_t headerEnd(std::string_view text) {
  std::size_t i = 1;
  while (i < text.size() && text[i] == '\\') {
    ++i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-')) ++i;
  }
  return i;
}

// The end (one past the closing brace) of the group that opens at `open`.
std::size_t groupEnd(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
      continue;
    }
    if (text[i] == '{') ++depth;
    if (text[i] == '}' && --depth == 0) return i + 1;
  }
  return text.size();
}

// Where in a document's markup the visible character `visible` (from 0)
// begins, as an editor counts them: a paragraph or line end, a tab, an
// escaped or written-out character and a letter of the text (a UTF-8
// sequence) count one each; the tables and the "\*" destinations count
// nothing. One past the last character is the closing brace of the document.
std::size_t markupAt(std::string_view text, std::size_t visible) {
  std::size_t seen = 0;
  std::vector<bool> hidden{false};  // per group: its text is not shown
  std::size_t skip = 0;             // replacement characters left after a \uN
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const bool shows = !hidden.back();
    if (c == '{') {
      // A table or a destination hides its group.
      std::string_view word;
      std::size_t j = i + 1;
      if (j < text.size() && text[j] == '\\') {
        std::size_t k = j + 1;
        while (k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) ++k;
        word = text.substr(j + 1, k - j - 1);
        if (word.empty() && k < text.size() && text[k] == '*') word = "*";
      }
      const bool destination = word == "*" || word == "fonttbl" || word == "colortbl" || word == "stylesheet" ||
                               word == "info" || word == "pict" || word == "header" || word == "footer";
      hidden.push_back(hidden.back() || destination);
      ++i;
      continue;
    }
    if (c == '}') {
      if (hidden.size() > 1) hidden.pop_back();
      if (hidden.size() == 1 && seen <= visible) return i;  // the document's end
      ++i;
      continue;
    }
    if (c == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (!std::isalpha(static_cast<unsigned char>(next))) {
        // An escaped character, or \'hh written out.
        const std::size_t length = next == '\'' ? 4 : 2;
        const bool character = next == '\\' || next == '{' || next == '}' || next == '\'' || next == '~';
        if (shows && character) {
          if (skip > 0) {
            --skip;
          } else {
            if (seen == visible) return i;
            ++seen;
          }
        }
        i += length;
        continue;
      }
      std::size_t k = i + 1;
      while (k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) ++k;
      const std::string_view word = text.substr(i + 1, k - i - 1);
      std::size_t end = k;
      if (end < text.size() && (text[end] == '-' || std::isdigit(static_cast<unsigned char>(text[end])))) ++end;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      if (end < text.size() && text[end] == ' ') ++end;
      if (shows && (word == "par" || word == "line" || word == "tab" || word == "u")) {
        if (seen == visible) return i;
        ++seen;
        if (word == "u") skip = 1;
      }
      i = end;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (shows) {
      if (skip > 0) {
        --skip;
      } else {
        if (seen == visible) return i;
        ++seen;
      }
    }
    // The rest of a UTF-8 sequence belongs to the same character.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.size();
}

// How many groups are open before `at`.
int depthAt(std::string_view text, std::size_t at) {
  int depth = 0;
  for (std::size_t i = 0; i < at && i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
      continue;
    }
    depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
  }
  return depth;
}

struct FontEntry {
  int number = 0;
  int charset = 0;
  std::string name;
};

const std::regex& fontPattern() {
  static const std::regex pattern(R"(\{\\f(\d+)(?:\\fcharset(\d+))?\s*([^;{}]*);\})");
  return pattern;
}

std::string fontText(const FontEntry& font) {
  return "{\\f" + std::to_string(font.number) + "\\fcharset" + std::to_string(font.charset) + " " + font.name + ";}";
}

// A small dialog of the editor: one entry per prompt and "&Aceptar" and
// "&Cancelar"; the texts typed, or nothing when cancelled.
std::optional<std::vector<std::string>> askValues(const std::string& caption,
                                                  const std::vector<std::string>& prompts) {
  runtime::WindowDescription description{.caption = caption, .procedure = "RTFControlClass:" + caption,
                                         .at = {.width = 220, .height = 30 + 16 * static_cast<int>(prompts.size())}};
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    description.controls.push_back({.kind = ControlKind::Prompt, .text = prompts[i]});
    description.controls.push_back(
        {.kind = ControlKind::Entry, .use = "?VALOR" + std::to_string(i + 1), .picture = "@s100"});
  }
  description.controls.push_back(
      {.kind = ControlKind::Button, .use = "?ACEPTAR", .text = "&Aceptar", .defaultButton = true});
  description.controls.push_back({.kind = ControlKind::Button, .use = "?CANCELAR", .text = "&Cancelar"});
  runtime::Window window(description);
  std::optional<std::vector<std::string>> values;
  const int accept = window.control("?ACEPTAR").number();
  const int cancel = window.control("?CANCELAR").number();
  window.run([&](const runtime::Event& event) {
    if (event.code != EventCode::Accepted) return;
    if (event.control == accept) {
      window.update();
      std::vector<std::string> typed;
      for (std::size_t i = 0; i < prompts.size(); ++i)
        typed.emplace_back(runtime::clip(window.control("?VALOR" + std::to_string(i + 1)).contents()));
      values = std::move(typed);
      window.close();
    } else if (event.control == cancel) {
      window.close();
    }
  });
  return values;
}

}  // namespace

const char* RTFControlClass::colourTable() { return kColourTable; }

void RTFControlClass::Init(runtime::Window& window, int control, std::size_t maxLength, std::string_view fileName) {
  window_ = &window;
  control_ = control;
  maxLength_ = maxLength;
  fileName_ = std::string(fileName);
  window.control(control).alert(runtime::keys::MouseRight);
  looks_.clear();
  for (const auto& [bound, function] : bound_)
    if (function == Bold || function == Italic || function == Underline)
      if (const runtime::Control* check = window.find(bound)) looks_[bound] = check->contents();
  last_ = text();
  const std::string cut(runtime::clipTo(last_, maxLength_));
  if (cut != last_) change(cut);
  undo_.clear();
  redo_.clear();
  dirty_ = false;
  showInformation();
}

void RTFControlClass::Kill() {
  bound_.clear();
  looks_.clear();
  undo_.clear();
  redo_.clear();
  window_ = nullptr;
}

void RTFControlClass::bind(int control, Function function) { bound_[control] = function; }

std::string RTFControlClass::text() {
  if (!window_) return last_;
  runtime::Control& editor = window_->control(control_);
  if (!editor.binding()) return editor.contents();
  window_->update(control_);
  return editor.binding()->get().toText();
}

void RTFControlClass::setText(std::string_view text) {
  takeTyped();
  change(std::string(text));
  caretAtEnd_ = true;
  shownCaret_ = 0;
  showInformation();
}

void RTFControlClass::followCaret() {
  runtime::Control* editor = window_ ? window_->find(control_) : nullptr;
  if (!editor) return;
  takeTyped();
  const std::size_t place = static_cast<std::size_t>(std::max(editor->selStart(), 1));
  shownCaret_ = place;
  caret_ = isRtf(last_) ? markupAt(rtfDocument(), place - 1)
                        : std::string(runtime::substring(last_, 1, place - 1)).size();
  caretAtEnd_ = false;
  // The look checks show the look at the caret: what is typed there takes it.
  const ShownPlace at = shownPlace(last_, place - 1);
  for (const auto& [control, function] : bound_) {
    if (function != Bold && function != Italic && function != Underline) continue;
    runtime::Control* check = window_->find(control);
    if (!check) continue;
    // A click the window has not taken yet keeps the check as clicked.
    if (const auto seen = looks_.find(control); seen != looks_.end() && seen->second != check->contents()) continue;
    const bool on = function == Bold ? at.bold : function == Italic ? at.italic : at.underline;
    const std::string value = on ? "1" : "0";
    if (check->binding()) check->binding()->set(runtime::Value(value));
    check->setContents(value);
    looks_[control] = value;
  }
  showInformation();
}

void RTFControlClass::takeTyped() {
  std::string now = text();
  if (now == last_) return;
  undo_.push_back(last_);
  redo_.clear();
  last_ = std::move(now);
  dirty_ = true;
  caretAtEnd_ = true;
}

// Every change the editor makes goes through here, so that it can be undone.
void RTFControlClass::change(std::string text) {
  text = std::string(runtime::clipTo(text, maxLength_));
  undo_.push_back(last_);
  redo_.clear();
  last_ = text;
  dirty_ = true;
  if (!window_) return;
  runtime::Control& editor = window_->control(control_);
  if (editor.binding())
    editor.binding()->set(runtime::Value(text));
  editor.setContents(text);
}

std::size_t RTFControlClass::lineNumber() {
  if (shownCaret_ != 0) return shownPlace(last_, shownCaret_ - 1).line;
  const std::size_t caret = caretAtEnd_ ? last_.size() : std::min(caret_, last_.size());
  return 1 + static_cast<std::size_t>(std::count(last_.begin(), last_.begin() + static_cast<long>(caret), '\n'));
}

std::size_t RTFControlClass::positionInLine() {
  if (shownCaret_ != 0) return shownPlace(last_, shownCaret_ - 1).inLine;
  const std::size_t caret = caretAtEnd_ ? last_.size() : std::min(caret_, last_.size());
  const std::size_t lineStart = last_.rfind('\n', caret == 0 ? 0 : caret - 1);
  const std::size_t from = lineStart == std::string::npos || caret == 0 ? 0 : lineStart + 1;
  return 1 + runtime::textLength(std::string_view(last_).substr(from, caret - from));
}

void RTFControlClass::showInformation() {
  if (!window_) return;
  for (const auto& [control, function] : bound_) {
    runtime::Control* shown = window_->find(control);
    if (!shown) continue;
    switch (function) {
      case ShowFileName: shown->setText(fileName_); break;
      case ShowLineNumber: shown->setText(std::to_string(lineNumber())); break;
      case ShowPositionInLine: shown->setText(std::to_string(positionInLine())); break;
      case ShowDirty: shown->setText(dirty_ ? "*" : ""); break;
      default: break;
    }
  }
}

std::string RTFControlClass::controlValue(int control) {
  runtime::Control& shown = window_->control(control);
  switch (shown.kind()) {
    case ControlKind::DropList:
    case ControlKind::List:
    case ControlKind::Combo:
    case ControlKind::DropCombo:
      if (shown.rows() && shown.choice() >= 1) return shown.rows()->field(shown.choice(), shown.valueField()).toText();
      return shown.contents();
    case ControlKind::Option: return std::to_string(shown.choice());
    default: return shown.contents();
  }
}

// The document as RTF: a plain text is made one, with a font table and the
// colour lists' table, keeping the caret at the end.
std::string RTFControlClass::rtfDocument() {
  if (isRtf(last_)) {
    if (last_.find("{\\colortbl") != std::string::npos) return last_;
    std::string text = last_;
    const std::size_t fonts = text.find("{\\fonttbl");
    const std::size_t at = fonts != std::string::npos ? groupEnd(text, fonts) : headerEnd(text);
    text.insert(at, kColourTable);
    return text;
  }
  caretAtEnd_ = true;
  return std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}}") + kColourTable + "\n" +
         escaped(last_) + "}";
}

void RTFControlClass::insertAtCaret(std::string_view markup) { change(withMarkup(rtfDocument(), markup)); }

// The document with markup inserted at the caret.
std::string RTFControlClass::withMarkup(std::string text, std::string_view markup) {
  std::size_t at = text.size();
  if (caretAtEnd_) {
    const std::size_t close = text.rfind('}');
    if (close != std::string::npos) at = close;
  } else {
    at = std::min(caret_, text.size());
    caret_ = at + markup.size();
  }
  text.insert(at, markup);
  return text;
}

// A formatting word applies to the text the person selected in the editor,
// which it then encloses in a group of its own; without a selection, to the
// text typed next at the caret.
void RTFControlClass::formatWord(std::string_view word) {
  runtime::Control* editor = window_ ? window_->find(control_) : nullptr;
  if (!editor || editor->selEnd() < editor->selStart()) {
    insertAtCaret(word);
    return;
  }
  std::string text = rtfDocument();
  const std::size_t from = markupAt(text, static_cast<std::size_t>(editor->selStart() - 1));
  const std::size_t to = markupAt(text, static_cast<std::size_t>(editor->selEnd()));
  // A selection across a group's edge would change the group: the word goes
  // to the caret then.
  if (to <= from || depthAt(text, from) != depthAt(text, to)) {
    insertAtCaret(word);
    return;
  }
  text.insert(to, "}");
  text.insert(from, "{" + std::string(word));
  const int start = editor->selStart();
  const int end = editor->selEnd();
  change(std::move(text));
  // The text stays selected, for the next word.
  editor->setSelection(start, end);
}

// The number of a font in the document's font table, added to it when
// missing.
int RTFControlClass::fontNumber(std::string& text, std::string_view name, int charset) {
  std::size_t table = text.find("{\\fonttbl");
  if (table == std::string::npos) {
    text.insert(headerEnd(text), "{\\fonttbl}");
    table = text.find("{\\fonttbl");
  }
  const std::size_t end = groupEnd(text, table);
  const std::string fonts = text.substr(table, end - table);
  int highest = -1;
  for (auto it = std::sregex_iterator(fonts.begin(), fonts.end(), fontPattern()); it != std::sregex_iterator(); ++it) {
    const int number = std::stoi((*it)[1].str());
    if (runtime::equalTextNoCase(runtime::trim((*it)[3].str()), name)) return number;
    highest = std::max(highest, number);
  }
  const FontEntry added{highest + 1, charset, std::string(name)};
  text.insert(end - 1, fontText(added));
  return added.number;
}

// The character set belongs to the font: the current font's entry is
// written again with it.
void RTFControlClass::setFontCharset(int charset) {
  std::string text = rtfDocument();
  const std::size_t table = text.find("{\\fonttbl");
  if (table == std::string::npos) return;
  const std::size_t end = groupEnd(text, table);
  std::string fonts = text.substr(table, end - table);
  std::smatch found;
  std::string rebuilt;
  auto from = fonts.cbegin();
  bool changed = false;
  while (std::regex_search(from, fonts.cend(), found, fontPattern())) {
    rebuilt.append(from, found[0].first);
    FontEntry entry{std::stoi(found[1].str()), found[2].matched ? std::stoi(found[2].str()) : 0,
                    std::string(runtime::trim(found[3].str()))};
    if (entry.number == currentFont_) {
      entry.charset = charset;
      changed = true;
    }
    rebuilt += fontText(entry);
    from = found[0].second;
  }
  rebuilt.append(from, fonts.cend());
  if (!changed) return;
  text.replace(table, end - table, rebuilt);
  change(std::move(text));
}

void RTFControlClass::openFile() {
  const std::optional<std::string> path = runtime::fileDialog(
      {.title = "Abrir", .filter = "Texto enriquecido (*.rtf)|*.rtf|Texto (*.txt)|*.txt|Todos los archivos|*.*"});
  if (!path) return;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    runtime::message("No se pudo abrir el archivo " + *path + ".", "Error", runtime::MessageIcon::Error);
    return;
  }
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  change(std::move(content));
  fileName_ = *path;
  dirty_ = false;
  caretAtEnd_ = true;
}

void RTFControlClass::saveFile() {
  std::string path = fileName_;
  if (path.empty()) {
    const std::optional<std::string> chosen = runtime::fileDialog(
        {.title = "Guardar", .filter = "Texto enriquecido (*.rtf)|*.rtf|Todos los archivos|*.*", .save = true});
    if (!chosen) return;
    path = *chosen;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << last_;
  out.close();
  if (!out) {
    runtime::message("No se pudo guardar el archivo " + path + ".", "Error", runtime::MessageIcon::Error);
    return;
  }
  fileName_ = path;
  dirty_ = false;
}

// The document's text, one printed line per line, on as many pages as it
// takes.
void RTFControlClass::print() {
  constexpr double kTop = 20;
  constexpr double kLine = 5;
  constexpr double kBottom = 277;
  std::vector<PageModel> pages(1);
  double y = kTop;
  std::istringstream lines(rtfPlainText(last_));
  for (std::string line; std::getline(lines, line);) {
    if (y > kBottom) {
      pages.emplace_back();
      y = kTop;
    }
    pages.back().texts.push_back({.xMm = 20, .yMm = y, .text = line, .points = 10});
    y += kLine;
  }
  // The "PDF" printer writes the text into a file the person is told of.
  const PrintedPages printed = printPages(pages, "Texto");
  if (!printed.failure.empty())
    runtime::message("No se pudo imprimir el texto.|" + printed.failure, "Error", runtime::MessageIcon::Error);
  else if (!printed.file.empty())
    tellFileWritten(printed.file, "El texto se guardó en un archivo.");
}

// Finds the text asked for from the caret on; the caret moves to it. With
// a replacement, every appearance is replaced and the count is told.
void RTFControlClass::find(bool replace) {
  const auto values =
      replace ? askValues("Buscar y Reemplazar", {"Buscar:", "Reemplazar por:"}) : askValues("Buscar", {"Buscar:"});
  if (!values || (*values)[0].empty()) return;
  const std::string& wanted = (*values)[0];
  if (replace) {
    std::string text = last_;
    std::size_t count = 0;
    for (std::size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at)) {
      text.replace(at, wanted.size(), (*values)[1]);
      at += (*values)[1].size();
      ++count;
    }
    if (count > 0) change(std::move(text));
    runtime::message("Se reemplazaron " + std::to_string(count) + " apariciones.", "Buscar y Reemplazar",
                     runtime::MessageIcon::Information);
    return;
  }
  const std::size_t from = caretAtEnd_ ? 0 : std::min(caret_ + 1, last_.size());
  const std::size_t at = last_.find(wanted, from);
  if (at == std::string::npos) {
    runtime::message("No se encontró \"" + wanted + "\".", "Buscar", runtime::MessageIcon::Information);
    return;
  }
  caret_ = at;
  caretAtEnd_ = false;
}

void RTFControlClass::askTabStop() {
  const auto values = askValues("Tabulaciones", {"Posición (twips):"});
  if (!values) return;
  const long position = runtime::Value((*values)[0]).toLong();
  if (position > 0) formatWord("\\tx" + std::to_string(position) + " ");
}

void RTFControlClass::askIndents() {
  const auto values = askValues("Sangrías", {"Izquierda (twips):", "Derecha (twips):", "Primera línea (twips):"});
  if (!values) return;
  const auto number = [&](std::size_t i) { return std::to_string(runtime::Value((*values)[i]).toLong()); };
  formatWord("\\li" + number(0) + "\\ri" + number(1) + "\\fi" + number(2) + " ");
}

void RTFControlClass::perform(Function function, int control) {
  takeTyped();
  const auto value = [&] { return control != 0 ? controlValue(control) : std::string(); };
  const auto on = [&] { return value() == "1"; };
  if (control != 0 && (function == Bold || function == Italic || function == Underline)) looks_[control] = value();
  switch (function) {
    case New:
      change(std::string());
      fileName_.clear();
      dirty_ = false;
      caretAtEnd_ = true;
      break;
    case Open: openFile(); break;
    case Save: saveFile(); break;
    case Print: print(); break;
    case Find: find(false); break;
    case FindAndReplace: find(true); break;
    case Cut:
      runtime::setClipboard(last_);
      change(std::string());
      caretAtEnd_ = true;
      break;
    case Copy: runtime::setClipboard(last_); break;
    case Paste: {
      const std::string pasted = runtime::clipboard();
      if (pasted.empty()) break;
      if (isRtf(last_)) {
        insertAtCaret(escaped(pasted));
      } else {
        std::string text = last_;
        text.insert(caretAtEnd_ ? text.size() : std::min(caret_, text.size()), pasted);
        change(std::move(text));
      }
      break;
    }
    case Undo:
    case Redo: {
      std::vector<std::string>& from = function == Undo ? undo_ : redo_;
      std::vector<std::string>& to = function == Undo ? redo_ : undo_;
      if (from.empty()) break;
      to.push_back(last_);
      last_ = from.back();
      from.pop_back();
      dirty_ = true;
      caretAtEnd_ = true;
      runtime::Control& editor = window_->control(control_);
      if (editor.binding()) editor.binding()->set(runtime::Value(last_));
      editor.setContents(last_);
      break;
    }
    case TabStops: askTabStop(); break;
    case ParagraphIndents: askIndents(); break;
    case Alignment: {
      const int choice = runtime::Value(value()).toLong();
      if (choice >= 1 && choice <= 4) formatWord(kAlignmentWords[choice - 1]);
      break;
    }
    case Bullets:
      bullets_ = on();
      formatWord(bullets_ ? kBulletWords[std::clamp(bulletStyle_, 1, 6) - 1] : "\\pard ");
      break;
    case BulletStyle:
      bulletStyle_ = static_cast<int>(runtime::Value(value()).toLong());
      if (bullets_) formatWord(kBulletWords[std::clamp(bulletStyle_, 1, 6) - 1]);
      break;
    case FontName: {
      const std::string name(runtime::trim(value()));
      if (name.empty()) break;
      std::string text = rtfDocument();
      currentFont_ = fontNumber(text, name, 0);
      change(withMarkup(std::move(text), "\\f" + std::to_string(currentFont_) + " "));
      break;
    }
    case FontSize: {
      const long size = runtime::Value(value()).toLong();
      if (size > 0) formatWord("\\fs" + std::to_string(size * 2) + " ");
      break;
    }
    case FontScript: setFontCharset(static_cast<int>(runtime::Value(value()).toLong())); break;
    case Bold: formatWord(on() ? "\\b " : "\\b0 "); break;
    case Italic: formatWord(on() ? "\\i " : "\\i0 "); break;
    case Underline: formatWord(on() ? "\\ul " : "\\ulnone "); break;
    case FontColor: formatWord("\\cf" + std::to_string(runtime::Value(value()).toLong()) + " "); break;
    case BackColor: formatWord("\\highlight" + std::to_string(runtime::Value(value()).toLong()) + " "); break;
    case ShowFileName:
    case ShowLineNumber:
    case ShowPositionInLine:
    case ShowDirty: break;
  }
  showInformation();
}

runtime::Byte RTFControlClass::TakeEvent(const runtime::Event& event) {
  if (!window_) return 0;
  if (event.code == EventCode::AlertKey && event.control == control_ && event.key == runtime::keys::MouseRight) {
    // The right-click menu offers the clipboard functions, unless its text
    // was taken away.
    if (!contextMenu_.empty()) {
      const int chosen = runtime::popup(contextMenu_);
      if (chosen >= 1 && chosen <= 3) perform(chosen == 1 ? Cut : chosen == 2 ? Copy : Paste);
    }
    return 5;
  }
  const bool fromControl = event.code == EventCode::Accepted || event.code == EventCode::NewSelection;
  const auto found = bound_.find(event.control);
  if (event.code == EventCode::CaretMoved && event.control == control_) {
    followCaret();
    return 0;
  }
  if (!fromControl || found == bound_.end()) {
    if (event.code == EventCode::Accepted && event.control == control_) {
      takeTyped();
      showInformation();
    }
    return 0;
  }
  const runtime::Control* control = window_->find(event.control);
  // A drop list tells its choice as a new selection, the other controls as
  // an accepted event.
  const bool isList = control && control->kind() == ControlKind::DropList;
  if (isList != (event.code == EventCode::NewSelection)) return 0;
  perform(found->second, event.control);
  return 5;
}

void RTFControlClass::Reset(bool) { showInformation(); }

}  // namespace kantova::classlib
