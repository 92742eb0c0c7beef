#include "frame/helpers/TabStops.h"

#include <vector>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {

namespace {

bool takesFocus(runtime::Window& window, const runtime::Control& control) {
  return window.tabStop(control.number());
}

}  // namespace

int nextTabStop(runtime::Window& window, int from, int step) {
  std::vector<runtime::Control*> controls = window.controls();
  int count = static_cast<int>(controls.size());
  if (count == 0)
    return 0;
  int start = 0;
  for (int i = 0; i < count; ++i)
    if (controls[i]->number() == from)
      start = i;
  for (int n = 1; n <= count; ++n) {
    int i = ((start + step * n) % count + count) % count;
    if (takesFocus(window, *controls[i]))
      return controls[i]->number();
  }
  return 0;
}

}  // namespace kantova::frame
