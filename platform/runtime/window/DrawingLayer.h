#pragma once

#include <string>
#include <vector>

#include "platform/runtime/window/ControlStyle.h"

namespace kantova::runtime {

/// One shape a procedure drew on its window, behind the controls.
struct DrawnShape {
  enum class Kind { Box, Text };
  Kind kind = Kind::Box;
  Rect at;   ///< A box's area; a text's position (width and height 0).
  Rgb pen;   ///< A box's border, or a text's colour.
  Rgb fill;  ///< A box's fill.
  std::string text;
  /// The control a box was drawn around, 0 for none: a front that lays its
  /// controls out itself draws the box around the control where it put it,
  /// as far beyond its edges as the box is beyond the control's area.
  int around = 0;

  /// The same drawing: what a box was drawn around is not compared.
  friend bool operator==(const DrawnShape& a, const DrawnShape& b) {
    return a.kind == b.kind && a.at.x == b.at.x && a.at.y == b.at.y && a.at.width == b.at.width &&
           a.at.height == b.at.height && a.pen == b.pen && a.fill == b.fill && a.text == b.text;
  }
};

/// What a procedure draws on its window behind the controls (the focus
/// highlight's frame): filled boxes and short texts, with a pen colour and a
/// font colour, and blank areas that wipe what lies inside them. The runtime
/// draws nothing itself: the shapes go out with the window's snapshot, for a
/// front to paint and for tests to read.
class DrawingLayer {
 public:
  using Shape = DrawnShape;

  const Rgb& penColor() const { return pen_; }
  void setPenColor(Rgb color) { pen_ = color; }
  const Rgb& fontColor() const { return font_; }
  void setFontColor(Rgb color) { font_ = color; }

  /// A box in the pen colour, filled; `around` the control it surrounds.
  void box(Rect at, Rgb fill, int around = 0);
  /// A text at a position, in the font colour.
  void text(int x, int y, std::string text);
  /// Wipes every shape that lies wholly inside the area.
  void blank(Rect at);

  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  Rgb pen_;
  Rgb font_;
  std::vector<Shape> shapes_;
};

}  // namespace kantova::runtime
