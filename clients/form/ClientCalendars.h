#pragma once

#include <span>
#include <string_view>

#include "frame/helpers/CalendarKey.h"

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::clients {

/// A date entry of a client form, the calendar button beside it and the
/// client's field they show.
struct ClientCalendar {
  const char* entry;
  const char* button;
  const char* field;
};

/// The date entries of a client form and their calendars, one engine for
/// every client form, each declaring its own table: the entries and buttons
/// tell of F3 in their tips and status-bar messages, F3 opens the calendar
/// while an entry is selected, a button asks for the date, and accepting the
/// entry or its button gives F3 back.
class ClientCalendars {
 public:
  explicit ClientCalendars(std::span<const ClientCalendar> table) : table_(table) {}

  /// At opening: the tips and messages tell of the key.
  void addHints(runtime::Window& window) const;
  /// A control was selected: F3 serves it while it is one of the entries.
  void select(runtime::Window& window, int selected) { key_.select(window, selected, table_); }
  /// F3 pressed while an entry is selected presses its button. Answers
  /// whether it did.
  bool press(runtime::Window& window, const runtime::Event& event) const { return key_.press(window, event); }
  /// The accepted control `use`: a date entry gives F3 back, a calendar
  /// button asks for its date, which the field takes unless the calendar
  /// was closed without a day. Answers the table's row, or nullptr when
  /// `use` is none of its entries and buttons.
  const ClientCalendar* take(classlib::WindowManager& form, std::string_view use);

 private:
  std::span<const ClientCalendar> table_;
  frame::SelectedDateCalendar key_;
};

}  // namespace kantova::clients
