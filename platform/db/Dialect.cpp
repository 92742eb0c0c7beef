#include "platform/db/Dialect.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/SqlTokenizer.h"

namespace kantova::db {

namespace {

using Kind = SqlToken::Kind;

// A token the rewrites may change; texts are owned because they get replaced.
struct Piece {
  Kind kind;
  std::string text;

  bool isWord(std::string_view word) const {
    return kind == Kind::Word && text.size() == word.size() &&
           strncasecmp(text.data(), word.data(), word.size()) == 0;
  }
  bool isSymbol(std::string_view symbol) const { return kind == Kind::Symbol && text == symbol; }
  bool significant() const { return kind != Kind::Space && kind != Kind::Comment; }
};

using Pieces = std::vector<Piece>;

Pieces toPieces(std::string_view sql) {
  Pieces pieces;
  for (const SqlToken& token : SqlTokenizer::tokenize(sql))
    pieces.push_back({token.kind, std::string(token.text)});
  return pieces;
}

std::string join(const Pieces& pieces, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to && i < pieces.size(); ++i)
    text += pieces[i].text;
  return text;
}

std::string trim(std::string text) {
  std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos)
    return {};
  std::size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// Index of the next significant piece after i, or pieces.size().
std::size_t nextSignificant(const Pieces& pieces, std::size_t i) {
  for (++i; i < pieces.size(); ++i) {
    if (pieces[i].significant())
      return i;
  }
  return pieces.size();
}

// Index of the previous significant piece before i, or pieces.size() when none.
std::size_t previousSignificant(const Pieces& pieces, std::size_t i) {
  while (i > 0) {
    --i;
    if (pieces[i].significant())
      return i;
  }
  return pieces.size();
}

std::size_t firstSignificant(const Pieces& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].significant())
      return i;
  }
  return pieces.size();
}

// Index of the first word `word` at parenthesis depth 0 at or after `from`.
std::size_t findTopLevel(const Pieces& pieces, std::string_view word, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < pieces.size(); ++i) {
    if (pieces[i].isSymbol("("))
      ++depth;
    else if (pieces[i].isSymbol(")"))
      --depth;
    else if (depth == 0 && pieces[i].isWord(word))
      return i;
  }
  return pieces.size();
}

// Splits the pieces in [from, to) at commas of depth 0, giving trimmed texts.
std::vector<std::string> splitTopLevel(const Pieces& pieces, std::size_t from, std::size_t to) {
  std::vector<std::string> parts;
  int depth = 0;
  std::size_t start = from;
  for (std::size_t i = from; i < to; ++i) {
    if (pieces[i].isSymbol("("))
      ++depth;
    else if (pieces[i].isSymbol(")"))
      --depth;
    else if (depth == 0 && pieces[i].isSymbol(",")) {
      parts.push_back(trim(join(pieces, start, i)));
      start = i + 1;
    }
  }
  parts.push_back(trim(join(pieces, start, to)));
  return parts;
}

// [name] becomes name, and the owner qualifiers "dbo." and "Base.dbo." go:
// Firebird identifiers are unquoted and have no owner.
void dropQualifiers(Pieces& pieces) {
  for (Piece& piece : pieces) {
    if (piece.kind == Kind::Quoted && piece.text.front() == '[' && piece.text.back() == ']') {
      piece.kind = Kind::Word;
      piece.text = piece.text.substr(1, piece.text.size() - 2);
    }
  }
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (!pieces[i].isWord("dbo") || !pieces[i + 1].isSymbol("."))
      continue;
    std::size_t begin = i;
    if (i >= 2 && pieces[i - 1].isSymbol(".") && pieces[i - 2].kind == Kind::Word)
      begin = i - 2;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(begin), pieces.begin() + static_cast<std::ptrdiff_t>(i + 2));
    i = begin;
  }
}

void renameFunctions(Pieces& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::size_t open = nextSignificant(pieces, i);
    if (open >= pieces.size() || !pieces[open].isSymbol("("))
      continue;
    if (pieces[i].isWord("ISNULL")) {
      pieces[i].text = "COALESCE";
      continue;
    }
    if (!pieces[i].isWord("GETDATE"))
      continue;
    std::size_t close = nextSignificant(pieces, open);
    if (close >= pieces.size() || !pieces[close].isSymbol(")"))
      continue;
    pieces[i].text = "CURRENT_TIMESTAMP";
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i + 1), pieces.begin() + static_cast<std::ptrdiff_t>(close + 1));
  }
}

