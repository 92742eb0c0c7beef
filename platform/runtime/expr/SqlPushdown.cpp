#include "platform/runtime/expr/SqlPushdown.h"

#include <cstdio>

#include "platform/runtime/expr/CompiledExpression.h"
#include "platform/runtime/expr/detail/CompiledImpl.h"
#include "platform/runtime/values/Date.h"

namespace kantova::runtime {
namespace {

using expr::AstNode;
using expr::BinaryOp;
using expr::BuiltinId;
using expr::CompareOp;
using expr::NodeKind;
using expr::Scalar;

/// One side of a comparison: either a constant known now, or SQL over columns.
struct Operand {
  bool constant = false;
  Scalar value;              // When constant.
  std::string sql;           // When not: the SQL expression, maybe with "?".
  SqlColumn::Type type = SqlColumn::Type::Number;
  bool nullable = false;
  std::string nullTest;      // The column whose NULL makes the expression NULL.
};

CompareOp negate(CompareOp op) {
  switch (op) {
  case CompareOp::Equal:
    return CompareOp::NotEqual;
  case CompareOp::NotEqual:
    return CompareOp::Equal;
  case CompareOp::Less:
    return CompareOp::GreaterEqual;
  case CompareOp::LessEqual:
    return CompareOp::Greater;
  case CompareOp::Greater:
    return CompareOp::LessEqual;
  case CompareOp::GreaterEqual:
    return CompareOp::Less;
  }
  return op;
}

/// The same comparison with its operands swapped: a < b is b > a.
CompareOp mirror(CompareOp op) {
  switch (op) {
  case CompareOp::Equal:
  case CompareOp::NotEqual:
    return op;
  case CompareOp::Less:
    return CompareOp::Greater;
  case CompareOp::LessEqual:
    return CompareOp::GreaterEqual;
  case CompareOp::Greater:
    return CompareOp::Less;
  case CompareOp::GreaterEqual:
    return CompareOp::LessEqual;
  }
  return op;
}

const char* sqlOf(CompareOp op) {
  switch (op) {
  case CompareOp::Equal:
    return " = ";
  case CompareOp::NotEqual:
    return " <> ";
  case CompareOp::Less:
    return " < ";
  case CompareOp::LessEqual:
    return " <= ";
  case CompareOp::Greater:
    return " > ";
  case CompareOp::GreaterEqual:
    return " >= ";
  }
  return " = ";
}

bool holds(CompareOp op, int c) {
  switch (op) {
  case CompareOp::Equal:
    return c == 0;
  case CompareOp::NotEqual:
    return c != 0;
  case CompareOp::Less:
    return c < 0;
  case CompareOp::LessEqual:
    return c <= 0;
  case CompareOp::Greater:
    return c > 0;
  case CompareOp::GreaterEqual:
    return c >= 0;
  }
  return false;
}

bool hasLetters(std::string_view text) {
  for (char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80)
      return true;
  }
  return false;
}

/// The value a NULL of the column stands for in the runtime.
Scalar nullDefault(SqlColumn::Type type) {
  if (type == SqlColumn::Type::Text) {
    Scalar blank;
    blank.setText({});
    return blank;
  }
  return Scalar::ofInt(0);
}

class Translator {
public:
  Translator(const CompiledExpression::Impl& impl, const SqlColumnMapper& columns, SqlDialect dialect)
      : impl_(impl), dialect_(dialect) {
    impl_.resolve();
    for (const expr::NameEntry& name : impl_.names)
      columns_.push_back(name.function || !columns ? std::nullopt : columns(name.key));
  }

  SqlFilter run() {
    SqlFilter filter;
    std::optional<std::string> where = condition(impl_.root, false);
    if (!where) {
      filter.reason = reason_;
      return filter;
    }
    filter.pushable = true;
    filter.where = std::move(*where);
    filter.params = std::move(params_);
    filter.exact = exact_;
    return filter;
  }

private:
  std::nullopt_t fail(std::string why) {
    if (reason_.empty())
      reason_ = std::move(why);
    return std::nullopt;
  }

  std::string param(Value value) {
    params_.push_back(std::move(value));
    return "?";
  }

  bool hasColumn(const AstNode& node) const {
    if (node.kind == NodeKind::Variable && columns_[node.slot])
      return true;
    for (const AstNode& child : node.children) {
      if (hasColumn(child))
        return true;
    }
    return false;
  }

