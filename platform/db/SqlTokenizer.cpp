#include "platform/db/SqlTokenizer.h"

#include <cctype>
#include <strings.h>

namespace kantova::db {

namespace {

bool isWordStart(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return std::isalpha(u) || c == '_' || c == '@' || c == '#' || u >= 0x80;
}

bool isWordPart(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return isWordStart(c) || std::isdigit(u) || c == '$';
}

// The end of a literal opened at `pos` by `close`, where a doubled closing
// character stands for itself; the text's end when it is never closed.
std::size_t endOfQuoted(std::string_view sql, std::size_t pos, char close) {
  std::size_t i = pos + 1;
  while (i < sql.size()) {
    if (sql[i] != close) {
      ++i;
      continue;
    }
    if (i + 1 < sql.size() && sql[i + 1] == close && close != ']') {
      i += 2;
      continue;
    }
    return i + 1;
  }
  return sql.size();
}

std::size_t endOfToken(std::string_view sql, std::size_t pos, SqlToken::Kind& kind) {
  char c = sql[pos];
  char next = pos + 1 < sql.size() ? sql[pos + 1] : '\0';
  std::size_t i = pos;
  if (std::isspace(static_cast<unsigned char>(c))) {
    kind = SqlToken::Kind::Space;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
      ++i;
    return i;
  }
  if (c == '-' && next == '-') {
    kind = SqlToken::Kind::Comment;
    std::size_t end = sql.find('\n', pos);
    return end == std::string_view::npos ? sql.size() : end;
  }
  if (c == '/' && next == '*') {
    kind = SqlToken::Kind::Comment;
    std::size_t end = sql.find("*/", pos + 2);
    return end == std::string_view::npos ? sql.size() : end + 2;
  }
  if (c == '\'') {
    kind = SqlToken::Kind::String;
    return endOfQuoted(sql, pos, '\'');
  }
  if ((c == 'N' || c == 'n') && next == '\'') {
    kind = SqlToken::Kind::String;
    return endOfQuoted(sql, pos + 1, '\'');
  }
  if (c == '[') {
    kind = SqlToken::Kind::Quoted;
    return endOfQuoted(sql, pos, ']');
  }
  if (c == '"') {
    kind = SqlToken::Kind::Quoted;
    return endOfQuoted(sql, pos, '"');
  }
  if (std::isdigit(static_cast<unsigned char>(c)) ||
      (c == '.' && std::isdigit(static_cast<unsigned char>(next)))) {
    kind = SqlToken::Kind::Number;
    while (i < sql.size() && (std::isdigit(static_cast<unsigned char>(sql[i])) || sql[i] == '.'))
      ++i;
    return i;
  }
  if (isWordStart(c)) {
    kind = SqlToken::Kind::Word;
    while (i < sql.size() && isWordPart(sql[i]))
      ++i;
    return i;
  }
  if (c == '?') {
    kind = SqlToken::Kind::Parameter;
    return pos + 1;
  }
  if (c == ':' && isWordStart(next)) {
    kind = SqlToken::Kind::Parameter;
    i = pos + 1;
    while (i < sql.size() && isWordPart(sql[i]))
      ++i;
    return i;
  }
  kind = SqlToken::Kind::Symbol;
  static constexpr std::string_view kPairs[] = {"<>", "<=", ">=", "!=", "||"};
  for (std::string_view pair : kPairs) {
    if (sql.substr(pos, 2) == pair)
      return pos + 2;
  }
  return pos + 1;
}

}  // namespace

bool SqlToken::isWord(std::string_view word) const {
  return kind == Kind::Word && text.size() == word.size() && strncasecmp(text.data(), word.data(), word.size()) == 0;
}

bool SqlToken::isSymbol(std::string_view symbol) const {
  return kind == Kind::Symbol && text == symbol;
}

std::vector<SqlToken> SqlTokenizer::tokenize(std::string_view sql) {
  std::vector<SqlToken> tokens;
  std::size_t pos = 0;
  while (pos < sql.size()) {
    tokens.push_back(at(sql, pos));
    pos += tokens.back().text.size();
  }
  return tokens;
}

SqlToken SqlTokenizer::at(std::string_view sql, std::size_t pos) {
  SqlToken::Kind kind = SqlToken::Kind::Symbol;
  std::size_t end = endOfToken(sql, pos, kind);
  return {kind, sql.substr(pos, end - pos)};
}

}  // namespace kantova::db
