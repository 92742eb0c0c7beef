#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/window/ControlStyle.h"

namespace kantova::classlib {

/// A length in thousandths of an inch, the unit fixed report layouts are
/// drawn in, as millimetres.
inline double mmFromThou(double thou) { return thou * 0.0254; }

/// How a text sits in the room it is given.
enum class TextAlign { Left, Right, Center };

/// The room a number picture of `positions` characters takes in a font of
/// `points` points: a digit's advance (0.556 of the size in Arial and the
/// faces that stand in for it, bold or not) for every position. A fixed
/// layout's number, which its picture right-aligns in those positions, is
/// drawn right-aligned in this room from the control's place, so that a
/// column of amounts of any length ends at one edge.
inline double numberRoomMm(int positions, double points) { return positions * 0.556 * points * 25.4 / 72.0; }

/// A text placed on a printed page; positions in millimetres from the top
/// left corner, the text's baseline at `yMm`.
struct PageText {
  double xMm = 0;
  double yMm = 0;
  std::string text;
  double points = 9;
  bool bold = false;
  /// The report control that printed it ("CLI:Razon_Social"): the element
  /// the XML output writes it under. Empty for none.
  std::string name;
  /// The room the text has from `xMm`: it is aligned within it, and what
  /// does not fit is cut off at a whole character rather than drawn over
  /// what stands beside it. 0: the text runs from `xMm` as long as it is.
  double widthMm = 0;
  TextAlign align = TextAlign::Left;
  /// The face ("Courier New"); empty for the page's.
  std::string font;
  runtime::Rgb color{};
  bool italic = false;
  bool underline = false;
  /// What the XML output writes under `name` when it is not the text drawn:
  /// a check's value (1 or 0) rather than its box and caption.
  std::optional<std::string> value;
};

/// A rectangle drawn with a thin line, filled first when it has a fill
/// colour (the grey band behind a report's headings).
struct PageBox {
  double xMm = 0;
  double yMm = 0;
  double widthMm = 0;
  double heightMm = 0;
  std::optional<runtime::Rgb> fill;
  bool outline = true;
};

/// A straight thin line from one point to another.
struct PageLine {
  double x1Mm = 0;
  double y1Mm = 0;
  double x2Mm = 0;
  double y2Mm = 0;
};

/// An image file fitted into its place, keeping its proportions.
struct PageImage {
  std::string file;
  double xMm = 0;
  double yMm = 0;
  double widthMm = 0;
  double heightMm = 0;
};

/// One printed page as a report procedure lays it out: its paper, its font
/// and what is drawn on it. The texts keep the order in which the report
/// prints them, so that a reader of the page (a test) sees them in that order.
struct PageModel {
  double widthMm = 210;
  double heightMm = 297;
  std::string font = "Arial";
  std::vector<PageImage> images;
  std::vector<PageText> texts;
  std::vector<PageBox> boxes;
  std::vector<PageLine> lines;
};

}  // namespace kantova::classlib
