#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// The number the older client form gives a new client before its save, or
/// the reason it refuses to save. With `Nun_Clie_Auto` 1 the number is drawn
/// inside the save (0 here, no refusal). Otherwise a typed number stands;
/// without one, the old code when there is one, else the document number.
/// A number that is not a whole number from 2 to 2,147,483,647 (an old code
/// with letters, no document, an 11-digit document) is refused: the client
/// would otherwise be stored as number 0 or under another number.
struct OldClientNumber {
  runtime::Long number = 0;
  std::string refusal;  ///< Empty when the save may go on.
};

OldClientNumber oldClientNumber(runtime::Long automatic, runtime::Long typed, std::string_view oldCode,
                                const runtime::Decimal& document);

}  // namespace kantova::clients