  /// Whether every name of a column-free part is bound, so it can be evaluated now.
  bool bound(const AstNode& node) const {
    if (node.kind == NodeKind::Variable && !impl_.slots[node.slot].variable)
      return false;
    if (node.kind == NodeKind::BoundCall && !impl_.slots[node.slot].function)
      return false;
    for (const AstNode& child : node.children) {
      if (!bound(child))
        return false;
    }
    return true;
  }

  std::optional<Scalar> evaluateNow(const AstNode& node) {
    if (!bound(node))
      return fail("un nombre no es columna ni está ligado");
    Scalar value;
    expr::Evaluator evaluator(impl_.slots);
    try {
      evaluator.eval(node, value);
    } catch (const std::exception& e) {
      return fail(e.what());
    }
    if (evaluator.error())
      return fail(evaluator.error().text());
    value.own();
    return value;
  }

  std::optional<std::string> condition(const AstNode& node, bool negated) {
    if (!hasColumn(node)) {
      std::optional<Scalar> value = evaluateNow(node);
      if (!value)
        return std::nullopt;
      return value->truthy() != negated ? "1=1" : "1=0";
    }
    switch (node.kind) {
    case NodeKind::Not:
      return condition(node.children[0], !negated);
    case NodeKind::Compare: {
      std::optional<Operand> left = operand(node.children[0]);
      if (!left)
        return std::nullopt;
      std::optional<Operand> right = operand(node.children[1]);
      if (!right)
        return std::nullopt;
      return compare(std::move(*left), negated ? negate(node.compare) : node.compare, std::move(*right));
    }
    case NodeKind::Chain:
      if (node.ops.front() == BinaryOp::And || node.ops.front() == BinaryOp::Or)
        return junction(node, negated);
      break;
    case NodeKind::Builtin:
      if (node.builtin == BuiltinId::InList)
        return inList(node, negated);
      if (node.builtin == BuiltinId::InRange)
        return inRange(node, negated);
      break;
    case NodeKind::Constant:
    case NodeKind::Variable:
    case NodeKind::BoundCall:
    case NodeKind::Negate:
      break;
    }
    // Anything else is a value used as a condition: true when not 0 or blank.
    std::optional<Operand> value = operand(node);
    if (!value)
      return std::nullopt;
    Operand zero;
    zero.constant = true;
    zero.value = nullDefault(value->type);
    return compare(std::move(*value), negated ? CompareOp::Equal : CompareOp::NotEqual, std::move(zero));
  }

  std::optional<std::string> junction(const AstNode& node, bool negated) {
    for (BinaryOp op : node.ops) {
      if (op == BinaryOp::Xor)
        return fail("XOR");
    }
    // NOT goes down to the comparisons (De Morgan), so that no NOT stands
    // over a condition that a NULL could make unknown.
    const bool conjunction = (node.ops.front() == BinaryOp::And) != negated;
    std::string out = "(";
    for (std::size_t i = 0; i < node.children.size(); ++i) {
      std::optional<std::string> part = condition(node.children[i], negated);
      if (!part)
        return std::nullopt;
      if (i > 0)
        out += conjunction ? " AND " : " OR ";
      out += *part;
    }
    return out + ")";
  }

  std::optional<Operand> operand(const AstNode& node) {
    if (!hasColumn(node)) {
      std::optional<Scalar> value = evaluateNow(node);
      if (!value)
        return std::nullopt;
      Operand out;
      out.constant = true;
      out.value = std::move(*value);
      return out;
    }
    if (node.kind == NodeKind::Variable) {
      const SqlColumn& column = *columns_[node.slot];
      Operand out;
      out.sql = column.expression;
      out.type = column.type;
      out.nullable = column.nullable;
      out.nullTest = column.expression;
      return out;
    }
    if (node.kind != NodeKind::Builtin)
      return fail("operación sobre columnas");
    if (node.builtin == BuiltinId::Upper || node.builtin == BuiltinId::Lower) {
      std::optional<Operand> inner = textColumn(node.children[0]);
      if (!inner)
        return std::nullopt;
      inner->sql = (node.builtin == BuiltinId::Upper ? "UPPER(" : "LOWER(") + inner->sql + ")";
      return inner;
    }
    // SQL compares texts ignoring trailing blanks, as the runtime does.
    if (node.builtin == BuiltinId::Clip)
      return textColumn(node.children[0]);
    if (node.builtin == BuiltinId::InString)
      return inString(node);
    if (node.builtin != BuiltinId::Len)
      return fail("función sobre columnas");
    const AstNode& arg = node.children[0];
    if (arg.kind != NodeKind::Builtin || arg.builtin != BuiltinId::Clip)
      return fail("LEN de una columna sin CLIP");
    std::optional<Operand> inner = textColumn(arg.children[0]);
    if (!inner)
      return std::nullopt;
    inner->sql = dialect_ == SqlDialect::Firebird ? "CHAR_LENGTH(TRIM(TRAILING FROM " + inner->sql + "))"
                                                  : "LEN(" + inner->sql + ")";
    inner->type = SqlColumn::Type::Number;
    return inner;
  }

