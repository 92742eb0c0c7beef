#include "platform/runtime/lists/ListFormat.h"

#include <charconv>
#include <string_view>

#include "platform/runtime/values/AsciiDigit.h"

namespace kantova::runtime {

namespace {

// The modifier codes the list control understands. Anything else is kept as
// written, so that a format saved by a newer runtime survives being loaded and
// saved again here, and reported so that nobody relies on it silently.
constexpr std::string_view kKnownModifiers = "|_MIJTYFZPS*?#";

std::optional<ListAlignment> alignmentFromLetter(char c) {
  switch (c) {
  case 'L': return ListAlignment::Left;
  case 'R': return ListAlignment::Right;
  case 'C': return ListAlignment::Center;
  case 'D': return ListAlignment::Decimal;
  default: return std::nullopt;
  }
}

// Reads one format left to right. Positions in messages count characters, not
// bytes, because headers hold accented letters and a person counts letters.
class Parser {
public:
  explicit Parser(std::string_view text) : text_(text) {}

  ListFormatParse run() {
    ListFormatParse result;
    if (!parseFormat()) {
      result.error = error_;
      return result;
    }
    result.format = std::move(format_);
    return result;
  }

private:
  bool atEnd() const { return at_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[at_]; }

  std::size_t characterPosition(std::size_t byteOffset) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < byteOffset && i < text_.size(); ++i) {
      if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80)
        ++count;
    }
    return count + 1;
  }

  bool fail(std::size_t byteOffset, std::string message) {
    error_.position = characterPosition(byteOffset);
    error_.message = std::move(message);
    return false;
  }

  bool parseFormat() {
    if (text_.empty())
      return fail(0, "the list format is empty");
    std::optional<std::size_t> openGroup;
    std::size_t groupOpenedAt = 0;
    while (!atEnd()) {
      const char c = peek();
      if (c == '[') {
        if (openGroup)
          return fail(at_, "a column group cannot hold another group");
        openGroup = format_.columns.size();
        groupOpenedAt = at_;
        ++at_;
        continue;
      }
      if (c == ']') {
        if (!openGroup)
          return fail(at_, "']' closes a column group that was never opened");
        if (format_.columns.size() == *openGroup)
          return fail(at_, "a column group needs at least one column");
        ++at_;
        if (!parseGroupTail(*openGroup))
          return false;
        openGroup.reset();
        continue;
      }
      if (!isAsciiDigit(c))
        return fail(at_, std::string("expected a column width, '[' or ']' but found '") + c + "'");
      if (!parseColumn(openGroup.has_value()))
        return false;
    }
    if (openGroup)
      return fail(groupOpenedAt, "the column group opened here is not closed with ']'");
    return true;
  }

  bool parseNumber(int& value, const char* what) {
    const std::size_t start = at_;
    bool negative = false;
    if (peek() == '-') {
      negative = true;
      ++at_;
    }
    const std::size_t digitsStart = at_;
    while (!atEnd() && isAsciiDigit(peek()))
      ++at_;
    if (at_ == digitsStart)
      return fail(start, std::string("expected a number for the ") + what);
    int parsed = 0;
    const auto [end, ec] = std::from_chars(text_.data() + digitsStart, text_.data() + at_, parsed);
    if (ec != std::errc() || end != text_.data() + at_)
      return fail(start, std::string("the ") + what + " is too large");
    value = negative ? -parsed : parsed;
    return true;
  }

  // "(n)" after a justification or a group.
  bool parseOptionalParenNumber(std::optional<int>& value, const char* what) {
    if (peek() != '(')
      return true;
    const std::size_t open = at_;
    ++at_;
    int number = 0;
    if (!parseNumber(number, what))
      return false;
    if (peek() != ')')
      return fail(open, std::string("the ") + what + " opened here is not closed with ')'");
    ++at_;
    value = number;
    return true;
  }

  bool parseHeader(ListHeader& header) {
    const std::size_t open = at_;
    if (header.present)
      return fail(open, "a second header; a column or group has one header between tildes");
    const std::size_t close = text_.find('~', open + 1);
    if (close == std::string_view::npos)
      return fail(open, "the header opened here is not closed with '~'");
    header.present = true;
    header.text = std::string(text_.substr(open + 1, close - open - 1));
    at_ = close + 1;
    if (const auto alignment = alignmentFromLetter(peek())) {
      header.alignment = alignment;
      ++at_;
      return parseOptionalParenNumber(header.indent, "header indent");
    }
    return true;
  }

  bool parseModifier(std::vector<ListModifier>& modifiers, ModifierPlacement placement) {
    ListModifier modifier;
    modifier.position = characterPosition(at_);
    modifier.placement = placement;
    const std::size_t start = at_;
    const char c = peek();
    if (c == '#') {
      const std::size_t close = text_.find('#', start + 1);
      if (close == std::string_view::npos)
        return fail(start, "the field number opened here is not closed with '#'");
      modifier.code = '#';
      modifier.argumentKind = ListModifier::Argument::Hashed;
      modifier.argument = std::string(text_.substr(start + 1, close - start - 1));
      if (!modifier.number() || *modifier.number() < 0)
        return fail(start, "a field number between '#' must be a whole number");
      at_ = close + 1;
      modifiers.push_back(std::move(modifier));
      return true;
    }
    if (c == '~' || c == '@' || c == '(' || c == ')' || c == '\'' || c == '[' || isAsciiDigit(c) ||
        static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) <= ' ')
      return fail(start, std::string("unexpected '") + c + "' where a column modifier belongs");
    modifier.code = c;
    ++at_;
    if (peek() == '(' || peek() == '\'') {
      const char open = peek();
      const char closer = open == '(' ? ')' : '\'';
      const std::size_t close = text_.find(closer, at_ + 1);
      if (close == std::string_view::npos)
        return fail(at_, std::string("the argument of modifier '") + c + "' is not closed with '" + closer + "'");
      modifier.argumentKind =
          open == '(' ? ListModifier::Argument::Parenthesized : ListModifier::Argument::Quoted;
      modifier.argument = std::string(text_.substr(at_ + 1, close - at_ - 1));
      at_ = close + 1;
    }
    modifier.known = kKnownModifiers.find(c) != std::string_view::npos;
    if (!modifier.known) {
      format_.warnings.push_back(
          {modifier.position, std::string("unknown modifier '") + c + "' kept as written"});
    }
    modifiers.push_back(std::move(modifier));
    return true;
  }

  bool parseColumn(bool inGroup) {
    ListColumn column;
    if (!parseNumber(column.width, "column width"))
      return false;
    const auto alignment = alignmentFromLetter(peek());
    if (!alignment)
      return fail(at_, "expected the column's justification L, R, C or D after its width");
    column.alignment = *alignment;
    ++at_;
    if (!parseOptionalParenNumber(column.indent, "column indent"))
      return false;

    ModifierPlacement placement = ModifierPlacement::BeforeHeader;
    for (;;) {
      if (atEnd())
        return fail(at_, "the column has no picture between '@' and '@'");
      const char c = peek();
      if (c == '~') {
        if (!parseHeader(column.header))
          return false;
        placement = ModifierPlacement::AfterHeader;
        continue;
      }
      if (c == '@')
        break;
      if (isAsciiDigit(c) || c == '[' || c == ']')
        return fail(at_, "the column has no picture between '@' and '@'");
      if (!parseModifier(column.modifiers, placement))
        return false;
    }

    const std::size_t open = at_;
    const std::size_t close = text_.find('@', open + 1);
    if (close == std::string_view::npos)
      return fail(open, "the picture opened here is not closed with '@'");
    if (close == open + 1)
      return fail(open, "the picture is empty");
    column.picture = std::string(text_.substr(open, close - open));
    at_ = close + 1;

    while (!atEnd() && !isAsciiDigit(peek()) && peek() != '[' && peek() != ']') {
      if (!parseModifier(column.modifiers, ModifierPlacement::AfterPicture))
        return false;
    }
    if (inGroup)
      column.group = format_.groups.size();
    format_.columns.push_back(std::move(column));
    return true;
  }

  bool parseGroupTail(std::size_t firstColumn) {
    ListGroup group;
    group.firstColumn = firstColumn;
    group.columnCount = format_.columns.size() - firstColumn;
    if (!parseOptionalParenNumber(group.width, "group width"))
      return false;
    ModifierPlacement placement = ModifierPlacement::BeforeHeader;
    while (!atEnd() && !isAsciiDigit(peek()) && peek() != '[' && peek() != ']') {
      if (peek() == '@')
        return fail(at_, "a column group has no picture");
      if (peek() == '~') {
        if (!parseHeader(group.header))
          return false;
        placement = ModifierPlacement::AfterHeader;
        continue;
      }
      if (!parseModifier(group.modifiers, placement))
        return false;
    }
    format_.groups.push_back(std::move(group));
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  ListFormat format_;
  ListFormatIssue error_;
};

