#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// What a client category demands of its clients: when `restricts` is set,
/// an age between `minimum` and `maximum` (both inclusive) and, unless
/// `sex` is empty, that sex.
struct CategoryLimits {
  bool restricts = false;
  std::string sex;
  int minimum = 0;
  int maximum = 0;
};

/// The refusal of the category's age and sex check for a client of `age`
/// years and sex `clientSex`; empty when the client fits the category. The
/// age goes first: a client outside the range is told about the age even
/// when the sex does not fit either.
std::string categoryRefusal(const CategoryLimits& limits, int age, std::string_view clientSex);

/// The limits of category `category` as CLIENTES_TIPOS holds them; a
/// category without a row restricts nothing.
CategoryLimits categoryLimits(runtime::Short category);

/// Whether a database function's name, taken from the installation's
/// parameters, may be written into a statement: an identifier of letters,
/// digits and "_" not beginning with a digit, optionally after "dbo.".
bool validFunctionName(std::string_view name);

/// How the save of a category change went.
struct CategorySave {
  bool saved = false;
  /// The old-code statement sent to the database; empty when none was.
  std::string statement;
  /// What the user is told when the save did not happen.
  std::string message;
};

/// Writes the client of the CLI buffer after a change of category. When the
/// category differs from `openingCategory` and `function` (the parameter
/// Cli_Tipo_Camb_SP) is not blank, "SELECT function(category,client)" gives
/// the client's new old code, cut to 14 characters. The call and the write
/// are one transaction. A function that fails leaves the old code as it was
/// and the client is written all the same (the engine's reason goes to the
/// trace); a write the database refuses rolls the transaction back and
/// leaves the old code in the buffer as it was.
/// A function name that is not an identifier is refused before anything runs.
CategorySave saveCategoryChange(runtime::Short openingCategory, std::string_view function);

}  // namespace kantova::clients
