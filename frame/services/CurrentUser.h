#pragma once

#include "platform/runtime/values/NumericTypes.h"

// The current user's id, as the data library's security object holds it once
// the user has logged in. The saved values and presets are keyed by it.
namespace kantova::frame {

/// The current user's id; the security object's NoUser (-1) before anyone
/// logged in.
runtime::Short currentUserId();
/// Sets the current user's id (the log-in sets it).
void setCurrentUserId(runtime::Short id);

}  // namespace kantova::frame
