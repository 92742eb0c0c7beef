/*
 * Works a form's date entries from its table: hints at opening, then, for an accepted control,
 * either F3 handed back or a date asked for and stored in the client's field.
 */
#include "clients/form/ClientCalendars.h"

#include "dictionary/clients/ClientesRecord.h"
#include "frame/helpers/Calendar.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/dict/Field.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

void ClientCalendars::addHints(runtime::Window& window) const {
  for (const ClientCalendar& calendar : table_) frame::addCalendarHints(window, {calendar.entry, calendar.button});
}

// A calendar closed without a day answers 0: the date the person had stays.
const ClientCalendar* ClientCalendars::take(classlib::WindowManager& form, std::string_view use) {
  for (const ClientCalendar& calendar : table_) {
    if (use == calendar.entry) {
      key_.release(form.window());
      return &calendar;
    }
    if (use != calendar.button) continue;
    form.Update();
    data::Field* date = CLI.field(calendar.field);
    if (const runtime::Long chosen = frame::Calendar_Ask(date->toValue().toLong(), "Calendario"); chosen != 0)
      date->setValue(runtime::Value(chosen));
    // The date goes to the field, not to the control, so the window is displayed again for the
    // entry to show it; a cancelled calendar passes here too.
    form.window().display();
    key_.release(form.window());
    return &calendar;
  }
  return nullptr;
}

}  // namespace kantova::clients
