#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QIcon>

#include "platform/runtime/window/ControlStyle.h"

// How a control's described look becomes Qt's: fonts, colours, icons and the
// mark of a required entry.
namespace kantova::desktop {

/// The background of a required entry, as the classic forms tint them.
QColor requiredBackground();

QColor colorOf(const runtime::Rgb& rgb);

/// `base` with what the described font sets: family, size in points, weight,
/// italic, underline and strike-out. An empty description leaves it as it is.
QFont fontOf(const QFont& base, const runtime::Font& font);

/// The freedesktop theme name for an icon as windows name them
/// ("CALENDAR.ICO" -> "x-office-calendar"); empty when none fits.
QString themeIconName(const std::string& icon);

/// The theme icon for a described icon, or a standard icon of the style when
/// the theme lacks it; a null icon when nothing fits.
QIcon iconOf(const std::string& icon);

/// The icon a window's title bar shows: its described icon, or the suite's
/// own when it has none or none fits.
QIcon windowIconOf(const std::string& icon);

}  // namespace kantova::desktop
