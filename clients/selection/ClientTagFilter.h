#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/SqlValue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Value;
}

namespace kantova::clients {

struct ClientBaseInput;

/// The texts one routine of a multi-select client picker writes its
/// business-unit and seller condition with: the file queries name the
/// clients table "Clientes", the list view names it "A", and each picker
/// spells its seller part its own way.
struct ClientFilterTexts {
  /// What comes before the unit codes ("ISNULL(A.Id_Unid_Negocio,'') IN (").
  std::string_view unitPrefix;
  /// The seller part when there is no unit part, and when there is, each
  /// ending just before the user id.
  std::string_view sellerFirst;
  std::string_view sellerAfterUnits;
  /// What follows the user id.
  std::string_view closing;
};

/// How a routine writes its debug lines: the in-memory picker writes a line
/// at each step, each after a head naming the procedure and the routine; the
/// tag-file picker writes "Pasa por el filtro" and, only when it has added
/// the seller part, the condition.
struct ClientFilterTrace {
  /// Empty: the short trace.
  std::string_view head = {};
};

/// The business-unit and seller condition of a multi-select client picker.
/// Every unit code and the user id are bound values ("?" marks, units first,
/// then the user); `written()` gives the condition as the suite writes it,
/// with the codes quoted in place, for the trace.
struct ClientFilter {
  std::string sql;
  std::vector<std::string> units;
  /// The user whose sellers limit the clients; -1 when no seller part.
  runtime::Long user = -1;

  bool empty() const { return sql.empty(); }
  std::vector<runtime::Value> listParams() const;
  db::SqlParams fileParams() const;
  std::string written() const;

  /// Builds the condition from the working context, the seller parameter
  /// and the user's sellers; a failed seller count leaves the seller part
  /// out.
  static ClientFilter build(const ClientBaseInput& input, const ClientFilterTexts& texts,
                            const ClientFilterTrace& trace);
};

}  // namespace kantova::clients
