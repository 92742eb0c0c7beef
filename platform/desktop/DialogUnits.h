#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include "platform/runtime/window/ControlStyle.h"

namespace kantova::desktop {

/// Window descriptions give positions and sizes in dialog units: a quarter of
/// the font's average character width across and an eighth of its height
/// down. This turns them into pixels for the screen font, drawn smaller by
/// a scale where a window must fit a smaller room.
class DialogUnits {
public:
  explicit DialogUnits(const QFont& font);

  /// Draws what follows smaller by these shares across and down (1 draws
  /// it at the font's own measure).
  void setScale(double across, double down);
  bool scaled() const { return across_ < 1 || down_ < 1; }

  int x(int units) const;
  int y(int units) const;
  /// A rectangle in pixels; a zero width or height stays zero.
  QRect rect(const runtime::Rect& at) const;
  /// A size in pixels at the font's own measure, whatever the scale.
  QSize unscaled(int width, int height) const;
  int charWidth() const { return charWidth_; }
  int charHeight() const { return charHeight_; }

private:
  int charWidth_ = 0;
  int charHeight_ = 0;
  double across_ = 1;
  double down_ = 1;
};

}  // namespace kantova::desktop