// The matching ")" of the "(" at `open`, or pieces.size().
std::size_t matchingClose(const Pieces& pieces, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < pieces.size(); ++i) {
    if (pieces[i].isSymbol("("))
      ++depth;
    else if (pieces[i].isSymbol(")") && --depth == 0)
      return i;
  }
  return pieces.size();
}

std::string upperCase(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isCalendarDate(int year, int month, int day) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1)
    return false;
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// SQL Server reads "> =" and "< =" (a blank inside the operator) as ">=" and
// "<="; Firebird refuses them.
void joinSplitComparisons(Pieces& pieces) {
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    if (!pieces[i].isSymbol(">") && !pieces[i].isSymbol("<") && !pieces[i].isSymbol("!"))
      continue;
    std::size_t next = i + 1;
    while (next < pieces.size() && pieces[next].kind == Kind::Space)
      ++next;
    if (next == i + 1 || next >= pieces.size() || !pieces[next].isSymbol("="))
      continue;
    pieces[i].text += "=";
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i + 1), pieces.begin() + static_cast<std::ptrdiff_t>(next + 1));
  }
}

// SQL Server reads '20240131' (and '20240131 10:15[:30[.123]]') as a date in
// every language setting; Firebird refuses it ("conversion error from
// string"). The typed literal of the same day, or nothing when the text is not
// of that form.
std::string firebirdDateLiteral(const Piece& piece) {
  const std::string& text = piece.text;
  if (piece.kind != Kind::String || text.size() < 10 || text.front() != '\'' || text.back() != '\'')
    return {};
  std::string inner = text.substr(1, text.size() - 2);
  std::string day = inner.substr(0, 8);
  std::string time = inner.size() > 8 ? inner.substr(8) : "";
  if (!allDigits(day) || !isCalendarDate(std::stoi(day.substr(0, 4)), std::stoi(day.substr(4, 2)), std::stoi(day.substr(6, 2))))
    return {};
  std::string iso = day.substr(0, 4) + "-" + day.substr(4, 2) + "-" + day.substr(6, 2);
  if (time.empty())
    return "DATE '" + iso + "'";
  // Only " hh:mm", " hh:mm:ss" and " hh:mm:ss.fff" follow the day.
  static const char kShape[] = " 99:99:99.999";
  if (time.size() != 6 && time.size() != 9 && (time.size() < 11 || time.size() > 13))
    return {};
  for (std::size_t i = 0; i < time.size(); ++i) {
    bool digit = time[i] >= '0' && time[i] <= '9';
    if (kShape[i] == '9' ? !digit : time[i] != kShape[i])
      return {};
  }
  return "TIMESTAMP '" + iso + time + "'";
}

bool isComparison(const Piece& piece) {
  return piece.kind == Kind::Symbol && (piece.text == "=" || piece.text == "<>" || piece.text == "!=" ||
                                        piece.text == "<" || piece.text == ">" || piece.text == "<=" ||
                                        piece.text == ">=");
}

// The word naming the function whose argument list holds piece i, or nothing.
std::string enclosingFunction(const Pieces& pieces, std::size_t i) {
  int depth = 0;
  while (i > 0) {
    --i;
    if (pieces[i].isSymbol(")")) {
      ++depth;
    } else if (pieces[i].isSymbol("(")) {
      if (depth-- > 0)
        continue;
      std::size_t name = previousSignificant(pieces, i);
      return name < pieces.size() && pieces[name].kind == Kind::Word ? upperCase(pieces[name].text) : std::string();
    }
  }
  return {};
}

