/*
 * Builds the SQL conditions that limit which clients a picker lists. The unit part comes first,
 * and the seller part, the active state or a caller's filter is joined to it with AND. Values
 * travel beside the text as parameters, in the order of their "?" marks, so text and parameters
 * have to grow together. An empty condition means no limit.
 */
#include "clients/pickers/ClientBaseCondition.h"

#include "frame/services/CurrentUser.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"

namespace kantova::clients {

namespace {

// A parameter read as a real number; a missing one, or one that is no
// number, is 0.
runtime::Decimal realParameter(std::string_view name) {
  try {
    return frame::XPARAM.Get(name).toDecimal();
  } catch (const runtime::DecimalOverflow&) {
    return {};
  }
}

// A failed query gives nullopt, which the caller can tell from a count of zero. The count arrives
// as text in COL1 and is clipped before the conversion.
std::optional<runtime::Long> countSellers(runtime::Long user) {
  if (data::XRESP("SELECT COUNT(*) FROM Vendedores_Usuarios WHERE Id_Usuario = ?", {user}) != 0)
    return std::nullopt;
  return runtime::toLong(runtime::Value(std::string(runtime::clip(data::XR.COL1.get()))).toInt64());
}

}  // namespace

// The seller count is passed as a function, so its query runs only if clientBaseCondition gets as
// far as needing it.
ClientBaseInput ClientBaseInput::current() {
  return {.unit = std::string(runtime::clip(data::GLO.Id_Unid_Negocio.get())),
          .includedUnits = std::string(runtime::clip(data::GLO.ID_UNID_NEGOCIO_INC.get())),
          .user = frame::currentUserId(),
          .sellerFilter = realParameter("Vend_Filtrar_Cli"),
          .sellerCount = countSellers};
}

// Reads the list character by character: '01','O''B' gives 01 and O'B. A comma inside quotes
// belongs to the code, blanks outside quotes are dropped, and empty or blank codes are left out.
std::vector<std::string> includedUnitCodes(std::string_view list) {
  std::vector<std::string> units;
  std::string unit;
  bool quoted = false;
  auto finish = [&] {
    if (!runtime::clip(unit).empty()) units.emplace_back(runtime::clip(unit));
    unit.clear();
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == '\'') {
      // Inside quotes two quotes stand for one; the extra step of i skips the second, which would
      // otherwise close the code.
      if (quoted && i + 1 < list.size() && list[i + 1] == '\'') {
        unit += '\'';
        ++i;
        continue;
      }
      quoted = !quoted;
      continue;
    }
    if (c == ',' && !quoted) {
      finish();
      continue;
    }
    if (quoted || c != ' ') unit += c;
  }
  // No comma follows the last code, so it is stored here.
  finish();
  return units;
}

// Unit 01 with '02','03' included gives IN (?,?,?) and the values 01, 02, 03. ISNULL makes a
// client without a unit compare as an empty text.
SqlCondition unitCondition(const ClientBaseInput& input) {
  const std::string unit(runtime::clip(input.unit));
  if (unit.empty()) return {};
  SqlCondition condition{.sql = "ISNULL(A.Id_Unid_Negocio,'') IN (?", .params = {runtime::Value(unit)}};
  for (std::string& included : includedUnitCodes(input.includedUnits)) {
    condition.sql += ",?";
    condition.params.emplace_back(std::move(included));
  }
  condition.sql += ")";
  return condition;
}

SqlCondition clientBaseCondition(const ClientBaseInput& input) {
  frame::Dbg_Log(input.firstTrace);
  SqlCondition condition = unitCondition(input);
  // The count runs last, only for a logged-in user (not -1) and a parameter other than 0.
  if (input.user != -1 && input.sellerFilter != runtime::Decimal() && input.sellerCount) {
    const std::optional<runtime::Long> sellers = input.sellerCount(input.user);
    // A failed count or a user without sellers adds nothing, so only the unit part limits the
    // list.
    if (sellers && *sellers != 0) {
      // The seller part reads, as it always has, with two blanks after IN
      // when it stands alone; the trace shows the condition as written.
      const runtime::Value user(static_cast<long long>(input.user));
      if (condition.empty())
        condition = {.sql = "(A.Id_Vendedor IN  (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))",
                     .params = {user}};
      else
        condition.append(" AND ",
                         {.sql = "(A.Id_Vendedor IN (SELECT Id_Vendedor FROM Vendedores_Usuarios WHERE Id_Usuario = ?))",
                          .params = {user}});
    }
  }
  frame::Dbg_Log("Fin de Filtro inicial, filtro: " + condition.traceText());
  return condition;
}

void addStateCondition(SqlCondition& condition, runtime::Byte& active, runtime::Byte& inactive) {
  if (active == 0 && inactive == 0) {
    active = 1;
    inactive = 1;
  }
  // Equal boxes need no condition. With one ticked, a client whose Activo is null counts as
  // inactive.
  if ((active != 0) == (inactive != 0)) return;
  condition.append(" AND ", {.sql = active != 0 ? "ISNULL(A.Activo,0) = 1" : "ISNULL(A.Activo,0) = 0"});
}

// Without units the caller's filter is returned as it came, without parentheses. With both, the
// result is the unit part AND (filter), and the parameters are those of the units alone.
SqlCondition filteredCondition(const SqlCondition& units, std::string_view callerFilter) {
  const std::string filter(runtime::clip(callerFilter));
  if (units.empty()) return {.sql = filter};
  if (filter.empty()) return {.sql = "+" + units.sql, .params = units.params};
  SqlCondition condition = units;
  condition.sql += " AND (" + filter + ")";
  return condition;
}

}  // namespace kantova::clients
