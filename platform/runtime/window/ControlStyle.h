#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kantova::runtime {

/// A colour as red, green and blue components from 0 to 255.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// A font; an empty name and zero numbers mean the window's own.
struct Font {
  std::string name;
  int size = 0;
  std::optional<Rgb> color;
  int style = 0;  ///< Weight and flags as the runtime stores them; 700 is bold.
  int charset = 0;
};

/// Position and size in window units.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// The edges of its window a control keeps its distance to when the window
/// is resized: kept to the left and the right it grows with the width, to
/// the right alone it moves with it; the same for the top and the bottom.
struct Anchors {
  bool left = true;
  bool top = true;
  bool right = false;
  bool bottom = false;

  friend bool operator==(const Anchors&, const Anchors&) = default;
};

/// How a control places its text. The customisation tables store the letter.
enum class Justification { Left, Right, Center, Decimal };

/// "L", "R", "C" or "D".
char justificationLetter(Justification justification);

}  // namespace kantova::runtime
