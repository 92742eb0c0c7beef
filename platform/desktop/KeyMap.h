#pragma once

class QKeyEvent;

namespace kantova::desktop {

/// The runtime's key code of a key a person pressed (F-keys, Enter, Esc, Tab,
/// arrows, letters and digits, with Shift, Ctrl and Alt), or of the
/// character a key without a code of its own typed (ñ, é, a comma, a hyphen:
/// `runtime::keys::character`); 0 for a key the runtime has no code for.
int runtimeKeyCode(const QKeyEvent& event);

/// True for keys a window hears itself rather than the control with the
/// focus: F-keys, Esc, and combinations with Ctrl or Alt.
bool isWindowKey(int code);

}  // namespace kantova::desktop
