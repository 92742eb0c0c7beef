#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kantova::runtime {

/// How a column or a header places its text: left, right, centred, or on the
/// decimal point.
enum class ListAlignment { Left, Right, Center, Decimal };

/// Where a modifier stood in the column's text. The model keeps the place so
/// that a format renders back exactly as it was written.
enum class ModifierPlacement {
  BeforeHeader,  ///< After the justification and its indent ("13L(1)|_MIS(17)@s10@").
  AfterHeader,   ///< After the header and its justification ("~Código~C(0)S(17)@s10@").
  AfterPicture,  ///< After the closing "@" ("@s2@#1#").
};

/// One modifier of a column or a group: a single character, with an argument
/// in parentheses ("S(17)"), in quotes ("Q'tip'") or, for the field number,
/// between hashes ("#3#").
struct ListModifier {
  enum class Argument { None, Parenthesized, Quoted, Hashed };

  char code = 0;
  Argument argumentKind = Argument::None;
  std::string argument;  ///< Text between the delimiters, as written.
  ModifierPlacement placement = ModifierPlacement::BeforeHeader;
  bool known = true;  ///< False for a code this runtime does not understand; it is kept all the same.
  std::size_t position = 0;  ///< 1-based character position in the parsed text.

  /// The argument as a whole number, when it is one.
  std::optional<int> number() const;
};

/// A problem found in a list format: its 1-based character position and a
/// message that names it.
struct ListFormatIssue {
  std::size_t position = 0;
  std::string message;

  /// "message at position n".
  std::string describe() const;
};

/// Header text, with its own justification and indent, of a column or group.
struct ListHeader {
  bool present = false;  ///< "~~" is an empty header; no tildes at all is no header.
  std::string text;
  std::optional<ListAlignment> alignment;
  std::optional<int> indent;
};

/// One column of a list: "width justification(indent) modifiers ~header~
/// justification(indent) modifiers @picture@ modifiers".
struct ListColumn {
  int width = 0;
  ListAlignment alignment = ListAlignment::Left;
  std::optional<int> indent;
  ListHeader header;
  std::string picture;  ///< With its leading "@" and without the closing one: "@s10", "@n-7".
  std::vector<ListModifier> modifiers;
  std::optional<std::size_t> group;  ///< Index into ListFormat::groups when the column sits in a group.

  /// The first modifier with that code, or nullptr.
  const ListModifier* modifier(char code) const;
  bool has(char code) const { return modifier(code) != nullptr; }

  bool rightBorder() const { return has('|'); }
  bool underline() const { return has('_'); }
  bool resizable() const { return has('M'); }
  bool icon() const { return has('I'); }
  bool transparentIcon() const { return has('J'); }
  /// A tree column: the field after the column's own (and after its icon)
  /// holds the row's level, 1 for the outermost rows.
  bool tree() const { return has('T'); }
  /// The field number given as "#n#", when there is one.
  std::optional<int> fieldNumber() const;
  /// The scroll width given as "S(n)", when there is one.
  std::optional<int> scrollWidth() const;
};

/// A group of adjacent columns under one heading: "[columns](width) modifiers
/// ~header~". A group without "(width)" spans its columns.
struct ListGroup {
  std::size_t firstColumn = 0;
  std::size_t columnCount = 0;
  std::optional<int> width;
  ListHeader header;
  std::vector<ListModifier> modifiers;
};

struct ListFormatParse;

/// The column layout of a list control in the runtime's list-format notation,
/// for example "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@".
/// Parsing keeps every detail that rendering needs, so render(parse(text))
/// gives back the text it was given; only numbers are written in their plain
/// form ("(02)" renders as "(2)").
class ListFormat {
public:
  /// Parses a format. A malformed one gives an error that names the position;
  /// unknown modifiers are kept and reported as warnings.
  static ListFormatParse parse(std::string_view text);

  /// The format in the runtime's notation.
  std::string render() const;

  std::vector<ListColumn> columns;
  std::vector<ListGroup> groups;
  /// Codes this runtime does not understand, one issue each; they are kept.
  std::vector<ListFormatIssue> warnings;
};

/// What ListFormat::parse gives: the format, or the error.
struct ListFormatParse {
  std::optional<ListFormat> format;
  ListFormatIssue error;

  bool ok() const { return format.has_value(); }
};

/// The justification letter of an alignment: L, R, C or D.
char alignmentLetter(ListAlignment alignment);

}  // namespace kantova::runtime