  std::optional<Operand> textColumn(const AstNode& node) {
    std::optional<Operand> inner = operand(node);
    if (!inner)
      return std::nullopt;
    if (inner->constant || inner->type != SqlColumn::Type::Text)
      return fail("función de texto sobre algo que no es una columna de texto");
    return inner;
  }

  std::optional<Operand> inString(const AstNode& node) {
    // Only the plain search (every position, from the start) has an SQL form.
    const auto& args = node.children;
    if (hasColumn(args[0]))
      return fail("INSTRING de una columna");
    std::optional<Scalar> sub = evaluateNow(args[0]);
    if (!sub)
      return std::nullopt;
    const std::string needle = sub->toText();
    std::int64_t step = static_cast<std::int64_t>(needle.size());
    if (args.size() > 2) {
      std::optional<Scalar> s = hasColumn(args[2]) ? std::nullopt : evaluateNow(args[2]);
      if (!s)
        return fail("INSTRING con paso variable");
      step = s->toInt();
    }
    if (args.size() > 3) {
      std::optional<Scalar> start = hasColumn(args[3]) ? std::nullopt : evaluateNow(args[3]);
      if (!start || start->toInt() != 1)
        return fail("INSTRING desde otra posición");
    }
    if (step != 1 || needle.empty())
      return fail("INSTRING con paso distinto de 1");
    if (hasLetters(needle))
      exact_ = false;
    // The column's text is read before the parameter so the "?" order holds.
    std::optional<Operand> column = operand(args[1]);
    if (!column)
      return std::nullopt;
    if (column->constant || column->type != SqlColumn::Type::Text)
      return fail("INSTRING sobre algo que no es una columna de texto");
    Operand out = *column;
    out.type = SqlColumn::Type::Number;
    if (dialect_ == SqlDialect::Firebird) {
      out.sql = "POSITION(" + param(Value(needle)) + " IN " + column->sql + ")";
      return out;
    }
    out.sql = "CHARINDEX(" + param(Value(needle)) + ", " + column->sql + ")";
    return out;
  }

  /// The parameter for a constant compared with a column of a type; nothing
  /// when the runtime would compare them in a way SQL cannot.
  std::optional<Value> paramFor(const Scalar& value, SqlColumn::Type type) {
    switch (type) {
    case SqlColumn::Type::Number:
      // A column of numbers against anything compares numerically; a text
      // whose number no decimal holds is left to the evaluator.
      try {
        return Value(value.toDecimal());
      } catch (const DecimalOverflow&) {
        return fail("número demasiado grande para compararlo en SQL");
      }
    case SqlColumn::Type::Text:
      if (!value.isText())
        return fail("columna de texto comparada con un número");
      if (hasLetters(value.text()))
        exact_ = false;
      return Value(std::string(value.text()));
    case SqlColumn::Type::Date: {
      if (value.isText())
        return fail("columna de fecha comparada con un texto");
      const YearMonthDay ymd = ymdFromDate(static_cast<std::int32_t>(value.toInt()));
      if (ymd.year == 0)
        return fail("columna de fecha comparada con una fecha vacía");
      char iso[16];
      std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
      return Value(std::string(iso));
    }
    }
    return std::nullopt;
  }

  std::optional<std::string> compare(Operand left, CompareOp op, Operand right) {
    if (left.constant && !right.constant) {
      std::swap(left, right);
      op = mirror(op);
    }
    if (right.constant) {
      std::optional<Value> value = paramFor(right.value, left.type);
      if (!value)
        return std::nullopt;
      // The collation orders texts its own way (accents, punctuation); the
      // runtime orders them by character code.
      if (left.type == SqlColumn::Type::Text && op != CompareOp::Equal && op != CompareOp::NotEqual)
        exact_ = false;
      std::string test = left.sql + sqlOf(op) + param(std::move(*value));
      // A NULL reads as 0 or blank in the runtime: when that passes the test,
      // NULL rows must pass it in SQL too.
      const bool nullPasses = holds(op, expr::Evaluator::compare(nullDefault(left.type), right.value));
      if (left.nullable && nullPasses)
        return "(" + test + " OR " + left.nullTest + " IS NULL)";
      return test;
    }
    if (left.type != right.type)
      return fail("columnas de tipos distintos");
    if (left.type == SqlColumn::Type::Text)
      exact_ = false;
    auto side = [&](const Operand& o) {
      if (!o.nullable)
        return o.sql;
      return "COALESCE(" + o.sql + (o.type == SqlColumn::Type::Text ? ", '')" : ", 0)");
    };
    if ((left.nullable || right.nullable) && left.type == SqlColumn::Type::Date)
      return fail("fechas que pueden faltar");
    return side(left) + sqlOf(op) + side(right);
  }

