#pragma once

#include <string>
#include <vector>

namespace kantova::classlib {

/// A length in thousandths of an inch, the unit fixed report layouts are
/// drawn in, as millimetres.
inline double mmFromThou(double thou) { return thou * 0.0254; }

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
};

/// A rectangle drawn with a thin line.
struct PageBox {
  double xMm = 0;
  double yMm = 0;
  double widthMm = 0;
  double heightMm = 0;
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
};

}  // namespace kantova::classlib
