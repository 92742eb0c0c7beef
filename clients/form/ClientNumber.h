#pragma once

#include <functional>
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

/// The highest client number plus one (1 for an empty table), read on the
/// given connection, so inside its transaction. Firebird answers the maximum
/// from the first entry of the descending index over the number. 0 when the
/// statement failed or the numbers are exhausted.
runtime::Long drawClientNumber(db::Connection& connection);

/// Draws a new client's number and has `write` insert the client with it, on
/// the connection's running transaction; `write` answers whether the row was
/// written. When it was not (another form took the number since it was
/// drawn, and the key refuses it a second time), draws once more, above the
/// refused number even when this transaction's snapshot does not show the
/// other form's row yet, and writes again. Returns the number written, or 0
/// when the second write failed as well.
runtime::Long writeWithDrawnNumber(db::Connection& connection, const std::function<bool(runtime::Long)>& write);

}  // namespace kantova::clients
