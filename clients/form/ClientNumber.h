#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::db {
class Connection;
}

namespace kantova::clients {

/// What decides the number of a new client: parameter `Nun_Clie_Auto`, the
/// number typed in the form, the old code and the document number.
struct ClientNumberSource {
  runtime::Long automatic = 0;  ///< `Nun_Clie_Auto`: exactly 1 numbers automatically.
  runtime::Long typed = 0;
  std::string_view oldCode;
  runtime::Decimal document;
};

/// The smallest and largest numbers a client may get: 0 is a new client's and
/// 1 the final consumer's, and the column is a 32-bit integer.
inline constexpr long long kFirstClientNumber = 2;
inline constexpr long long kLastClientNumber = 2147483647;

/// The number a new client takes without asking the database, or 0 when it
/// must be drawn as the highest plus one: always with automatic numbering,
/// and whenever the typed number, the old code or the document would give a
/// number outside 2 .. 2,147,483,647 (an 11-digit document, a code with
/// letters, no document at all). A number typed in the form stands as typed.
runtime::Long derivedClientNumber(const ClientNumberSource& source);

/// The highest client number plus one (at least 2), drawn on the given
/// connection inside its running transaction, which reads committed rows:
/// the highest client stays locked until that transaction ends, so that
/// desks saving at the same moment, in this process or others, never draw
/// the same number (a later desk waits for the earlier one's save). 0 when
/// the draw failed (no transaction, the engine refused) or the numbers are
/// exhausted; then `error`, when given, gets the engine's text of a failed
/// draw (empty when the numbers ran out).
runtime::Long drawClientNumber(db::Connection& connection, std::string* error = nullptr);

/// Draws a new client's number and has `write` insert the client with it, on
/// the connection's running transaction; `write` answers whether the row was
/// written. When it was not (a client saved meanwhile with a number of its
/// own, typed or from its document, took the drawn one), draws once more and
/// writes again. Returns the number written, or 0 when no number could be
/// drawn or the second write failed as well; `drawError`, when given, gets
/// the engine's text of a failed draw.
runtime::Long writeWithDrawnNumber(db::Connection& connection, const std::function<bool(runtime::Long)>& write,
                                   std::string* drawError = nullptr);

}  // namespace kantova::clients
