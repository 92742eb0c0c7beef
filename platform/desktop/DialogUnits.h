#pragma once

#include <QFont>
#include <QRect>

#include "platform/runtime/window/ControlStyle.h"

namespace kantova::desktop {

/// Window descriptions give positions and sizes in dialog units: a quarter of
/// the font's average character width across and an eighth of its height
/// down. This turns them into pixels for the screen font.
class DialogUnits {
public:
  explicit DialogUnits(const QFont& font);

  int x(int units) const;
  int y(int units) const;
  /// A rectangle in pixels; a zero width or height stays zero.
  QRect rect(const runtime::Rect& at) const;
  int charWidth() const { return charWidth_; }
  int charHeight() const { return charHeight_; }

private:
  int charWidth_ = 0;
  int charHeight_ = 0;
};

}  // namespace kantova::desktop