// 'yyyymmdd' texts compared with something (=, <>, <, >, <=, >=, BETWEEN ...
// AND ...), assigned in an UPDATE's SET (which is an "=" as well) or given to
// a date function become typed date literals. A text column compared with
// such a text would now compare as a date, so texts elsewhere (IN lists,
// INSERT values, concatenations) are left alone.
void rewriteDateLiterals(Pieces& pieces) {
  bool betweenOpen = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].isWord("BETWEEN"))
      betweenOpen = true;
    std::string literal = firebirdDateLiteral(pieces[i]);
    if (literal.empty())
      continue;
    std::size_t before = previousSignificant(pieces, i);
    std::size_t after = nextSignificant(pieces, i);
    bool compared = (before < pieces.size() && (isComparison(pieces[before]) || pieces[before].isWord("BETWEEN"))) ||
                    (after < pieces.size() && isComparison(pieces[after]));
    bool betweenEnd = betweenOpen && before < pieces.size() && pieces[before].isWord("AND");
    bool argument = false;
    if (!compared && before < pieces.size() && (pieces[before].isSymbol("(") || pieces[before].isSymbol(","))) {
      std::string function = enclosingFunction(pieces, i);
      argument = function == "DATEADD" || function == "DATEDIFF" || function == "CONVERT" || function == "YEAR" ||
                 function == "MONTH" || function == "DAY" || function == "DATEPART";
    }
    if (betweenEnd)
      betweenOpen = false;
    if (compared || betweenEnd || argument)
      pieces[i].text = literal;
  }
}

// SQL Server's date-part names and abbreviations, in Firebird's words.
std::string datePartName(const std::string& part) {
  static const std::pair<const char*, const char*> kParts[] = {
      {"YY", "YEAR"},     {"YYYY", "YEAR"},        {"YEAR", "YEAR"},     {"MM", "MONTH"},
      {"M", "MONTH"},     {"MONTH", "MONTH"},      {"DD", "DAY"},        {"D", "DAY"},
      {"DAY", "DAY"},     {"HH", "HOUR"},          {"HOUR", "HOUR"},     {"MI", "MINUTE"},
      {"N", "MINUTE"},    {"MINUTE", "MINUTE"},    {"SS", "SECOND"},     {"S", "SECOND"},
      {"SECOND", "SECOND"}, {"MS", "MILLISECOND"}, {"MILLISECOND", "MILLISECOND"},
      {"WK", "WEEK"},     {"WW", "WEEK"},          {"WEEK", "WEEK"},
  };
  std::string wanted = upperCase(part);
  for (const auto& [sqlServer, firebird] : kParts) {
    if (wanted == sqlServer)
      return firebird;
  }
  return {};
}

// DATEPART(part, x): the parts Firebird's EXTRACT names alike, plus the ones
// SQL Server counts differently (days of the week and of the year from 1,
// quarters, whole seconds).
std::string datePart(const std::string& part, const std::string& value) {
  std::string wanted = upperCase(part);
  if (wanted == "DW" || wanted == "WEEKDAY")
    return "(EXTRACT(WEEKDAY FROM " + value + ") + 1)";
  if (wanted == "DY" || wanted == "Y" || wanted == "DAYOFYEAR")
    return "(EXTRACT(YEARDAY FROM " + value + ") + 1)";
  if (wanted == "QQ" || wanted == "Q" || wanted == "QUARTER")
    return "((EXTRACT(MONTH FROM " + value + ") + 2) / 3)";
  std::string name = datePartName(part);
  if (name == "SECOND")
    return "CAST(FLOOR(EXTRACT(SECOND FROM " + value + ")) AS INTEGER)";
  if (name.empty())
    return {};
  return "EXTRACT(" + name + " FROM " + value + ")";
}

// A SQL Server type of CONVERT in Firebird's words; `text` tells a character
// type, `width` its length (30 when CONVERT names none, as on SQL Server).
struct ConvertType {
  std::string firebird;
  enum class Family { Text, Date, Timestamp, Other } family = Family::Other;
  int width = 0;
};

