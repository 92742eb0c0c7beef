#include "platform/desktop/ShapeWidget.h"

#include <QPainter>

namespace kantova::desktop {

ShapeWidget::ShapeWidget(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::setOutline(std::optional<QColor> color) {
  outline_ = color;
  update();
}

void ShapeWidget::setFill(std::optional<QColor> color) {
  fill_ = color;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, shape_ == Shape::Ellipse);
  painter.setPen(outline_ ? *outline_ : palette().color(QPalette::WindowText));
  if (fill_)
    painter.setBrush(*fill_);
  QRect area = rect().adjusted(0, 0, -1, -1);
  switch (shape_) {
    case Shape::Box: painter.drawRect(area); break;
    case Shape::Ellipse: painter.drawEllipse(area); break;
    case Shape::Line:
      // A line runs from the top left corner to the bottom right one; a flat
      // or narrow one is drawn along the middle.
      if (area.height() <= 2)
        painter.drawLine(0, height() / 2, width(), height() / 2);
      else if (area.width() <= 2)
        painter.drawLine(width() / 2, 0, width() / 2, height());
      else
        painter.drawLine(area.topLeft(), area.bottomRight());
      break;
  }
}

}  // namespace kantova::desktop
