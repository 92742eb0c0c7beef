/*
 * Records shapes in drawing order, each keeping the pen or font colour set when it was added.
 */
#include "platform/runtime/window/DrawingLayer.h"

#include <algorithm>

namespace kantova::runtime {

namespace {

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

void DrawingLayer::box(Rect at, Rgb fill, int around) {
  shapes_.push_back(Shape{Shape::Kind::Box, at, pen_, fill, {}, around});
}

void DrawingLayer::text(int x, int y, std::string text) {
  shapes_.push_back(Shape{Shape::Kind::Text, Rect{x, y, 0, 0}, font_, {}, std::move(text)});
}

void DrawingLayer::blank(Rect at) {
  // Shared edges count as inside, and a text is judged by its position alone: one at 10,10 goes
  // with the area 0,0,10,10.
  std::erase_if(shapes_, [&](const Shape& shape) { return inside(shape.at, at); });
}

}  // namespace kantova::runtime
