#include "frame/helpers/CalendarKey.h"

namespace kantova::frame {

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
