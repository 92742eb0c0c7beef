#pragma once

#include <optional>

#include <QColor>
#include <QWidget>

namespace kantova::desktop {

/// A box, an ellipse or a line of a window: drawn, never focused, and
/// transparent to the mouse so that what lies under it stays usable.
class ShapeWidget : public QWidget {
public:
  enum class Shape { Box, Ellipse, Line };

  ShapeWidget(Shape shape, QWidget* parent);

  Shape shape() const { return shape_; }
  /// The outline's colour; none: the palette's text colour.
  void setOutline(std::optional<QColor> color);
  /// The inside's colour; none: left unpainted.
  void setFill(std::optional<QColor> color);
  std::optional<QColor> fill() const { return fill_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  Shape shape_;
  std::optional<QColor> outline_;
  std::optional<QColor> fill_;
};

}  // namespace kantova::desktop
