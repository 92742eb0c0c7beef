#include "platform/runtime/expr/detail/Lexer.h"

#include <cctype>

#include "platform/runtime/values/AsciiDigit.h"

namespace kantova::runtime::expr {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) {
  // Bytes of multi-byte UTF-8 characters count as letters, so that names with
  // accented letters ("Loc:Año") read as one name.
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isLetter(c) || isAsciiDigit(c) || c == ':' || c == '.'; }

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

Token Lexer::make(TokenKind kind, std::size_t start, std::size_t length) {
  Token token{kind, std::string(text_.substr(start, length)), start + 1};
  pos_ = start + length;
  return token;
}

Token Lexer::fail(std::size_t position, std::string_view what) {
  error_ = std::string(what) + " en la posición " + std::to_string(position + 1);
  pos_ = text_.size();
  return Token{TokenKind::End, {}, position + 1};
}

Token Lexer::next() {
  if (!error_.empty())
    return Token{TokenKind::End, {}, text_.size() + 1};
  while (pos_ < text_.size() && isBlank(text_[pos_]))
    ++pos_;
  if (pos_ >= text_.size())
    return Token{TokenKind::End, {}, text_.size() + 1};
  const std::size_t start = pos_;
  const char c = text_[start];
  if (isAsciiDigit(c) || (c == '.' && start + 1 < text_.size() && isAsciiDigit(text_[start + 1])))
    return lexNumber(start);
  if (c == '\'')
    return lexText(start);
  if (isLetter(c))
    return lexName(start);
  if (c == '@')
    return lexPicture(start);
  return lexOperator(start);
}

Token Lexer::lexNumber(std::size_t start) {
  std::size_t end = start;
  while (end < text_.size() && isHexDigit(text_[end]))
    ++end;
  // A hexadecimal constant is written with a trailing "h" (0F0F0h), as the
  // runtime's colour constants are.
  if (end < text_.size() && (text_[end] == 'h' || text_[end] == 'H')) {
    Token token = make(TokenKind::Number, start, end + 1 - start);
    if (end + 1 < text_.size() && isNameChar(text_[end + 1]))
      return fail(start, "número mal escrito");
    return token;
  }
  end = start;
  while (end < text_.size() && isAsciiDigit(text_[end]))
    ++end;
  if (end < text_.size() && text_[end] == '.') {
    ++end;
    while (end < text_.size() && isAsciiDigit(text_[end]))
      ++end;
  }
  if (end < text_.size() && isNameChar(text_[end]))
    return fail(start, "número mal escrito");
  return make(TokenKind::Number, start, end - start);
}

Token Lexer::lexText(std::size_t start) {
  std::string value;
  std::size_t i = start + 1;
  while (i < text_.size()) {
    if (text_[i] != '\'') {
      value += text_[i++];
      continue;
    }
    if (i + 1 < text_.size() && text_[i + 1] == '\'') {
      value += '\'';
      i += 2;
      continue;
    }
    pos_ = i + 1;
    return Token{TokenKind::Text, std::move(value), start + 1};
  }
  return fail(start, "texto sin cerrar");
}

Token Lexer::lexName(std::size_t start) {
  std::size_t end = start;
  while (end < text_.size() && isNameChar(text_[end]))
    ++end;
  Token token = make(TokenKind::Name, start, end - start);
  if (equalsNoCase(token.text, "AND"))
    token.kind = TokenKind::And;
  else if (equalsNoCase(token.text, "OR"))
    token.kind = TokenKind::Or;
  else if (equalsNoCase(token.text, "XOR"))
    token.kind = TokenKind::Xor;
  else if (equalsNoCase(token.text, "NOT"))
    token.kind = TokenKind::Not;
  return token;
}

Token Lexer::lexPicture(std::size_t start) {
  std::size_t end = start + 1;
  int open = 0;
  while (end < text_.size()) {
    const char c = text_[end];
    if (isBlank(c) || c == ',')
      break;
    if (c == '(')
      ++open;
    if (c == ')') {
      if (open == 0)
        break;
      --open;
    }
    ++end;
  }
  if (end == start + 1)
    return fail(start, "formato vacío");
  return make(TokenKind::Picture, start, end - start);
}

Token Lexer::lexOperator(std::size_t start) {
  const char c = text_[start];
  const char n = start + 1 < text_.size() ? text_[start + 1] : '\0';
  switch (c) {
  case '(':
    return make(TokenKind::LParen, start, 1);
  case ')':
    return make(TokenKind::RParen, start, 1);
  case ',':
    return make(TokenKind::Comma, start, 1);
  case '+':
    return make(TokenKind::Plus, start, 1);
  case '-':
    return make(TokenKind::Minus, start, 1);
  case '*':
    return make(TokenKind::Star, start, 1);
  case '/':
    return make(TokenKind::Slash, start, 1);
  case '%':
    return make(TokenKind::Percent, start, 1);
  case '^':
    return make(TokenKind::Caret, start, 1);
  case '&':
    return make(TokenKind::Ampersand, start, 1);
  case '=':
    if (n == '<')
      return make(TokenKind::LessEqual, start, 2);
    if (n == '>')
      return make(TokenKind::GreaterEqual, start, 2);
    return make(TokenKind::Equal, start, 1);
  case '<':
    if (n == '>')
      return make(TokenKind::NotEqual, start, 2);
    if (n == '=')
      return make(TokenKind::LessEqual, start, 2);
    return make(TokenKind::Less, start, 1);
  case '>':
    if (n == '<')
      return make(TokenKind::NotEqual, start, 2);
    if (n == '=')
      return make(TokenKind::GreaterEqual, start, 2);
    return make(TokenKind::Greater, start, 1);
  case '~':
    if (n == '=')
      return make(TokenKind::TildeEqual, start, 2);
    if (n == '<')
      return make(TokenKind::TildeLess, start, 2);
    if (n == '>')
      return make(TokenKind::TildeGreater, start, 2);
    return make(TokenKind::Tilde, start, 1);
  default:
    break;
  }
  return fail(start, "carácter inesperado '" + std::string(1, c) + "'");
}

}  // namespace kantova::runtime::expr
