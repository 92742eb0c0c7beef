#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

// Values that windows remember from one use to the next: per user (by
// procedure, preset number and variable name) and per computer (by the
// computer's name and three keys). Values are texts of up to 5000
// characters; callers convert them.
namespace kantova::frame {

/// The characters a saved value holds.
inline constexpr std::size_t SavedValueWidth = 5000;

/// Saves a user's value. With `database` 0 the value goes to the settings
/// file (AppIni: section = procedure, entry = variable); otherwise to
/// Seg_Usuarios_Var under the current user, the procedure, the preset number
/// (0 for the working values) and the variable, replacing what was there.
/// A table that cannot be opened is reported in a message box; a row that
/// cannot be written is reported by the file manager and in the trace.
void UserVar_Put(std::string_view procedure, std::string_view variable, std::string_view value,
                 runtime::Byte database = 1, runtime::Short preset = 0);

/// A user's saved value, 5000 characters padded with blanks; blank when
/// nothing is stored. In the database store a value not found there is taken
/// over from the settings file: the file's value (blank when it has none) is
/// written as the row and returned.
std::string UserVar_Get(std::string_view procedure, std::string_view variable, runtime::Byte database = 1,
                        runtime::Short preset = 0);

/// Keys (procedure, variable, the computer's name and the three computer keys)
/// hold up to 100 characters. A longer key is never clipped: it is refused
/// with a message and a trace line, nothing is written and a read is blank.

/// Saves a value for this computer in TAB_PC_VAR, replacing what was there.
void PcVar_Put(std::string_view key1, std::string_view key2, std::string_view key3, std::string_view value);

/// This computer's saved value, 5000 characters padded with blanks; blank when
/// nothing is stored (nothing is written then).
std::string PcVar_Get(std::string_view key1, std::string_view key2, std::string_view key3);

}  // namespace kantova::frame
