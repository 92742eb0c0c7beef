#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/SqlValue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

class SelectorValues;

/// A built condition: SQL Server's text with a "?" for every value, the
/// values in the order of their marks, and the trace lines the build wrote.
struct SelectionCondition {
  std::string text;
  db::SqlParams params;
  std::vector<std::string> trace;
  /// Whether a ticked criterion added to the text: the seller and
  /// business-unit restrictions alone select no one's choice, and a date
  /// criterion whose dates are missing (or, for a range that says so,
  /// inverted) adds nothing.
  bool hasCriterion = false;
};

/// What the condition depends on besides the window's values.
struct SelectionContext {
  /// The tag-file selector has neither the app nor the contract price-list
  /// criterion.
  bool tagFile = false;
  /// The current user; -1 when nobody is logged in.
  runtime::Long userId = -1;
  /// The parameter Vend_Filtrar_Cli.
  long long sellerFilter = 0;
  /// The working business unit.
  std::string unit;
  /// How many sellers the user has in Vendedores_Usuarios; nullopt when the
  /// count was refused.
  std::function<std::optional<long long>(runtime::Long userId)> countSellers;
};

/// Turns the ticked criteria of a client selector into one condition over
/// the client table "cli" (and, when contracts are marked, the contract
/// table "o"). Values are never spliced into the text: codes, texts and
/// numbers are bound, dates are the data library's literals.
class SelectionCriteria {
 public:
  static SelectionCondition build(const SelectorValues& values, const SelectionContext& context);

  /// The condition of one product not billed in the month of `month`, with
  /// its own values, to go after a built condition (preceded by " AND "
  /// when that is not empty).
  static SelectionCondition productNotBilled(std::string_view product, runtime::Long month);

  /// True when any criterion box is ticked, the product box included: the
  /// seller and business-unit restrictions are not criteria.
  static bool anyTicked(const SelectorValues& values, bool tagFile);

  /// The SQL of the seller count, with the user bound.
  static constexpr std::string_view kSellerCount = "SELECT COUNT(*) FROM Vendedores_Usuarios WHERE Id_Usuario = ?";
};

}  // namespace kantova::clients
