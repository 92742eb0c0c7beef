#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/lib/BoundStatement.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

/// An SQL condition over the client list's view (the client table under the
/// alias A) with its "?" marks and the values bound to them, in order. No
/// text that comes from a user, a reader or a setting is ever pasted into
/// `sql`.
using SqlCondition = data::SqlCondition;

/// What the client base condition is built from: the working business unit
/// and the units it includes (codes in single quotes separated by commas,
/// "'01','02'"), the current user (-1: nobody logged in), the parameter that
/// limits the clients to the user's sellers, and how the user's sellers are
/// counted (nothing when the count failed).
struct ClientBaseInput {
  std::string unit;
  std::string includedUnits;
  runtime::Long user = -1;
  runtime::Decimal sellerFilter;
  std::function<std::optional<runtime::Long>(runtime::Long user)> sellerCount;
  /// The trace line the building starts with.
  std::string_view firstTrace = "Ingreso a Filtro Inicial......";

  /// The inputs as this thread holds them: the data library's globals, the
  /// logged-in user, the parameter "Vend_Filtrar_Cli" and a count of the
  /// user's rows in Vendedores_Usuarios.
  static ClientBaseInput current();
};

/// The units a unit also sees, each code unquoted; a doubled quote inside a
/// code is one quote.
std::vector<std::string> includedUnitCodes(std::string_view list);

/// The business-unit part alone: the clients of the working unit and of the
/// units it includes; empty without a working unit, whatever it includes.
SqlCondition unitCondition(const ClientBaseInput& input);

/// The client base condition: the unit part, then the clients of the
/// user's sellers when the user is known, the parameter asks for it and the
/// user has sellers.
SqlCondition clientBaseCondition(const ClientBaseInput& input);

/// The search picker's state part: active, inactive or both. With neither
/// box ticked both are ticked (the picker shows them so).
void addStateCondition(SqlCondition& condition, runtime::Byte& active, runtime::Byte& inactive);

/// The picker with a caller's filter: the caller's filter (trailing blanks
/// removed) kept within the user's units. The caller's text is put between
/// parentheses, so an OR in it cannot reach clients outside those units.
/// A leading "+" adds the unit part to the tab's own filter when the caller
/// gives none.
SqlCondition filteredCondition(const SqlCondition& units, std::string_view callerFilter);

}  // namespace kantova::clients
