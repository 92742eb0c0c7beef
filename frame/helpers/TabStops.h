#pragma once

namespace kantova::runtime {
class Window;
}

// The window's own tab order, as Tab and Shift+Tab walk it: the controls that
// can take the focus (entries, texts, spins, combos, lists, checks, radios and
// buttons), visible, enabled and not read-only, in control order, wrapping at
// either end.
// The runtime walks it for a person's Tab; the helpers walk it for the keys
// they turn into focus moves.
namespace kantova::frame {

/// The next tab stop after `from` (step 1) or the one before it (step -1);
/// 0 when the window has none. A `from` that is not a control starts the walk
/// from the first control.
int nextTabStop(runtime::Window& window, int from, int step);

}  // namespace kantova::frame