void renderModifiers(std::string& out, const std::vector<ListModifier>& modifiers,
                     ModifierPlacement placement) {
  for (const ListModifier& modifier : modifiers) {
    if (modifier.placement != placement)
      continue;
    switch (modifier.argumentKind) {
    case ListModifier::Argument::None:
      out += modifier.code;
      break;
    case ListModifier::Argument::Parenthesized:
      out += modifier.code;
      out += '(' + modifier.argument + ')';
      break;
    case ListModifier::Argument::Quoted:
      out += modifier.code;
      out += '\'' + modifier.argument + '\'';
      break;
    case ListModifier::Argument::Hashed:
      out += '#' + modifier.argument + '#';
      break;
    }
  }
}

void renderIndent(std::string& out, const std::optional<int>& indent) {
  if (indent)
    out += '(' + std::to_string(*indent) + ')';
}

void renderHeader(std::string& out, const ListHeader& header) {
  if (!header.present)
    return;
  out += '~' + header.text + '~';
  if (!header.alignment)
    return;
  out += alignmentLetter(*header.alignment);
  renderIndent(out, header.indent);
}

void renderColumn(std::string& out, const ListColumn& column) {
  out += std::to_string(column.width);
  out += alignmentLetter(column.alignment);
  renderIndent(out, column.indent);
  renderModifiers(out, column.modifiers, ModifierPlacement::BeforeHeader);
  renderHeader(out, column.header);
  renderModifiers(out, column.modifiers, ModifierPlacement::AfterHeader);
  out += column.picture + '@';
  renderModifiers(out, column.modifiers, ModifierPlacement::AfterPicture);
}