std::optional<ConvertType> convertType(const std::string& written) {
  std::string type = upperCase(written);
  std::string name = trim(type.substr(0, type.find('(')));
  std::vector<std::string> sizes;
  std::size_t open = type.find('(');
  if (open != std::string::npos) {
    std::size_t close = type.find(')', open);
    std::string inside = type.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    std::size_t start = 0;
    for (std::size_t comma = inside.find(','); ; comma = inside.find(',', start)) {
      sizes.push_back(trim(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
      if (comma == std::string::npos)
        break;
      start = comma + 1;
    }
  }
  using Family = ConvertType::Family;
  if (name == "VARCHAR" || name == "NVARCHAR" || name == "CHAR" || name == "NCHAR") {
    int width = 30;
    if (!sizes.empty() && sizes[0] == "MAX")
      width = 8191;
    else if (!sizes.empty() && allDigits(sizes[0]))
      width = std::stoi(sizes[0]);
    return ConvertType{"VARCHAR(" + std::to_string(width) + ")", Family::Text, width};
  }
  if (name == "DATE")
    return ConvertType{"DATE", Family::Date};
  if (name == "DATETIME" || name == "SMALLDATETIME" || name == "DATETIME2")
    return ConvertType{"TIMESTAMP", Family::Timestamp};
  if (name == "TIME")
    return ConvertType{"TIME", Family::Other};
  if (name == "INT" || name == "INTEGER")
    return ConvertType{"INTEGER"};
  if (name == "BIGINT")
    return ConvertType{"BIGINT"};
  if (name == "SMALLINT" || name == "TINYINT" || name == "BIT")
    return ConvertType{"SMALLINT"};
  if (name == "FLOAT" || name == "REAL")
    return ConvertType{"DOUBLE PRECISION"};
  if (name == "MONEY")
    return ConvertType{"NUMERIC(18,4)"};
  if (name == "DECIMAL" || name == "NUMERIC") {
    // Firebird's NUMERIC holds at most 18 digits.
    int precision = !sizes.empty() && allDigits(sizes[0]) ? std::min(std::stoi(sizes[0]), 18) : 18;
    int scale = sizes.size() > 1 && allDigits(sizes[1]) ? std::min(std::stoi(sizes[1]), precision) : 0;
    return ConvertType{"NUMERIC(" + std::to_string(precision) + "," + std::to_string(scale) + ")"};
  }
  return std::nullopt;
}

// CONVERT(type, x) -> CAST(x AS type). A style formats a date as text
// (KANTOVA_FECHA_TEXTO, cut to the text's width as SQL Server cuts it) or reads
// a text as a date (KANTOVA_TEXTO_FECHA); both are the schema's own functions.
std::string convert(const std::vector<std::string>& arguments, bool& isText) {
  if (arguments.size() < 2 || arguments.size() > 3)
    return {};
  std::optional<ConvertType> type = convertType(arguments[0]);
  if (!type)
    return {};
  using Family = ConvertType::Family;
  isText = type->family == Family::Text;
  const std::string& value = arguments[1];
  if (arguments.size() == 3 && type->family == Family::Text)
    return "LEFT(KANTOVA_FECHA_TEXTO(" + value + ", " + arguments[2] + "), " + std::to_string(type->width) + ")";
  if (arguments.size() == 3 && (type->family == Family::Date || type->family == Family::Timestamp))
    return "CAST(KANTOVA_TEXTO_FECHA(" + value + ", " + arguments[2] + ") AS " + type->firebird + ")";
  return "CAST(" + value + " AS " + type->firebird + ")";
}

// One call of a function Firebird lacks or writes differently, in Firebird's
// form; empty when the call is left as it is.
std::string rewriteCall(const std::string& function, const std::vector<std::string>& arguments, bool& isText) {
  if (function == "CONVERT")
    return convert(arguments, isText);
  if (arguments.size() == 1 && (function == "YEAR" || function == "MONTH" || function == "DAY"))
    return "EXTRACT(" + function + " FROM " + arguments[0] + ")";
  if (function == "DATEPART" && arguments.size() == 2)
    return datePart(arguments[0], arguments[1]);
  if ((function == "DATEDIFF" || function == "DATEADD") && arguments.size() == 3) {
    std::string part = upperCase(arguments[0]);
    if (function == "DATEADD" && (part == "QQ" || part == "Q" || part == "QUARTER"))
      return "DATEADD(MONTH, 3 * (" + arguments[1] + "), " + arguments[2] + ")";
    std::string name = datePartName(arguments[0]);
    if (name.empty())
      return {};
    return function + "(" + name + ", " + arguments[1] + ", " + arguments[2] + ")";
  }
  return {};
}

// Rewrites the calls of CONVERT, YEAR, MONTH, DAY, DATEPART, DATEDIFF and
// DATEADD, innermost first (the list is walked from its end), so an argument
// that is itself such a call is already in Firebird's form. Each call becomes
// one piece; a CONVERT to a character type counts as a text afterwards, so
// that "+" next to it is a concatenation.
void rewriteFunctionCalls(Pieces& pieces) {
  for (std::size_t i = pieces.size(); i-- > 0;) {
    if (pieces[i].kind != Kind::Word)
      continue;
    std::string function = upperCase(pieces[i].text);
    if (function != "CONVERT" && function != "YEAR" && function != "MONTH" && function != "DAY" &&
        function != "DATEPART" && function != "DATEDIFF" && function != "DATEADD")
      continue;
    std::size_t before = previousSignificant(pieces, i);
    if (before < pieces.size() && pieces[before].isSymbol("."))
      continue;
    std::size_t open = nextSignificant(pieces, i);
    if (open >= pieces.size() || !pieces[open].isSymbol("("))
      continue;
    std::size_t close = matchingClose(pieces, open);
    if (close >= pieces.size())
      continue;
    bool isText = false;
    std::string call = rewriteCall(function, splitTopLevel(pieces, open + 1, close), isText);
    if (call.empty())
      continue;
    pieces[i] = Piece{isText ? Kind::String : Kind::Word, call};
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i + 1), pieces.begin() + static_cast<std::ptrdiff_t>(close + 1));
  }
}

