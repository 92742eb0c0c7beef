#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kantova::runtime {
class Queue;
class Window;
}  // namespace kantova::runtime

// What the formula and template editors offer to paste: the functions of the
// formula language with their help, loaded into two-column lists (a piece
// and its description), and the paste of a chosen piece at the caret of the
// editor's text.
namespace kantova::data {

/// A function of the formula language as the editors list it.
struct FormulaFunction {
  const char* text;
  const char* help;
};

/// The functions every formula editor offers, in the order they are loaded:
/// the formula names the data library binds, then the evaluator's own.
std::span<const FormulaFunction> formulaFunctions();

/// One row of a piece list: the piece and its description.
struct PieceRow {
  std::string piece;
  std::string description;
};

/// Empties a two-column list and fills it with the rows in order; a row the
/// list refuses is told as `failure` followed by the runtime's text, and the
/// others still go in. The list is then sorted by `order` ("+QF:Funcion").
void fillPieceList(runtime::Queue& list, const std::vector<PieceRow>& rows, std::string_view failure,
                   std::string_view order);

/// The first column of the row chosen in the window's list `use` showing
/// `list`; empty when no row is chosen.
std::string chosenPiece(runtime::Window& window, std::string_view use, const runtime::Queue& list);

/// Pastes `piece` into the text control `text` at `caret`: through the
/// clipboard, replacing what it held, selected and pasted with Ctrl+V as a
/// person would.
void pastePieceAt(runtime::Window& window, std::string_view text, int caret, const std::string& piece);

}  // namespace kantova::data
