#include "platform/runtime/expr/detail/Evaluator.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/runtime/expr/detail/Builtins.h"
#include "platform/runtime/values/Text.h"

namespace kantova::runtime::expr {
namespace {

/// The longest text that joining may build; beyond it the evaluation fails
/// instead of exhausting memory.
constexpr std::size_t kEvaluatorMaxTextLength = 16 * 1024 * 1024;

/// Whether a comparison holds for an ordering c of -1, 0 or 1: bit c + 1 of
/// the operator's mask, so that no branch depends on the operator.
bool holds(CompareOp op, int c) {
  static constexpr unsigned kMasks[] = {
      0b010,  // Equal
      0b101,  // NotEqual
      0b001,  // Less
      0b011,  // LessEqual
      0b100,  // Greater
      0b110,  // GreaterEqual
  };
  return ((kMasks[static_cast<unsigned>(op)] >> (c + 1)) & 1u) != 0;
}

/// The condition form of CHOOSE is meant when the first argument is itself a
/// condition (a comparison or a logical operator) or stands alone.
bool isCondition(const AstNode& node) {
  if (node.kind == NodeKind::Compare || node.kind == NodeKind::Not)
    return true;
  if (node.kind != NodeKind::Chain || node.ops.empty())
    return false;
  const BinaryOp op = node.ops.front();
  return op == BinaryOp::And || op == BinaryOp::Or || op == BinaryOp::Xor;
}

}  // namespace

void Evaluator::setError(ExprError error) {
  if (!error_)
    error_ = std::move(error);
}

void Evaluator::load(const VariableRef& variable, Scalar& out) {
  switch (variable.kind()) {
  case VariableRef::Kind::Byte:
    out.setInt(*static_cast<const std::uint8_t*>(variable.address()));
    return;
  case VariableRef::Kind::Short:
    out.setInt(*static_cast<const std::int16_t*>(variable.address()));
    return;
  case VariableRef::Kind::UShort:
    out.setInt(*static_cast<const std::uint16_t*>(variable.address()));
    return;
  case VariableRef::Kind::Long:
    out.setInt(*static_cast<const std::int32_t*>(variable.address()));
    return;
  case VariableRef::Kind::ULong:
    out.setInt(*static_cast<const std::uint32_t*>(variable.address()));
    return;
  case VariableRef::Kind::Int64:
    out.setInt(*static_cast<const std::int64_t*>(variable.address()));
    return;
  case VariableRef::Kind::Real: {
    const auto exact = Decimal::fromDouble(*static_cast<const double*>(variable.address()));
    out.setDecimal(exact ? *exact : Decimal());
    return;
  }
  case VariableRef::Kind::Decimal:
    out.setDecimalAsIs(*static_cast<const Decimal*>(variable.address()));
    return;
  case VariableRef::Kind::Text:
    out.setBorrowedText(*static_cast<const std::string*>(variable.address()));
    return;
  case VariableRef::Kind::FixedText:
    out.setBorrowedText(static_cast<const FixedText*>(variable.address())->text());
    return;
  case VariableRef::Kind::Value:
    fromValue(*static_cast<const Value*>(variable.address()), out);
    return;
  case VariableRef::Kind::Getter:
    fromValue(variable.getter()(), out);
    return;
  }
}

int Evaluator::compare(const Scalar& a, const Scalar& b) {
  if (a.kind() == Scalar::Kind::Int && b.kind() == Scalar::Kind::Int)
    return (a.intValue() > b.intValue()) - (a.intValue() < b.intValue());
  if (a.isText() && b.isText()) {
    const int c = compareText(a.text(), b.text());
    return (c > 0) - (c < 0);
  }
  const Decimal x = a.toDecimal();
  const Decimal y = b.toDecimal();
  return x < y ? -1 : (y < x ? 1 : 0);
}

void Evaluator::eval(const AstNode& node, Scalar& out) {
  if (error_)
    return;
  switch (node.kind) {
  case NodeKind::Constant:
    if (node.constant->isText()) {
      out.setBorrowedText(node.constant->text());
      return;
    }
    out = *node.constant;
    return;
  case NodeKind::Variable:
    load(*slots_[node.slot].variable, out);
    return;
  case NodeKind::Builtin:
    evalBuiltin(node, out);
    return;
  case NodeKind::BoundCall:
    evalBoundCall(node, out);
    return;
  case NodeKind::Negate: {
    eval(node.children[0], out);
    if (out.kind() == Scalar::Kind::Int && out.intValue() != std::numeric_limits<std::int64_t>::min()) {
      out.setInt(-out.intValue());
      return;
    }
    out.setDecimal(-out.toDecimal());
    return;
  }
  case NodeKind::Not:
    out.setInt(test(node.children[0]) ? 0 : 1);
    return;
  case NodeKind::Chain:
    evalChain(node, out);
    return;
  case NodeKind::Compare:
    out.setInt(testCompare(node) ? 1 : 0);
    return;
  }
}

bool Evaluator::test(const AstNode& node) {
  if (error_)
    return false;
  switch (node.kind) {
  case NodeKind::Compare:
    return testCompare(node);
  case NodeKind::Not:
    return !test(node.children[0]) && !error_;
  case NodeKind::Chain:
    if (node.ops.front() == BinaryOp::And || node.ops.front() == BinaryOp::Or || node.ops.front() == BinaryOp::Xor)
      return testChain(node);
    break;
  case NodeKind::Constant:
  case NodeKind::Variable:
  case NodeKind::Builtin:
  case NodeKind::BoundCall:
  case NodeKind::Negate:
    break;
  }
  Scalar value;
  eval(node, value);
  return !error_ && value.truthy();
}

namespace {

/// A whole number read from where it is stored.
inline std::int64_t readWhole(std::uint8_t kind, const void* address) {
  switch (static_cast<VariableRef::Kind>(kind)) {
  case VariableRef::Kind::Byte:
    return *static_cast<const std::uint8_t*>(address);
  case VariableRef::Kind::Short:
    return *static_cast<const std::int16_t*>(address);
  case VariableRef::Kind::UShort:
    return *static_cast<const std::uint16_t*>(address);
  case VariableRef::Kind::Long:
    return *static_cast<const std::int32_t*>(address);
  case VariableRef::Kind::ULong:
    return *static_cast<const std::uint32_t*>(address);
  case VariableRef::Kind::Int64:
  case VariableRef::Kind::Real:
  case VariableRef::Kind::Decimal:
  case VariableRef::Kind::Text:
  case VariableRef::Kind::FixedText:
  case VariableRef::Kind::Value:
  case VariableRef::Kind::Getter:
    break;
  }
  return *static_cast<const std::int64_t*>(address);
}

}  // namespace

bool Evaluator::testWhole(const AstNode& node) {
  const std::int64_t x = readWhole(node.leftKind, node.leftAddress);
  const std::int64_t y = readWhole(node.rightKind, node.rightAddress);
  return holds(node.compare, (x > y) - (x < y));
}

bool Evaluator::testCompare(const AstNode& node) {
  // Most filters compare whole-number fields with whole constants or
  // variables: read them straight from their storage, without building values.
  if (node.wholeCompare)
    return testWhole(node);
  return testCompareValues(node);
}

bool Evaluator::testCompareValues(const AstNode& node) {
  Scalar a;
  Scalar b;
  eval(node.children[0], a);
  eval(node.children[1], b);
  if (error_)
    return false;
  return holds(node.compare, compare(a, b));
}

bool Evaluator::testChain(const AstNode& node) {
  if (node.ops.front() == BinaryOp::And) {
    // An AND chain is one level of the grammar, so every link is an AND.
    for (const AstNode& child : node.children) {
      if (!test(child))
        return false;
    }
    return !error_;
  }
  bool acc = test(node.children[0]);
  for (std::size_t i = 1; i < node.children.size() && !error_; ++i) {
    if (node.ops[i - 1] == BinaryOp::Or) {
      acc = acc || test(node.children[i]);
      continue;
    }
    acc = acc != test(node.children[i]);
  }
  return acc && !error_;
}

void Evaluator::evalChain(const AstNode& node, Scalar& out) {
  switch (node.ops.front()) {
  case BinaryOp::And:
  case BinaryOp::Or:
  case BinaryOp::Xor:
    out.setInt(testChain(node) ? 1 : 0);
    return;
  case BinaryOp::Concat:
    concat(node, out);
    return;
  case BinaryOp::Add:
  case BinaryOp::Subtract:
  case BinaryOp::Multiply:
  case BinaryOp::Divide:
  case BinaryOp::Modulo:
  case BinaryOp::Power:
    break;
  }
  eval(node.children[0], out);
  Scalar rhs;
  for (std::size_t i = 1; i < node.children.size() && !error_; ++i) {
    eval(node.children[i], rhs);
    if (error_)
      return;
    arithmetic(node.ops[i - 1], out, rhs);
  }
}

void Evaluator::arithmetic(BinaryOp op, Scalar& acc, const Scalar& rhs) {
  if (acc.kind() == Scalar::Kind::Int && rhs.kind() == Scalar::Kind::Int) {
    std::int64_t result = 0;
    const std::int64_t a = acc.intValue();
    const std::int64_t b = rhs.intValue();
    switch (op) {
    case BinaryOp::Add:
      if (!__builtin_add_overflow(a, b, &result))
        return acc.setInt(result);
      break;
    case BinaryOp::Subtract:
      if (!__builtin_sub_overflow(a, b, &result))
        return acc.setInt(result);
      break;
    case BinaryOp::Multiply:
      if (!__builtin_mul_overflow(a, b, &result))
        return acc.setInt(result);
      break;
    case BinaryOp::Modulo:
      if (b == 0)
        return setError(ExprError(ExprErrorCode::DivisionByZero, {}));
      if (b != -1)
        return acc.setInt(a % b);
      return acc.setInt(0);
    case BinaryOp::Divide:
    case BinaryOp::Power:
    case BinaryOp::Concat:
    case BinaryOp::And:
    case BinaryOp::Or:
    case BinaryOp::Xor:
      break;
    }
  }
  const Decimal x = acc.toDecimal();
  const Decimal y = rhs.toDecimal();
  switch (op) {
  case BinaryOp::Add:
    return acc.setDecimal(x + y);
  case BinaryOp::Subtract:
    return acc.setDecimal(x - y);
  case BinaryOp::Multiply:
    return acc.setDecimal(x * y);
  case BinaryOp::Divide:
    if (y.isZero())
      return setError(ExprError(ExprErrorCode::DivisionByZero, {}));
    return acc.setDecimal(x.divide(y));
  case BinaryOp::Modulo: {
    if (y.isZero())
      return setError(ExprError(ExprErrorCode::DivisionByZero, {}));
    const Decimal quotient = x.divide(y).truncated(0);
    return acc.setDecimal(x - quotient * y);
  }
  case BinaryOp::Power:
    return power(acc, rhs);
  case BinaryOp::Concat:
  case BinaryOp::And:
  case BinaryOp::Or:
  case BinaryOp::Xor:
    return;
  }
}

void Evaluator::power(Scalar& acc, const Scalar& rhs) {
  const Decimal base = acc.toDecimal();
  std::int64_t exponent = 0;
  // Whole exponents multiply exactly; others go through the mathematical
  // library, which is fine for the square roots and rates that use them.
  if (rhs.asInt(exponent) && exponent >= -64 && exponent <= 64) {
    Decimal result(1);
    Decimal factor = base;
    for (std::int64_t e = exponent < 0 ? -exponent : exponent; e > 0; e >>= 1) {
      if (e & 1)
        result = result * factor;
      if (e > 1)
        factor = factor * factor;
    }
    if (exponent >= 0)
      return acc.setDecimal(result);
    if (result.isZero())
      return setError(ExprError(ExprErrorCode::DivisionByZero, {}));
    return acc.setDecimal(Decimal(1).divide(result));
  }
  const double value = std::pow(base.toDouble(), rhs.toDecimal().toDouble());
  const auto exact = Decimal::fromDouble(value);
  if (!exact)
    return setError(ExprError(ExprErrorCode::NumberOverflow, "potencia"));
  acc.setDecimal(*exact);
}

void Evaluator::concat(const AstNode& node, Scalar& out) {
  std::string joined;
  Scalar part;
  for (const AstNode& child : node.children) {
    eval(child, part);
    if (error_)
      return;
    if (part.isText())
      joined += part.text();
    else
      joined += part.toText();
    if (joined.size() > kEvaluatorMaxTextLength)
      return setError(ExprError(ExprErrorCode::TextTooLong, std::to_string(joined.size()) + " caracteres"));
  }
  out.setText(std::move(joined));
}

void Evaluator::evalBuiltin(const AstNode& node, Scalar& out) {
  if (node.builtin == BuiltinId::Choose)
    return evalChoose(node, out);
  const std::size_t count = node.children.size();
  std::array<Scalar, 2> small;
  std::vector<Scalar> large;
  std::span<Scalar> args;
  if (count <= small.size()) {
    args = std::span<Scalar>(small.data(), count);
  } else {
    large.resize(count);
    args = std::span<Scalar>(large);
  }
  for (std::size_t i = 0; i < count; ++i) {
    eval(node.children[i], args[i]);
    if (error_)
      return;
  }
  ExprError failure;
  Builtins::call(node.builtin, args, out, failure);
  if (failure)
    setError(std::move(failure));
}

void Evaluator::evalChoose(const AstNode& node, Scalar& out) {
  const std::size_t count = node.children.size();
  if (count == 1) {
    out.setInt(test(node.children[0]) ? 1 : 0);
    return;
  }
  std::size_t pick = count - 1;  // Out of range: the last value.
  if (isCondition(node.children[0])) {
    // CHOOSE(condition, true value, false value).
    pick = test(node.children[0]) ? 1 : count - 1;
  } else {
    Scalar index;
    eval(node.children[0], index);
    const std::int64_t n = index.toInt();
    if (n >= 1 && static_cast<std::size_t>(n) < count)
      pick = static_cast<std::size_t>(n);
  }
  if (error_)
    return;
  eval(node.children[pick], out);
}

namespace {

/// How many bound functions are running on this thread, one inside another.
int& callDepth() {
  thread_local int depth = 0;
  return depth;
}

struct CallDepthGuard {
  CallDepthGuard() { ++callDepth(); }
  ~CallDepthGuard() { --callDepth(); }
};

}  // namespace

void Evaluator::evalBoundCall(const AstNode& node, Scalar& out) {
  const NameSlot& slot = slots_[node.slot];
  const std::shared_ptr<const FunctionBinding> binding = slot.function;
  std::vector<Value> args;
  args.reserve(node.children.size());
  Scalar arg;
  for (const AstNode& child : node.children) {
    eval(child, arg);
    if (error_)
      return;
    args.push_back(toValue(arg));
  }
  const int count = static_cast<int>(args.size());
  if (count < binding->minArgs || count > binding->maxArgs)
    return setError(ExprError(ExprErrorCode::WrongArgumentCount,
                              slot.name + " con " + std::to_string(count) + (count == 1 ? " parámetro" : " parámetros")));
  if (callDepth() >= kMaxCallDepth)
    return setError(ExprError(ExprErrorCode::TooDeep, slot.name + " se llama a sí misma"));
  CallDepthGuard guard;
  std::string failure;
  const Value result = binding->function(args, failure);
  if (!failure.empty())
    return setError(ExprError(ExprErrorCode::FunctionFailed, failure));
  fromValue(result, out);
}

}  // namespace kantova::runtime::expr