void rewriteTopAndConcatenation(Pieces& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::size_t before = previousSignificant(pieces, i);
    if (pieces[i].isWord("TOP") && before < pieces.size() &&
        (pieces[before].isWord("SELECT") || pieces[before].isWord("DISTINCT"))) {
      pieces[i].text = "FIRST";
      continue;
    }
    if (!pieces[i].isSymbol("+"))
      continue;
    std::size_t after = nextSignificant(pieces, i);
    bool textBefore = before < pieces.size() && pieces[before].kind == Kind::String;
    bool textAfter = after < pieces.size() && pieces[after].kind == Kind::String;
    if (textBefore || textAfter)
      pieces[i].text = "||";
  }
}

// The FROM list of an UPDATE or DELETE written with a join, split into the
// target's own alias and the other tables.
struct JoinSource {
  std::string targetAlias;
  std::vector<std::string> others;
};

JoinSource splitJoinSource(const std::string& target, const std::vector<std::string>& items) {
  JoinSource source;
  bool targetFound = false;
  for (const std::string& item : items) {
    std::size_t blank = item.find_first_of(" \t\r\n");
    std::string table = item.substr(0, blank);
    bool isTarget = strcasecmp(table.c_str(), target.c_str()) == 0;
    if (isTarget && !targetFound) {
      targetFound = true;
      source.targetAlias = blank == std::string::npos ? "" : trim(item.substr(blank));
      continue;
    }
    source.others.push_back(item);
  }
  return source;
}

std::string joinList(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty())
      text += separator;
    text += item;
  }
  return text;
}

// "EXISTS (SELECT 1 FROM others WHERE cond)", or the bare condition when the
// join names no other table.
std::string existsClause(const JoinSource& source, const std::string& condition) {
  if (source.others.empty())
    return condition;
  std::string where = condition.empty() ? "" : " WHERE " + condition;
  return "EXISTS (SELECT 1 FROM " + joinList(source.others, ", ") + where + ")";
}

std::string targetWithAlias(const std::string& table, const JoinSource& source) {
  return source.targetAlias.empty() ? table : table + " " + source.targetAlias;
}

// DELETE T WHERE ... -> DELETE FROM T WHERE ..., and SQL Server's
// DELETE T FROM T A, U B WHERE c -> DELETE FROM T A WHERE EXISTS (SELECT 1 FROM U B WHERE c).
bool rewriteDelete(Pieces& pieces, std::string& out) {
  std::size_t first = firstSignificant(pieces);
  if (first >= pieces.size() || !pieces[first].isWord("DELETE"))
    return false;
  std::size_t table = nextSignificant(pieces, first);
  if (table >= pieces.size() || pieces[table].isWord("FROM"))
    return false;
  std::size_t from = findTopLevel(pieces, "FROM", table + 1);
  if (from >= pieces.size()) {
    out = join(pieces, 0, table) + "FROM " + join(pieces, table, pieces.size());
    return true;
  }
  std::size_t where = findTopLevel(pieces, "WHERE", from + 1);
  JoinSource source = splitJoinSource(pieces[table].text, splitTopLevel(pieces, from + 1, where));
  std::string condition = where < pieces.size() ? trim(join(pieces, where + 1, pieces.size())) : "";
  std::string clause = existsClause(source, condition);
  out = join(pieces, 0, first) + "DELETE FROM " + targetWithAlias(pieces[table].text, source) +
        (clause.empty() ? "" : " WHERE " + clause);
  return true;
}

