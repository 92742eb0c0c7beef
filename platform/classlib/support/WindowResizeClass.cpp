#include "platform/classlib/support/WindowResizeClass.h"

#include <algorithm>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

void WindowResizeClass::Init(runtime::Window& window, int strategy) {
  window_ = &window;
  strategy_ = strategy;
  minSize_.reset();
  maxSize_.reset();
}

void WindowResizeClass::Kill() {
  window_ = nullptr;
  minSize_.reset();
  maxSize_.reset();
}

void WindowResizeClass::SetStrategy(int control, int position, int size) {
  if (!window_)
    return;
  runtime::Control* target = window_->find(control);
  if (!target)
    return;
  runtime::Anchors anchors;
  const bool right = (position & kFixRight) != 0 && (position & kFixLeft) == 0;
  anchors.left = !right;
  anchors.right = right || (size & kConstantRight) != 0;
  const bool bottom = (position & kFixBottom) != 0;
  anchors.top = !bottom;
  anchors.bottom = bottom || (size & kConstantBottom) != 0;
  target->setAnchors(anchors);
}

WindowResizeClass::Size WindowResizeClass::limit(Size size) const {
  if (maxSize_) {
    size.width = std::min(size.width, maxSize_->width);
    size.height = std::min(size.height, maxSize_->height);
  }
  if (minSize_) {
    size.width = std::max(size.width, minSize_->width);
    size.height = std::max(size.height, minSize_->height);
  }
  return size;
}

}  // namespace kantova::classlib
