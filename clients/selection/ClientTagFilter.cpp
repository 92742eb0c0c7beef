/*
 * Builds the SQL condition that limits clients to the working unit, the units it includes and,
 * where it applies, one user's sellers. The condition holds placeholders, and the units and the
 * user are kept beside it. The two parameter lists and the written form all rely on one order:
 * units first, then the user.
 */
#include "clients/selection/ClientTagFilter.h"

#include <optional>

#include "clients/pickers/ClientBaseCondition.h"
#include "frame/services/DbgLog.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

// An empty head turns this trace off; build then logs its own shorter lines.
void trace(const ClientFilterTrace& how, std::string_view text) {
  if (!how.head.empty())
    frame::Dbg_Log(std::string(how.head) + std::string(text));
}

}  // namespace

std::vector<runtime::Value> ClientFilter::listParams() const {
  std::vector<runtime::Value> params;
  for (const std::string& unit : units)
    params.emplace_back(unit);
  // A user of -1 means the condition has no seller part, so no parameter may be added for it.
  if (user != -1)
    params.emplace_back(static_cast<long long>(user));
  return params;
}

db::SqlParams ClientFilter::fileParams() const {
  db::SqlParams params;
  for (const std::string& unit : units)
    params.push_back(db::SqlValue::text(unit));
  if (user != -1)
    params.push_back(db::SqlValue::integer(user));
  return params;
}

// Gives the condition with its values filled in, for the log. Each question mark takes the next
// unit and, once those run out, the user, so the texts must contain no other question mark. A unit
// O'B is written as 'O''B'.
std::string ClientFilter::written() const {
  std::string text;
  std::size_t next = 0;
  for (char c : sql) {
    if (c != '?') {
      text += c;
      continue;
    }
    if (next < units.size()) {
      std::string quoted;
      for (char u : units[next])
        quoted += u == '\'' ? std::string("''") : std::string(1, u);
      text += "'" + quoted + "'";
    } else {
      text += std::to_string(user);
    }
    ++next;
  }
  return text;
}

ClientFilter ClientFilter::build(const ClientBaseInput& input, const ClientFilterTexts& texts,
                                 const ClientFilterTrace& how) {
  if (how.head.empty())
    frame::Dbg_Log("Pasa por el filtro");
  trace(how, "Ingreso a Procedimiento.");
  ClientFilter filter;
  const std::string unit(runtime::clip(input.unit));
  // Without a working unit there is no unit part, whatever it includes.
  if (!unit.empty()) {
    filter.units.push_back(unit);
    for (std::string& included : includedUnitCodes(input.includedUnits))
      filter.units.push_back(std::move(included));
    filter.sql = std::string(texts.unitPrefix);
    // Three units give "?,?,?" and then the closing parenthesis, so the prefix has to open it.
    for (std::size_t i = 0; i < filter.units.size(); ++i)
      filter.sql += i == 0 ? "?" : ",?";
    filter.sql += ")";
  }
  trace(how, "Loc:Filtro(1): " + filter.written());
  if (input.user != -1) {
    trace(how, "Parametro: Vend_Filtrar_Cli: " + input.sellerFilter.toText());
    if (input.sellerFilter != runtime::Decimal() && input.sellerCount) {
      const std::optional<runtime::Long> sellers = input.sellerCount(input.user);
      // No count, or a count of 0, leaves the user at -1 and the condition without a seller part.
      if (sellers && *sellers != 0) {
        // The wording depends on whether a unit part already stands before it.
        filter.sql += std::string(filter.sql.empty() ? texts.sellerFirst : texts.sellerAfterUnits) + "?" +
                      std::string(texts.closing);
        filter.user = input.user;
        if (how.head.empty())
          frame::Dbg_Log(filter.written());
      }
    }
    trace(how, "Loc:Filtro(2): " + filter.written());
  }
  trace(how, "Loc:Filtro(3): " + filter.written());
  return filter;
}

}  // namespace kantova::clients