// SQL Server's UPDATE T SET c = e FROM T A, U B WHERE cond becomes the
// correlated form UPDATE T A SET c = (SELECT e FROM U B WHERE cond)
// WHERE EXISTS (SELECT 1 FROM U B WHERE cond).
bool rewriteUpdateFrom(Pieces& pieces, std::string& out) {
  std::size_t first = firstSignificant(pieces);
  if (first >= pieces.size() || !pieces[first].isWord("UPDATE"))
    return false;
  std::size_t table = nextSignificant(pieces, first);
  std::size_t set = findTopLevel(pieces, "SET", table + 1);
  std::size_t from = findTopLevel(pieces, "FROM", set + 1);
  if (table >= pieces.size() || set >= pieces.size() || from >= pieces.size())
    return false;
  std::size_t where = findTopLevel(pieces, "WHERE", from + 1);
  JoinSource source = splitJoinSource(pieces[table].text, splitTopLevel(pieces, from + 1, where));
  std::string condition = where < pieces.size() ? trim(join(pieces, where + 1, pieces.size())) : "";
  std::string inner = source.others.empty() ? "" : " FROM " + joinList(source.others, ", ");
  if (!condition.empty())
    inner += " WHERE " + condition;
  std::vector<std::string> assignments;
  for (const std::string& assignment : splitTopLevel(pieces, set + 1, from)) {
    std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || source.others.empty()) {
      assignments.push_back(assignment);
      continue;
    }
    std::string column = trim(assignment.substr(0, equals));
    std::string value = trim(assignment.substr(equals + 1));
    assignments.push_back(column + " = (SELECT " + value + inner + ")");
  }
  std::string clause = existsClause(source, condition);
  out = join(pieces, 0, first) + "UPDATE " + targetWithAlias(pieces[table].text, source) + " SET " +
        joinList(assignments, ", ") + (clause.empty() ? "" : " WHERE " + clause);
  return true;
}

// EXEC p a, b -> EXECUTE PROCEDURE p a, b, or SELECT * FROM p(a, b).
bool rewriteExec(Pieces& pieces, bool returnsRows, std::string& out) {
  std::size_t first = firstSignificant(pieces);
  if (first >= pieces.size() || !(pieces[first].isWord("EXEC") || pieces[first].isWord("EXECUTE")))
    return false;
  std::size_t name = nextSignificant(pieces, first);
  if (name >= pieces.size() || pieces[name].isWord("PROCEDURE") || pieces[name].isWord("BLOCK") ||
      pieces[name].isWord("STATEMENT"))
    return false;
  std::string procedure = pieces[name].text;
  std::string arguments = trim(join(pieces, name + 1, pieces.size()));
  if (!arguments.empty() && arguments.back() == ';')
    arguments.pop_back();
  bool parenthesised = !arguments.empty() && arguments.front() == '(';
  std::string prefix = join(pieces, 0, first);
  if (returnsRows) {
    out = prefix + "SELECT * FROM " + procedure;
    if (!arguments.empty())
      out += parenthesised ? arguments : "(" + arguments + ")";
    return true;
  }
  out = prefix + "EXECUTE PROCEDURE " + procedure + (arguments.empty() ? "" : " " + arguments);
  return true;
}

// A SELECT without a FROM of its own reads from RDB$DATABASE on Firebird.
// Firebird reserves NO (for "NO ACTION"), which SQL Server leaves free as a
// column name. Such a word is quoted unless it opens "NO ACTION".
bool isReservedColumnWord(std::string_view word) {
  return word.size() == 2 && strncasecmp(word.data(), "NO", 2) == 0;
}

void quoteReservedColumns(Pieces& pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].kind != Kind::Word || !isReservedColumnWord(pieces[i].text))
      continue;
    std::size_t next = i + 1;
    while (next < pieces.size() && !pieces[next].significant())
      ++next;
    if (next < pieces.size() && pieces[next].isWord("ACTION"))
      continue;
    pieces[i].kind = Kind::Quoted;
    pieces[i].text = Dialect::firebirdColumn(pieces[i].text);
  }
}

