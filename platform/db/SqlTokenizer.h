#pragma once

#include <string_view>
#include <vector>

namespace kantova::db {

/// One lexical piece of an SQL text. Every character of the input belongs to
/// exactly one token, so joining the texts gives the input back.
struct SqlToken {
  enum class Kind {
    Word,        ///< Keyword or unquoted identifier: SELECT, dbo, Id_Cliente.
    Quoted,      ///< Delimited identifier: [dbo], "Name".
    String,      ///< String literal with its quotes: 'O''Brien', N'x'.
    Number,      ///< 12, 3.50
    Parameter,   ///< ? or :name
    Symbol,      ///< Any other single character, or a two-character operator (<>, <=, >=, !=, ||).
    Space,       ///< Blanks and line breaks.
    Comment,     ///< -- to end of line, or /* ... */
  };
  Kind kind;
  std::string_view text;

  /// Whether this is a Word equal to `word` without regard to case.
  bool isWord(std::string_view word) const;
  /// Whether this is the Symbol `symbol`.
  bool isSymbol(std::string_view symbol) const;
};

/// Splits SQL text into tokens, respecting string literals and delimited
/// identifiers, so that rewrites never touch text inside quotes. An
/// unterminated literal runs to the end of the text.
class SqlTokenizer {
public:
  static std::vector<SqlToken> tokenize(std::string_view sql);
  /// The token that starts at `pos` (before the end of `sql`), for a reader
  /// that needs only the first few tokens of a long text: the next one
  /// starts where its text ends.
  static SqlToken at(std::string_view sql, std::size_t pos);
};

}  // namespace kantova::db
