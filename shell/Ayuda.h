#pragma once

#include <string>
#include <string_view>

namespace kantova::classlib {
class PopupClass;
}

namespace kantova::shell {

/// The help menu: a popup of support, documentation and system tools shown
/// where the mouse is; the chosen item runs and the procedure returns.
/// Closing the popup without a choice does nothing.
void AYUDA();

/// The help popup's items, in order, with their names.
void addHelpItems(classlib::PopupClass& popup);

/// Runs the help item of that name (clipped, without regard to case); an
/// unknown or empty name does nothing.
void runHelpItem(std::string_view name);

/// The "Notificaciones" item: the working company's notification, read from
/// its deciphered certificate.
void showNotification();

/// The notification a deciphered certificate carries: its first line that
/// contains "Mensaje=", without it, cut to 5000 characters; empty when no
/// line has it. Lines end at CR LF (a bare LF ends one too).
std::string notificationText(std::string_view certificate);

/// Whether a notification is an HTML page: its first 15 characters,
/// upper-cased, are "<!DOCTYPE HTML>" or "X<!DOCTYPE HTML".
bool isHtmlNotification(std::string_view notification);

}  // namespace kantova::shell