void addDummyTable(Pieces& pieces) {
  std::size_t first = firstSignificant(pieces);
  if (first >= pieces.size() || !pieces[first].isWord("SELECT"))
    return;
  if (findTopLevel(pieces, "FROM", first + 1) < pieces.size())
    return;
  std::size_t end = pieces.size();
  while (end > 0 && (!pieces[end - 1].significant() || pieces[end - 1].isSymbol(";")))
    --end;
  pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(end), Piece{Kind::Word, " FROM RDB$DATABASE"});
}

// The words that begin a statement which writes, runs code, defines or
// controls a transaction on SQL Server, or turn a query into one that writes
// (SELECT ... INTO, the remote row sources that run text of their own).
bool writesOnSqlServer(const SqlToken& word) {
  static constexpr const char* kWords[] = {
      "INSERT", "UPDATE", "DELETE", "MERGE", "TRUNCATE", "BULK", "INTO",
      "EXEC", "EXECUTE", "OPENROWSET", "OPENQUERY", "OPENDATASOURCE",
      "CREATE", "ALTER", "DROP", "GRANT", "REVOKE", "DENY",
      "BEGIN", "COMMIT", "ROLLBACK", "SAVE", "DECLARE", "SET", "USE", "GOTO", "WAITFOR",
      "BACKUP", "RESTORE", "DBCC", "KILL", "SHUTDOWN", "RECONFIGURE", "CHECKPOINT"};
  for (const char* writing : kWords)
    if (word.isWord(writing))
      return true;
  return false;
}

}  // namespace

std::string Dialect::render(std::string_view sqlServerText, const StatementOptions& options) const {
  if (options.native)
    return std::string(sqlServerText);
  switch (engine_) {
    case Engine::SqlServer:
      return std::string(sqlServerText);
    case Engine::Firebird:
      return toFirebird(sqlServerText, options);
  }
  return std::string(sqlServerText);
}

std::string Dialect::toFirebird(std::string_view sqlServerText, const StatementOptions& options) {
  Pieces pieces = toPieces(sqlServerText);
  dropQualifiers(pieces);
  renameFunctions(pieces);
  joinSplitComparisons(pieces);
  rewriteDateLiterals(pieces);
  rewriteFunctionCalls(pieces);
  rewriteTopAndConcatenation(pieces);
  quoteReservedColumns(pieces);
  std::string out;
  if (rewriteExec(pieces, options.procedureReturnsRows, out))
    return out;
  if (rewriteDelete(pieces, out))
    return out;
  if (rewriteUpdateFrom(pieces, out))
    return out;
  addDummyTable(pieces);
  return join(pieces, 0, pieces.size());
}

std::string Dialect::firebirdColumn(std::string_view name) {
  if (!isReservedColumnWord(name))
    return std::string(name);
  std::string quoted = "\"";
  for (char c : name)
    quoted += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return quoted + "\"";
}

bool Dialect::readsOnly(std::string_view text) const {
  bool first = true;
  bool afterSemicolon = false;
  const SqlToken* previous = nullptr;
  for (const SqlToken& token : SqlTokenizer::tokenize(text)) {
    if (token.kind == SqlToken::Kind::Space || token.kind == SqlToken::Kind::Comment)
      continue;
    if (afterSemicolon)
      return false;
    if (first) {
      if (!token.isWord("SELECT") && !token.isWord("WITH"))
        return false;
      first = false;
    } else if (token.isWord("GEN_ID") || (token.isWord("VALUE") && previous && previous->isWord("NEXT"))) {
      // A generator or a sequence moves for good, whatever becomes of the
      // transaction the query runs in.
      return false;
    } else if (engine_ == Engine::SqlServer) {
      // Firebird prepares one statement only and tells its kind; SQL Server
      // runs a batch and tells nothing.
      if (token.isSymbol(";"))
        afterSemicolon = true;
      else if (token.kind == SqlToken::Kind::Word && writesOnSqlServer(token))
        return false;
    }
    previous = &token;
  }
  return !first;
}

}  // namespace kantova::db