void renderGroupTail(std::string& out, const ListGroup& group) {
  out += ']';
  renderIndent(out, group.width);
  renderModifiers(out, group.modifiers, ModifierPlacement::BeforeHeader);
  renderHeader(out, group.header);
  renderModifiers(out, group.modifiers, ModifierPlacement::AfterHeader);
}

}  // namespace

std::optional<int> ListModifier::number() const {
  int value = 0;
  const char* begin = argument.data();
  const char* end = argument.data() + argument.size();
  const auto [last, ec] = std::from_chars(begin, end, value);
  if (argument.empty() || ec != std::errc() || last != end)
    return std::nullopt;
  return value;
}

std::string ListFormatIssue::describe() const {
  return message + " at position " + std::to_string(position);
}

const ListModifier* ListColumn::modifier(char code) const {
  for (const ListModifier& m : modifiers) {
    if (m.code == code)
      return &m;
  }
  return nullptr;
}

std::optional<int> ListColumn::fieldNumber() const {
  const ListModifier* m = modifier('#');
  return m ? m->number() : std::nullopt;
}

std::optional<int> ListColumn::scrollWidth() const {
  const ListModifier* m = modifier('S');
  return m ? m->number() : std::nullopt;
}

ListFormatParse ListFormat::parse(std::string_view text) { return Parser(text).run(); }

std::string ListFormat::render() const {
  std::string out;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const ListColumn& column = columns[i];
    for (const ListGroup& group : groups) {
      if (group.firstColumn == i && group.columnCount > 0)
        out += '[';
    }
    renderColumn(out, column);
    for (const ListGroup& group : groups) {
      if (group.columnCount > 0 && group.firstColumn + group.columnCount == i + 1)
        renderGroupTail(out, group);
    }
  }
  return out;
}

char alignmentLetter(ListAlignment alignment) {
  switch (alignment) {
  case ListAlignment::Left: return 'L';
  case ListAlignment::Right: return 'R';
  case ListAlignment::Center: return 'C';
  case ListAlignment::Decimal: return 'D';
  }
  return 'L';
}

}  // namespace kantova::runtime
