#include "platform/runtime/window/WindowSnapshot.h"

#include "platform/runtime/values/Text.h"

namespace kantova::runtime {

const ControlSnapshot* WindowSnapshot::find(std::string_view use) const {
  for (const auto& control : controls)
    if (equalTextNoCase(control.use, use))
      return &control;
  return nullptr;
}

const ControlSnapshot* WindowSnapshot::find(int number) const {
  for (const auto& control : controls)
    if (control.number == number)
      return &control;
  return nullptr;
}

namespace {

// Lists in a transcript show at most this many rows; the count says the rest.
constexpr std::size_t kTranscriptRows = 20;

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string WindowSnapshot::describe() const {
  std::string out = "ventana " + quoted(caption);
  if (!procedure.empty())
    out += " (" + procedure + ")";
  out += " hilo " + std::to_string(thread) + "\n";
  for (const auto& control : controls) {
    if (!control.visible)
      continue;
    out += "  " + std::to_string(control.number) + " " + std::string(controlKindName(control.kind));
    if (!control.use.empty())
      out += " " + control.use;
    if (!control.text.empty())
      out += " " + quoted(control.text);
    if (takesInput(control.kind) && control.kind != ControlKind::List)
      out += " = " + quoted(control.contents);
    else if (control.kind == ControlKind::String && !control.contents.empty())
      out += " = " + quoted(control.contents);
    if (!control.enabled)
      out += " [deshabilitado]";
    if (control.required)
      out += " [requerido]";
    if (control.number == focus)
      out += " [foco]";
    if (showsRows(control.kind)) {
      out += " (" + std::to_string(control.cells.size()) + " filas";
      if (control.choice > 0)
        out += ", fila " + std::to_string(control.choice);
      out += ")";
    }
    out += "\n";
    for (std::size_t row = 0; row < control.cells.size() && row < kTranscriptRows; ++row) {
      out += "    " + std::to_string(row + 1) + ":";
      // A tree cell shows its level before its text, so a transcript tells a
      // band's row from the rows under it.
      for (std::size_t column = 0; column < control.cells[row].size(); ++column) {
        const int level = row < control.cellLevels.size() && column < control.cellLevels[row].size()
                              ? control.cellLevels[row][column]
                              : 0;
        out += " | ";
        if (level > 0)
          out += "[" + std::to_string(level) + "] ";
        out += control.cells[row][column];
      }
      out += "\n";
    }
  }
  for (std::size_t zone = 0; zone < status.size(); ++zone)
    if (!status[zone].empty())
      out += "  estado " + std::to_string(zone + 1) + " " + quoted(status[zone]) + "\n";
  return out;
}

}  // namespace kantova::runtime
