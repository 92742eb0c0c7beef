#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {

namespace {

// Numbers the controls as the window does when it creates them; true once
// the control sought is reached, its number in `found`.
bool numberTree(const std::vector<ControlDescription>& controls, std::string_view use, int& occurrence, int& next,
                int& found) {
  for (const ControlDescription& control : controls) {
    const int number = control.number != 0 ? control.number : next;
    if (number >= next) next = number + 1;
    if (control.use == use && --occurrence == 0) {
      found = number;
      return true;
    }
    if (numberTree(control.children, use, occurrence, next, found)) return true;
  }
  return false;
}

}  // namespace

int controlNumberOf(const WindowDescription& description, std::string_view use, int occurrence) {
  int next = 1;
  int found = 0;
  if (occurrence < 1) return 0;
  return numberTree(description.controls, use, occurrence, next, found) ? found : 0;
}

}  // namespace kantova::runtime
