#pragma once

#include <cstdint>
#include <string>

namespace kantova::runtime {

/// The runtime's event numbers. Field events (below 256) concern one control;
/// the others concern the window. Any other number (the numbered events that
/// threads post to each other, such as 521) is a valid EventCode too: build it
/// with `static_cast<EventCode>(521)` or Event::numbered().
enum class EventCode : std::int32_t {
  Accepted = 1,       ///< The user accepted a control (typed into an entry, pressed a button).
  NewSelection = 2,   ///< The selection of a list, option or sheet moved.
  ScrollUp = 3,       ///< A list was asked to move one row up.
  ScrollDown = 4,     ///< A list was asked to move one row down.
  PageUp = 5,
  PageDown = 6,
  ScrollTop = 7,
  ScrollBottom = 8,
  Locate = 9,
  AlertKey = 16,      ///< An alerted key was pressed; Event::key names it.
  Drop = 12,          ///< Something dragged was dropped on a control that accepts its drag id; see Event::dragId.
  HeaderPressed = 48, ///< A column header of a list was double-clicked; Event::parameter is the column.
  CaretMoved = 49,    ///< The caret or the selection of a rich-text control moved (Control::selStart, selEnd).
  Selected = 257,     ///< A control received the focus.
  CloseWindow = 513,  ///< The window is asked to close; Window::cancelClose() keeps it open.
  CloseDown = 514,    ///< The application is shutting down; the window closes.
  OpenWindow = 515,   ///< The first event of every window.
  LoseFocus = 517,    ///< The window stopped being the active window.
  GainFocus = 518,    ///< The window became the active window.
  Notify = 522,       ///< A notification from another thread, with a code and a parameter.
  Timer = 523,        ///< The window's timer elapsed.
  Iconized = 548,     ///< The person minimised the window.
  Sized = 561,        ///< The person resized the window: a list shows another number of rows (Control::shownRows).
  User = 1024,        ///< First number free for a program's own events.
};

/// One event as a window's loop hands it to the procedure.
struct Event {
  EventCode code = EventCode::Accepted;
  int control = 0;             ///< The control a field event concerns; 0 for window events.
  int key = 0;                 ///< The key code of the user action that caused it (see KeyCode.h).
  int notifyCode = 0;          ///< Code of a notification (Notify and numbered events).
  std::int64_t parameter = 0;  ///< Parameter of a notification, or the column of HeaderPressed.
  int fromThread = 0;          ///< Thread number that posted it; 0 when it came from the user.
  /// Drop: the drag id the dropped item carried, one of those the control
  /// accepts, and the text it brought (a transaction id, a code...).
  std::string dragId;
  std::string dropText;
  /// GainFocus only: the runtime's notice to a window it has made the front
  /// one (as it opens, brought to the front, or the window in front of it
  /// closing). A GainFocus posted without it asks the window to come to the
  /// front (the shell's own 518 carries a module in `parameter`). A notice
  /// taken after another window came forward is late: bringing its window
  /// to the front then does nothing.
  bool frontNotice = false;

  /// A numbered event such as 518 or 521, for the window or one of its controls.
  static Event numbered(int number, int control = 0) {
    return Event{static_cast<EventCode>(number), control};
  }

  int number() const { return static_cast<int>(code); }
  bool isFieldEvent() const { return number() < 256; }
};

/// The parameter of a CloseWindow asked because the program ends (see
/// Runtime::askToCloseAll): a record form holding changes asks before it
/// loses them, whatever its close box does.
inline constexpr std::int64_t kProgramEnding = 1;

/// A readable name for an event number: "Accepted", "CloseWindow", or the
/// number itself for numbered events ("521").
std::string eventName(EventCode code);

}  // namespace kantova::runtime
