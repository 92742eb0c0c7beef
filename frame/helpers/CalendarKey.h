#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"

// F3 on a date entry presses the calendar button beside it. A form lists its
// date entries with their buttons in a table of its own (rows with the use
// names `entry` and `button`, whatever else they carry) and hands the table
// to these helpers, which post the button's Accepted event; the form opens
// the calendar where it takes the button.
namespace kantova::frame {

/// The key that opens the calendar of a date entry.
inline constexpr int CalendarKey = runtime::keys::F1 + 2;
/// The tip of a date entry or a calendar button that the key serves.
inline constexpr std::string_view CalendarKeyTip = "Presione F3 para ver el calendario.";

/// A tip or status-bar message that tells of the key: the text, trimmed,
/// then " - " and the hint; the hint alone for an empty text.
std::string withCalendarHint(std::string_view text);

/// A date entry or its calendar button tells of the key in its tip and in
/// the status-bar message it shows while it has the focus.
void addCalendarHint(runtime::Control& control);

/// As addCalendarHint() for each of the window's controls named, skipping
/// those the window lacks.
void addCalendarHints(runtime::Window& window, std::initializer_list<std::string_view> uses);

/// A table's row for a form that keeps nothing else beside the two.
struct DateButton {
  const char* entry;
  const char* button;
};

/// The number of the calendar button of the date entry numbered `entry` in
/// the window; 0 when `entry` is none of the table's entries, or the window
/// lacks the entry or its button.
template <class Rows>
int calendarButtonOf(runtime::Window& window, int entry, const Rows& rows) {
  if (entry == 0) return 0;
  for (const auto& row : rows) {
    const runtime::Control* found = window.find(std::string_view(row.entry));
    if (found == nullptr || found->number() != entry) continue;
    const runtime::Control* button = window.find(std::string_view(row.button));
    return button != nullptr ? button->number() : 0;
  }
  return 0;
}

/// For date entries that carry the key among their own alert keys: the key
/// pressed in one of the table's entries presses its calendar button.
/// Answers whether it did.
template <class Rows>
bool pressCalendarButton(runtime::Window& window, const runtime::Event& event, const Rows& rows) {
  if (event.code != runtime::EventCode::AlertKey || event.key != CalendarKey) return false;
  const int button = calendarButtonOf(window, event.control, rows);
  if (button != 0) window.post(runtime::EventCode::Accepted, button);
  return button != 0;
}

/// For windows that take the key only while a date entry is selected: the
/// window alerts it while one of the table's entries is selected, and the
/// key then presses that entry's calendar button.
class SelectedDateCalendar {
 public:
  /// A control was selected: the key is alerted on the window if it is one
  /// of the table's entries, and given back otherwise.
  template <class Rows>
  void select(runtime::Window& window, int selected, const Rows& rows) {
    hold(window, calendarButtonOf(window, selected, rows));
  }
  /// The key pressed while a date entry is selected presses its calendar
  /// button. Answers whether it did.
  bool press(runtime::Window& window, const runtime::Event& event) const;
  /// The date was taken: the key is given back until a date entry is
  /// selected again.
  void release(runtime::Window& window) { hold(window, 0); }
  /// The calendar button the key presses now; 0 when none.
  int button() const { return button_; }

 private:
  void hold(runtime::Window& window, int button);

  int button_ = 0;
};

}  // namespace kantova::frame