  /// INLIST(column, constants...) as a condition: IN or NOT IN.
  std::optional<std::string> inList(const AstNode& node, bool negated) {
    std::optional<Operand> column = operand(node.children[0]);
    if (!column)
      return std::nullopt;
    if (column->constant || column->type == SqlColumn::Type::Date)
      return fail("INLIST de algo que no es una columna");
    // INLIST compares texts: a number column only matches numbers.
    std::vector<Scalar> values;
    bool defaultListed = false;
    const Scalar fallback = nullDefault(column->type);
    for (std::size_t i = 1; i < node.children.size(); ++i) {
      if (hasColumn(node.children[i]))
        return fail("INLIST con columnas en la lista");
      std::optional<Scalar> value = evaluateNow(node.children[i]);
      if (!value)
        return std::nullopt;
      if (column->type == SqlColumn::Type::Number && value->isText())
        return fail("INLIST de una columna numérica con textos");
      if (fallback.toText() == value->toText())
        defaultListed = true;
      values.push_back(std::move(*value));
    }
    std::string out = column->sql + (negated ? " NOT IN (" : " IN (");
    for (std::size_t i = 0; i < values.size(); ++i) {
      std::optional<Value> value = paramFor(values[i], column->type);
      if (!value)
        return std::nullopt;
      out += (i > 0 ? ", " : "") + param(std::move(*value));
    }
    out += ")";
    if (column->nullable && defaultListed != negated)
      return "(" + out + " OR " + column->nullTest + " IS NULL)";
    return out;
  }

  /// INRANGE(column, low, high) as a condition: BETWEEN, or outside it.
  std::optional<std::string> inRange(const AstNode& node, bool negated) {
    std::optional<Operand> column = operand(node.children[0]);
    if (!column)
      return std::nullopt;
    if (column->constant || hasColumn(node.children[1]) || hasColumn(node.children[2]))
      return fail("INRANGE con columnas en los límites");
    std::optional<Scalar> low = evaluateNow(node.children[1]);
    std::optional<Scalar> high = low ? evaluateNow(node.children[2]) : std::nullopt;
    if (!low || !high)
      return std::nullopt;
    if (column->type == SqlColumn::Type::Text)
      exact_ = false;
    std::optional<Value> lowParam = paramFor(*low, column->type);
    std::optional<Value> highParam = lowParam ? paramFor(*high, column->type) : std::nullopt;
    if (!lowParam || !highParam)
      return std::nullopt;
    const Scalar fallback = nullDefault(column->type);
    const bool defaultInside = expr::Evaluator::compare(fallback, *low) >= 0 &&
                               expr::Evaluator::compare(fallback, *high) <= 0;
    // The negated form names the column twice; a column expression with a
    // parameter of its own would then need it twice.
    if (negated && column->sql.find('?') != std::string::npos)
      return fail("INRANGE negado sobre INSTRING");
    std::string out;
    if (negated) {
      out = "(" + column->sql + " < " + param(std::move(*lowParam));
      out += " OR " + column->sql + " > " + param(std::move(*highParam)) + ")";
    } else {
      out = column->sql + " BETWEEN " + param(std::move(*lowParam));
      out += " AND " + param(std::move(*highParam));
    }
    if (column->nullable && defaultInside != negated)
      return "(" + out + " OR " + column->nullTest + " IS NULL)";
    return out;
  }

  const CompiledExpression::Impl& impl_;
  SqlDialect dialect_;
  std::vector<std::optional<SqlColumn>> columns_;
  std::vector<Value> params_;
  std::string reason_;
  bool exact_ = true;
};

}  // namespace

SqlFilter SqlPushdown::translate(const CompiledExpression& filter, const SqlColumnMapper& columns,
                                 SqlDialect dialect) {
  if (!filter.ok()) {
    SqlFilter failed;
    failed.reason = filter.compileError().text();
    return failed;
  }
  return Translator(filter.impl(), columns, dialect).run();
}

}  // namespace kantova::runtime
