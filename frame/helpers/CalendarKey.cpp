#include "frame/helpers/CalendarKey.h"

namespace kantova::frame {

std::string withCalendarHint(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos)
    return std::string(CalendarKeyTip);
  const std::string_view trimmed = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  return std::string(trimmed) + " - " + std::string(CalendarKeyTip);
}

void addCalendarHint(runtime::Control& control) {
  control.setTip(withCalendarHint(control.tip()));
  control.setMessage(withCalendarHint(control.message()));
}

void addCalendarHints(runtime::Window& window, std::initializer_list<std::string_view> uses) {
  for (const std::string_view use : uses)
    if (runtime::Control* control = window.find(use))
      addCalendarHint(*control);
}

bool SelectedDateCalendar::press(runtime::Window& window, const runtime::Event& event) const {
  if (event.code != runtime::EventCode::AlertKey || event.key != CalendarKey || button_ == 0) return false;
  window.post(runtime::EventCode::Accepted, button_);
  return true;
}

void SelectedDateCalendar::hold(runtime::Window& window, int button) {
  button_ = button;
  if (button_ != 0)
    window.alert(CalendarKey);
  else
    window.unalert(CalendarKey);
}

}  // namespace kantova::frame
