#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::data {

/// The description of the window-customisation editor, for the window catalogue.
const runtime::WindowDescription& windowConfigEditorDescription();

/// The window-customisation editor "Personalización de la Ventana" over one
/// window id: the window's caption and the list of its recorded controls;
/// for the chosen control, at the level chosen (every user, or one group or
/// user by its number), the caption, the hidden, disabled and required
/// states, the default value, the switch that applies them and the request
/// modes they apply in. "&Guardar" stores the caption and the control's row
/// of that level (creating a group or user row from the control's global
/// row); the window applies them the next time it opens. Customising for
/// every user or for a group (and the caption, which is everyone's) takes
/// the security object's configuration right: without it the editor opens
/// on the user's own row, the caption and the level disabled, and his row
/// keeps what every user's row and his groups' rows hide, disable or
/// require; a user whose number is also one of his groups' (the two share
/// the row) changes nothing. Runs on the caller's thread until the editor
/// closes.
void runWindowConfigEditor(std::string_view windowId);

}  // namespace kantova::data
