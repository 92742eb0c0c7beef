#pragma once

#include <span>
#include <string_view>

#include "platform/runtime/expr/ExprError.h"
#include "platform/runtime/expr/detail/AstNode.h"
#include "platform/runtime/expr/detail/Scalar.h"
#include "platform/runtime/values/Value.h"

namespace kantova::runtime::expr {

/// A function of the evaluator itself, with how many arguments it takes.
struct BuiltinInfo {
  std::string_view name;
  BuiltinId id;
  int minArgs;
  int maxArgs;
};

/// The evaluator's own functions: lookup by name, and the call itself.
class Builtins {
public:
  /// The function of that name (upper case), or nullptr.
  static const BuiltinInfo* find(std::string_view upperName);

  /// Calls a function on evaluated arguments (CHOOSE is the evaluator's, since
  /// it evaluates only the argument it picks). Sets `error` on failure.
  static void call(BuiltinId id, std::span<Scalar> args, Scalar& out, ExprError& error);
};

/// The expression's scalar as the runtime's value, and back.
Value toValue(const Scalar& s);
void fromValue(const Value& v, Scalar& out);

}  // namespace kantova::runtime::expr
