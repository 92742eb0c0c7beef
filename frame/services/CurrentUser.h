#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

// The current user's id, as the data library's security object holds it once
// the user has logged in. The saved values and presets are keyed by it.
namespace kantova::frame {

/// The current user's id; the security object's NoUser (-1) before anyone
/// logged in.
runtime::Short currentUserId();
/// Sets the current user's id (the log-in sets it).
void setCurrentUserId(runtime::Short id);

/// The demo database's administrator, "Administrador" in SEG_User, whom the
/// host and the desktop start as when no other user is named.
inline constexpr runtime::Long kDemoAdministrator = -1;

/// Starts the work of this process as user `number` of SEG_User: the
/// security object takes the user's number and name, which the notes, the
/// audit and every row keyed by a user carry from then on. False, with the
/// reason in `error` and the user left as it was, when the table has no
/// such user or cannot be read.
bool logIn(runtime::Long number, std::string& error);

}  // namespace kantova::frame
