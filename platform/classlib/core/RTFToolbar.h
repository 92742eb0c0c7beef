#pragma once

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {
class Window;
}

namespace kantova::classlib {

class RTFControlClass;

/// The class library's rich-text toolbar: one group ("?GCAB") holding the
/// buttons, options, checks and drop lists of the editor's functions (new,
/// open, save, print, find, find and replace, cut, copy, paste, undo, redo,
/// tab stops, paragraph indents, the alignment, bullets and their style,
/// font name, size and charset, bold, italic, underline, font colour and
/// highlight), each with its tip, for a window that puts it above its
/// rich-text control.
runtime::ControlDescription rtfToolbarGroup();

/// The same toolbar in Spanish, for a window that speaks it: its tips, the
/// captions of its checks and options and the items of its lists
/// ("Negrita", "Viñetas y numeración", "Números arábigos"...), the lists'
/// values (the functions' numbers) and the font names unchanged.
runtime::ControlDescription rtfToolbarGroupInSpanish();

/// Binds every toolbar control the window has (and the editor's information
/// displays "?SHOWFILENAME", "?SHOWLINENO", "?SHOWPOSINLINE", "?SHOWDIRTY",
/// when present) to its function of `editor`.
void bindRtfToolbar(RTFControlClass& editor, runtime::Window& window);

}  // namespace kantova::classlib
